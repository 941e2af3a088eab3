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

// "*.dat;*.qmk" becomes the desktop's "Client files (*.dat *.qmk)".
QString FilterOf(const std::string& pattern) {
    if (pattern.empty()) return {};
    // Already the desktop's form, with names: "Name (*.a *.b);;All (*)".
    if (pattern.find('(') != std::string::npos) return Q(pattern);
    QString patterns = Q(pattern);
    patterns.replace(';', ' ');
    return QStringLiteral("Client files (%1);;All files (*)").arg(patterns);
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
    const QString path = QFileDialog::getOpenFileName(Parent(), Q(title), Q(folder), FilterOf(pattern));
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
