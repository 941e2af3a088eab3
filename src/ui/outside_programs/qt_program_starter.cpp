/*
 * Implements the program-starting interface with Qt. It starts detached processes and reports each
 * new process id, and it opens files and web addresses through the desktop's default handlers. It
 * also searches PATH for named programs and checks a process id against a program name through
 * /proc. Failures come back as nullopt or false.
 */
#include "ui/outside_programs/qt_program_starter.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qm::ui {

std::optional<long long> QtProgramStarter::Start(const std::string& program,
                                                 const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    qint64 processId = 0;
    // startDetached leaves the child running after this program exits. The process id is returned
    // only when the start succeeds.
    if (!QProcess::startDetached(QString::fromStdString(program), list, QString(), &processId)) {
        return std::nullopt;
    }
    return processId;
}

bool QtProgramStarter::OpenFile(const std::string& path) {
    const QString file = QString::fromStdString(path);
    // A missing file is refused here, before any desktop handler is asked.
    if (!QFileInfo::exists(file)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool QtProgramStarter::OpenWebAddress(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

std::optional<std::string> QtProgramStarter::FindProgram(const std::string& name) {
    const QString path = QStandardPaths::findExecutable(QString::fromStdString(name));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

// A missing /proc entry yields false, whether the process has ended or /proc is absent. Only the
// file name part of program is compared, cut to 15 bytes, so /usr/bin/libreoffice-writer is
// compared as libreoffice-wri.
bool QtProgramStarter::IsRunning(long long processId, const std::string& program) {
    // The kernel keeps the first 15 characters of a program's name.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(processId));
    if (!comm.open(QIODevice::ReadOnly)) return false;
    // trimmed drops the newline that ends the kernel's comm text.
    const QByteArray running = comm.readAll().trimmed();
    const QByteArray expected = QFileInfo(QString::fromStdString(program)).fileName().toUtf8().left(15);
    return running == expected;
}

}  // namespace qm::ui
