/*
 * Makes the widgets that the affidavit panels share, each with its accessible or object name set,
 * and shows list lines. Free-text fields and editable combo boxes pass through
 * KeepOnlyFileCharacters. Fixed choice boxes instead refuse typed characters through an event
 * filter on the box and on its popup view. The list panels call ShowLines on every refresh, so it
 * avoids rebuilding a list whose lines are unchanged.
 */
#include "ui/affidavit/panel_parts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/affidavit/field_text.h"
#include "ui/guards/amount_line_edit.h"
#include "ui/guards/unkept_character_guard.h"

namespace qm::ui {

QLabel* PanelTitle(const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("panelTitle"));
    QFont font = title->font();
    font.setBold(true);
    // The title is 1.2 times the inherited size, so 10 points becomes 12.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    return title;
}

QLabel* Caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

QLineEdit* TextField(Dialogs& dialogs, const QString& accessibleName, int maxLength, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setAccessibleName(accessibleName);
    if (maxLength > 0) field->setMaxLength(maxLength);
    KeepOnlyFileCharacters(field, dialogs);
    return field;
}

AmountLineEdit* AmountEntryField(const AmountEntryRules& rules, const QString& accessibleName, QWidget* parent) {
    auto* field = new AmountLineEdit(rules, accessibleName, parent);
    // The field is wide enough for maxLength plus three zeros, so a maxLength of 9 leaves room for
    // 12 digit widths.
    field->setMaximumWidth(
        field->fontMetrics().horizontalAdvance(QString(static_cast<int>(rules.maxLength) + 3, QLatin1Char('0'))));
    return field;
}

namespace {

QComboBox* ChoiceBoxOf(const std::vector<std::string>& choices, const QString& accessibleName, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setAccessibleName(accessibleName);
    for (const std::string& choice : choices) box->addItem(FieldText(choice));
    return box;
}

// Keys that type a character pick nothing, in the closed list and in its
// open one; the arrows, Space, F4 and Enter still choose.
class TypingRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            // Only the first character of the key's text is checked. Returning true drops the key
            // before the box or its view sees it.
            if (!typed.isEmpty() && typed.at(0).isPrint() && typed.at(0) != QLatin1Char(' ')) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QComboBox* ChoiceBox(const std::vector<std::string>& choices, const QString& accessibleName, QWidget* parent) {
    QComboBox* box = ChoiceBoxOf(choices, accessibleName, parent);
    // The filter is a child of the box, so it is deleted with the box. Installing it on the view
    // as well covers the open list.
    auto* refusal = new TypingRefusal(box);
    box->installEventFilter(refusal);
    box->view()->installEventFilter(refusal);
    return box;
}

QComboBox* TypedChoiceBox(Dialogs& dialogs, const std::vector<std::string>& choices, const QString& accessibleName,
                          QWidget* parent) {
    QComboBox* box = ChoiceBoxOf(choices, accessibleName, parent);
    box->setEditable(true);
    // NoInsert keeps typed text out of the item list; the text remains only as the edit text.
    box->setInsertPolicy(QComboBox::NoInsert);
    KeepOnlyFileCharacters(box, dialogs);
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
    // The TypeWriter hint asks for a monospaced fallback, so lines padded with spaces keep their
    // columns under the heads.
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
    // Blocking the list's signals keeps the rebuild and setCurrentRow from firing
    // currentRowChanged back into the panel.
    const QSignalBlocker quiet(list);
    // Rebuilt only when the lines changed: a click on a line refreshes the
    // panel from inside the list's own signal.
    bool same = list->count() == static_cast<int>(lines.size());
    for (int i = 0; same && i < list->count(); ++i) {
        same = list->item(i)->text() == FieldText(lines[static_cast<std::size_t>(i)]);
    }
    // Any difference in count or in one line's text rebuilds the whole list.
    if (!same) {
        list->clear();
        for (const std::string& line : lines) list->addItem(FieldText(line));
    }
    // selected is -1 for no line. setCurrentRow(-1) together with clearSelection leaves nothing
    // marked.
    list->setCurrentRow(selected);
    if (selected < 0) list->clearSelection();
}

}  // namespace qm::ui
