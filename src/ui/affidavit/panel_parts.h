// Small pieces the affidavit panels share: captions, labelled text and
// amount fields, titles and the fixed-width font of the list lines.
#pragma once

#include <QFont>
#include <QString>

#include "app/guards/amount_entry.h"
#include "dialogs/dialogs.h"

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
// A free text field; its accessible name is its label. It refuses what a
// client file cannot hold, telling through `dialogs`.
QLineEdit* TextField(Dialogs& dialogs, const QString& accessibleName, int maxLength, QWidget* parent);
class AmountLineEdit;
// An amount field as wide as its longest amount, no wider.
AmountLineEdit* AmountEntryField(const AmountEntryRules& rules, const QString& accessibleName, QWidget* parent);
// A choice list the user picks from with the mouse or the arrow keys;
// typing is refused (a letter would pick an entry by its text).
QComboBox* ChoiceBox(const std::vector<std::string>& choices, const QString& accessibleName, QWidget* parent);
// A choice list any text may be typed into, as a text field.
QComboBox* TypedChoiceBox(Dialogs& dialogs, const std::vector<std::string>& choices, const QString& accessibleName,
                          QWidget* parent);
QPushButton* Command(const QString& caption, const char* objectName, QWidget* parent);
// A list of fixed-column lines, shown in a fixed-width font so the columns line up.
QListWidget* LineList(const QString& accessibleName, const char* objectName, QWidget* parent);
void ShowLines(QListWidget* list, const std::vector<std::string>& lines, int selected);
QFont LineFont();

}  // namespace qm::ui
