// Small pieces the affidavit panels share: captions, labelled text and
// amount fields, titles and the fixed-width font of the list lines.
#pragma once

#include <QFont>
#include <QString>

#include "app/amount_entry.h"

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace qm::ui {

// The bold, centred title of a panel.
QLabel* PanelTitle(const QString& text, QWidget* parent);
QLabel* Caption(const QString& text, QWidget* parent);
// A free text field; its accessible name is its label.
QLineEdit* TextField(const QString& accessibleName, int maxLength, QWidget* parent);
class AmountLineEdit;
// An amount field as wide as its longest amount, no wider.
AmountLineEdit* AmountEntryField(const AmountEntryRules& rules, const QString& accessibleName, QWidget* parent);
// A choice list; `editable` lets any text be typed as well.
QComboBox* ChoiceBox(const std::vector<std::string>& choices, const QString& accessibleName, bool editable,
                       QWidget* parent);
QPushButton* Command(const QString& caption, const char* objectName, QWidget* parent);
// A list of fixed-column lines, shown in a fixed-width font so the columns line up.
QListWidget* LineList(const QString& accessibleName, const char* objectName, QWidget* parent);
void ShowLines(QListWidget* list, const std::vector<std::string>& lines, int selected);
QFont LineFont();

}  // namespace qm::ui
