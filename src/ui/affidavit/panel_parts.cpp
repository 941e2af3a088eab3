#include "ui/affidavit/panel_parts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/affidavit/field_text.h"
#include "ui/amount_line_edit.h"

namespace qm::ui {

QLabel* PanelTitle(const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("panelTitle"));
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    return title;
}

QLabel* Caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

QLineEdit* TextField(const QString& accessibleName, int maxLength, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setAccessibleName(accessibleName);
    if (maxLength > 0) field->setMaxLength(maxLength);
    return field;
}

AmountLineEdit* AmountEntryField(const AmountEntryRules& rules, const QString& accessibleName, QWidget* parent) {
    auto* field = new AmountLineEdit(rules, accessibleName, parent);
    field->setMaximumWidth(
        field->fontMetrics().horizontalAdvance(QString(static_cast<int>(rules.maxLength) + 3, QLatin1Char('0'))));
    return field;
}

QComboBox* ChoiceBox(const std::vector<std::string>& choices, const QString& accessibleName, bool editable,
                       QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setAccessibleName(accessibleName);
    box->setEditable(editable);
    if (editable) box->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& choice : choices) box->addItem(FieldText(choice));
    return box;
}

QPushButton* Command(const QString& caption, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    return button;
}

QFont LineFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QListWidget* LineList(const QString& accessibleName, const char* objectName, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setAccessibleName(accessibleName);
    list->setFont(LineFont());
    return list;
}

void ShowLines(QListWidget* list, const std::vector<std::string>& lines, int selected) {
    const QSignalBlocker quiet(list);
    // Rebuilt only when the lines changed: a click on a line refreshes the
    // panel from inside the list's own signal.
    bool same = list->count() == static_cast<int>(lines.size());
    for (int i = 0; same && i < list->count(); ++i) {
        same = list->item(i)->text() == FieldText(lines[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        list->clear();
        for (const std::string& line : lines) list->addItem(FieldText(line));
    }
    list->setCurrentRow(selected);
    if (selected < 0) list->clearSelection();
}

}  // namespace qm::ui
