#include "ui/session/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "ui/session/qt_text.h"

namespace qm::ui {
namespace {

QWidget* Parent() { return QApplication::activeWindow(); }

// Message boxes without a title show the program's name, as the desktop
// would otherwise show an empty caption.
QString Title(const std::string& title) { return title.empty() ? QStringLiteral("Quillmark 2004") : ToQString(title); }

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Exclamation: return QMessageBox::Warning;
        case MessageIcon::Critical: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Every text is shown as it stands: a typed name such as "Smith <b>Jr</b>"
// shows its tags, where the toolkit would otherwise guess it to be
// formatting.
int ShowBox(QMessageBox::Icon icon, const std::string& title, const std::string& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
            QMessageBox::StandardButton escapeButton = QMessageBox::NoButton) {
    QMessageBox box(icon, Title(title), ToQString(text), buttons, Parent());
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    if (escapeButton != QMessageBox::NoButton) box.setEscapeButton(escapeButton);
    return box.exec();
}

std::string AskLine(const std::string& prompt, const std::string& title, QLineEdit::EchoMode echo,
                    const std::string& proposed) {
    QInputDialog dialog(Parent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(Title(title));
    // The prompt labels the entry, so a single "&" would be taken for a
    // shortcut mark and vanish.
    dialog.setLabelText(ToQString(prompt).replace(QLatin1Char('&'), QStringLiteral("&&")));
    dialog.setTextEchoMode(echo);
    dialog.setTextValue(ToQString(proposed));
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

// "*.qmk" becomes "*.[qQ][mM][kK]": client files copied from Windows carry
// their names in any letter case, and the desktop's dialogs match patterns
// exactly.
QString AnyLetterCase(const QString& pattern) {
    if (pattern.contains('[')) return pattern;
    QString matching;
    for (const QChar c : pattern) {
        if (c.toLower() != c.toUpper()) {
            matching += '[';
            matching += c.toLower();
            matching += c.toUpper();
            matching += ']';
        } else {
            matching += c;
        }
    }
    return matching;
}

// One "Name (patterns)" filter with its patterns in any letter case.
QString AnyLetterCaseFilter(const QString& filter) {
    const qsizetype open = filter.lastIndexOf('(');
    const qsizetype close = filter.lastIndexOf(')');
    if (open < 0 || close < open) return filter;
    QStringList patterns = filter.mid(open + 1, close - open - 1).split(' ', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) pattern = AnyLetterCase(pattern);
    return filter.left(open + 1) + patterns.join(' ') + filter.mid(close);
}

// "*.dat;*.qmk" becomes the desktop's "Client files (*.dat *.qmk)"; every
// filter's patterns match in any letter case, while its shown name (the
// dialog hides the patterns) stays as given.
QString FilterOf(const std::string& pattern) {
    if (pattern.empty()) return {};
    QString filters = ToQString(pattern);
    // Not yet the desktop's form with names ("Name (*.a *.b);;All (*)").
    if (!filters.contains('(')) {
        filters = QStringLiteral("Client files (%1);;All files (*)").arg(filters.replace(';', ' '));
    }
    QStringList each = filters.split(QStringLiteral(";;"));
    for (QString& filter : each) filter = AnyLetterCaseFilter(filter);
    return each.join(QStringLiteral(";;"));
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
    ShowBox(IconOf(icon), title, text, QMessageBox::Ok);
}

bool QtDialogs::AskYesNo(const std::string& text, const std::string& title, bool defaultYes,
                         MessageIcon icon) {
    return ShowBox(IconOf(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                   defaultYes ? QMessageBox::Yes : QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool QtDialogs::AskOkCancel(const std::string& text, const std::string& title) {
    return ShowBox(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::string QtDialogs::AskText(const std::string& prompt, const std::string& title,
                               const std::string& proposed) {
    return AskLine(prompt, title, QLineEdit::Normal, proposed);
}

std::string QtDialogs::AskPassword(const std::string& prompt, const std::string& title) {
    return AskLine(prompt, title, QLineEdit::Password, {});
}

std::optional<std::string> QtDialogs::ChooseFileToOpen(const std::string& title, const std::string& folder,
                                                       const std::string& pattern) {
    const QString path = QFileDialog::getOpenFileName(Parent(), ToQString(title), ToQString(folder), FilterOf(pattern), nullptr,
                                                      QFileDialog::HideNameFilterDetails);
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

std::optional<std::string> QtDialogs::ChooseFileToSave(const std::string& title, const std::string& folder,
                                                       const std::string& proposedName,
                                                       const std::string& pattern) {
    const QString start = proposedName.empty() ? ToQString(folder) : QDir(ToQString(folder)).filePath(ToQString(proposedName));
    // The overwrite question is the program's own, asked after the name rules.
    const QString path = QFileDialog::getSaveFileName(Parent(), ToQString(title), start, FilterOf(pattern), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

}  // namespace qm::ui
