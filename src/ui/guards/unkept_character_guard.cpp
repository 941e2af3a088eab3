#include "ui/guards/unkept_character_guard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <utility>

#include "app/guards/unkept_characters.h"
#include "text/cp1252.h"

namespace qm::ui {
namespace {

// Composed first: an accent typed as a separate mark ("e" and U+0301)
// becomes the one character the file holds ("é").
std::string Composed(const QString& text) { return text.normalized(QString::NormalizationForm_C).toStdString(); }

// Gathers what one field left out and tells it once the keystroke or paste
// is over: a message box opened in the middle of an edit would interrupt it.
class Teller : public QObject {
public:
    Teller(QObject* field, Dialogs& dialogs) : QObject(field), dialogs_(dialogs) {}

    void Tell(const std::string& characters) {
        for (std::size_t pos = 0; pos < characters.size();) {
            const std::size_t start = pos;
            NextCodePoint(characters, pos);
            const std::string_view character(characters.data() + start, pos - start);
            if (pending_.find(character) == std::string::npos) pending_ += character;
        }
        if (scheduled_) return;
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            scheduled_ = false;
            const std::string told = std::exchange(pending_, {});
            if (!told.empty()) dialogs_.ShowMessage(UnkeptCharactersMessage(told));
        });
    }

private:
    Dialogs& dialogs_;
    std::string pending_;
    bool scheduled_ = false;
};

// One-line fields: the text as edited, without the refused characters; the
// caret stays after what was typed.
class FileCharacterValidator : public QValidator {
public:
    FileCharacterValidator(QObject* field, Dialogs& dialogs) : QValidator(field), teller_(new Teller(this, dialogs)) {}

    State validate(QString& input, int& pos) const override {
        const std::string composed = Composed(input);
        const std::string outside = CharactersOutsideCp1252(composed);
        if (outside.empty()) return Acceptable;
        const QString kept = QString::fromStdString(WithoutCharactersOutsideCp1252(composed));
        const QString keptBefore = QString::fromStdString(WithoutCharactersOutsideCp1252(Composed(input.left(pos))));
        input = kept;
        pos = static_cast<int>(std::min(keptBefore.size(), kept.size()));
        teller_->Tell(outside);
        return Acceptable;
    }

private:
    Teller* teller_;
};

// Multi-line fields have no validator: each change of the text is looked at
// as it is made, and what it brought that the file cannot hold is taken out.
class NotesGuard : public QObject {
public:
    NotesGuard(QPlainTextEdit* field, Dialogs& dialogs)
        : QObject(field), document_(field->document()), teller_(new Teller(this, dialogs)) {
        connect(document_, &QTextDocument::contentsChange, this, &NotesGuard::Changed);
    }

private:
    void Changed(int position, int, int added) {
        if (added <= 0 || cleaning_) return;
        // From the character before the change: a mark typed after its letter.
        QTextCursor range(document_);
        range.setPosition(std::max(0, position - 1));
        range.setPosition(std::min(position + added, document_->characterCount() - 1), QTextCursor::KeepAnchor);
        QString text = range.selection().toPlainText();
        const std::string composed = Composed(text);
        const std::string outside = CharactersOutsideCp1252(composed);
        if (outside.empty()) return;
        cleaning_ = true;
        range.insertText(QString::fromStdString(WithoutCharactersOutsideCp1252(composed)));
        cleaning_ = false;
        teller_->Tell(outside);
    }

    QPointer<QTextDocument> document_;
    Teller* teller_;
    bool cleaning_ = false;
};

}  // namespace

void KeepOnlyFileCharacters(QLineEdit* field, Dialogs& dialogs) {
    field->setValidator(new FileCharacterValidator(field, dialogs));
}

void KeepOnlyFileCharacters(QComboBox* editableList, Dialogs& dialogs) {
    editableList->setValidator(new FileCharacterValidator(editableList, dialogs));
}

void KeepOnlyFileCharacters(QPlainTextEdit* field, Dialogs& dialogs) { new NotesGuard(field, dialogs); }

}  // namespace qm::ui
