#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace qm::ui {
namespace {

QWidget* Parent() { return QApplication::activeWindow(); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Message boxes without a title show the program's name, as the desktop
// would otherwise show an empty caption.
QString Title(const std::string& title) { return title.empty() ? QStringLiteral("Quillmark 2004") : Q(title); }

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
    QString filters = Q(pattern);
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
    QMessageBox box(IconOf(icon), Title(title), Q(text), QMessageBox::Ok, Parent());
    box.exec();
}

bool QtDialogs::AskYesNo(const std::string& text, const std::string& title, bool defaultYes,
                         MessageIcon icon) {
    QMessageBox box(IconOf(icon), Title(title), Q(text), QMessageBox::Yes | QMessageBox::No, Parent());
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::AskOkCancel(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, Title(title), Q(text), QMessageBox::Ok | QMessageBox::Cancel,
                    Parent());
    return box.exec() == QMessageBox::Ok;
}

std::string QtDialogs::AskText(const std::string& prompt, const std::string& title,
                               const std::string& proposed) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(Parent(), Title(title), Q(prompt), QLineEdit::Normal, Q(proposed), &ok);
    return ok ? answer.toStdString() : std::string();
}

std::string QtDialogs::AskPassword(const std::string& prompt, const std::string& title) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(Parent(), Title(title), Q(prompt), QLineEdit::Password, QString(), &ok);
    return ok ? answer.toStdString() : std::string();
}

std::optional<std::string> QtDialogs::ChooseFileToOpen(const std::string& title, const std::string& folder,
                                                       const std::string& pattern) {
    const QString path = QFileDialog::getOpenFileName(Parent(), Q(title), Q(folder), FilterOf(pattern), nullptr,
                                                      QFileDialog::HideNameFilterDetails);
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

std::optional<std::string> QtDialogs::ChooseFileToSave(const std::string& title, const std::string& folder,
                                                       const std::string& proposedName,
                                                       const std::string& pattern) {
    const QString start = proposedName.empty() ? Q(folder) : QDir(Q(folder)).filePath(Q(proposedName));
    // The overwrite question is the program's own, asked after the name rules.
    const QString path = QFileDialog::getSaveFileName(Parent(), Q(title), start, FilterOf(pattern), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

}  // namespace qm::ui
