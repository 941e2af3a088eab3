/*
 * Installs a key filter on a date line edit. For each typed printable key, the filter asks
 * JudgeDateKey, given the field's current text and the character, whether to refuse the key, let
 * it through, or first replace the field's text and then let the line edit insert the key.
 */
#include "ui/forms_info/date_entry_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include "app/forms_info/date_entry.h"

namespace qm::ui {
namespace {

class DateEntryFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* field = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!field || key->key() == Qt::Key_Backspace) return false;
        // Shortcuts (paste, undo) and keys that type nothing (arrows, Tab,
        // Delete) keep their ordinary meaning.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString typed = key->text();
        // Control characters and DEL type nothing and pass through unjudged.
        if (typed.isEmpty() || typed.at(0).unicode() < 0x20 || typed.at(0) == QChar(0x7F)) return false;

        // Anything other than one ASCII character is judged as '?', so an accented letter reaches
        // JudgeDateKey as '?'.
        const char c = typed.size() == 1 && typed.at(0).unicode() < 0x80 ? static_cast<char>(typed.at(0).unicode()) : '?';
        const DateKeyDecision decision = JudgeDateKey(field->text().toStdString(), c);
        if (!decision.accept) return true;
        if (decision.replaceText) {
            field->setText(QString::fromStdString(decision.text));
            field->setCursorPosition(static_cast<int>(field->text().size()));
        }
        return false;  // the line edit inserts the key itself
    }
};

}  // namespace

// The filter is parented to the field, so it is deleted along with it.
void InstallDateEntryRules(QLineEdit* field) { field->installEventFilter(new DateEntryFilter(field)); }

}  // namespace qm::ui
