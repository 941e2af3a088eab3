/*
 * Sets up and tears down a CUPS PDF printer for tests. The constructor finds or starts a
 * scheduler, writes a backend config that points at a temporary folder, and adds the queue with
 * lpadmin. A failed step leaves its reason in problem_ and the later steps are skipped. The
 * destructor undoes only what was done, in reverse order. Polling waits go through Pause so queued
 * Qt events keep being handled.
 */
#include "printing/pdf_print_queue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace qm::ui::testing {
namespace {

// Searched after PATH, since tools such as cupsd and lpadmin often sit in sbin folders that PATH
// lacks.
const QStringList kSystemFolders = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                    QStringLiteral("/usr/bin")};
const QString kPdfDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// Empty when neither PATH nor kSystemFolders has the program; RunProgram then cannot start it and
// returns -1.
QString SystemProgram(const QString& name) {
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty()) found = QStandardPaths::findExecutable(name, kSystemFolders);
    return found;
}

// Both conditions are needed: lpstat must exit 0 and report a running scheduler. A missing lpstat
// gives -1 and so false.
bool SchedulerRuns() {
    QString said;
    return RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &said) == 0 &&
           said.contains(QStringLiteral("scheduler is running"));
}

// Lets queued events through while waiting for the print service.
void Pause(int ms) {
    // Events are handled for at most ms and then the thread sleeps ms, so one Pause can take up to
    // twice ms.
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
    QThread::msleep(ms);
}

}  // namespace

int RunProgram(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    // Allows 10 s to start and 60 s to finish; either time-out returns -1 without touching output.
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) return -1;
    if (output) *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // A crash also gives -1, the same as a program that never started.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The process id in the name keeps concurrent test programs apart: pid 4321 gives
// QuillmarkTestPdf4321 and /etc/cups/cups-pdf-QuillmarkTestPdf4321.conf.
PdfPrintQueue::PdfPrintQueue()
    : name_(QStringLiteral("QuillmarkTestPdf%1").arg(QCoreApplication::applicationPid())),
      configFile_(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(name_)) {
    if (!output_.isValid()) {
        problem_ = QStringLiteral("no temporary folder for the printed PDFs");
        return;
    }
    // A queue is added only once a scheduler answers.
    if (StartScheduler()) AddQueue();
}

PdfPrintQueue::~PdfPrintQueue() {
    // queueAdded_ keeps a queue that was never added from being deleted, possibly one of the same
    // name.
    if (queueAdded_) RunProgram(SystemProgram(QStringLiteral("lpadmin")), {QStringLiteral("-x"), name_});
    QFile::remove(configFile_);
    // Set only when this object started cupsd, so a scheduler that was already running is left
    // alone. It is asked to terminate first and killed only after 15 s.
    if (scheduler_) {
        scheduler_->terminate();
        if (!scheduler_->waitForFinished(15000)) scheduler_->kill();
        scheduler_->waitForFinished(5000);
    }
}

bool PdfPrintQueue::StartScheduler() {
    if (SchedulerRuns()) return true;
    const QString cupsd = SystemProgram(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        problem_ = QStringLiteral("cupsd is not installed and no scheduler is running");
        return false;
    }
    // In the foreground, as this program's child: it is stopped by its id
    // afterwards and never outlives the test.
    scheduler_ = std::make_unique<QProcess>();
    scheduler_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    scheduler_->start(cupsd, {QStringLiteral("-f")});
    if (!scheduler_->waitForStarted(10000)) {
        problem_ = QStringLiteral("cupsd could not be started: ") + scheduler_->errorString();
        scheduler_.reset();
        return false;
    }
    // Polls every 200 ms for up to 30 s, and gives up early if cupsd has already exited.
    const QDeadlineTimer deadline(30000);
    while (!SchedulerRuns()) {
        if (deadline.hasExpired() || scheduler_->state() == QProcess::NotRunning) {
            problem_ = QStringLiteral("cupsd started but its scheduler does not answer");
            // scheduler_ stays set here, so the destructor still stops the started cupsd.
            return false;
        }
        Pause(200);
    }
    return true;
}

bool PdfPrintQueue::AddQueue() {
    if (!QFile::exists(kPdfDriver)) {
        problem_ = QStringLiteral("the CUPS PDF printer is not installed (") + kPdfDriver + QStringLiteral(")");
        return false;
    }
    // The PDF backend reads cups-pdf-NAME.conf for a queue whose address
    // names it, so the PDFs of this queue alone go to the temporary folder.
    QFile config(configFile_);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        problem_ = QStringLiteral("cannot write ") + configFile_ + QStringLiteral(": ") + config.errorString();
        return false;
    }
    // Out sends this queue's PDFs into output_.
    config.write(QStringLiteral("Out %1\n").arg(output_.path()).toLocal8Bit());
    config.close();
    // The backend writes as the job's user.
    QFile::setPermissions(output_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther |
                                              QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                              QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    // Poppler's PostScript keeps no text in the final PDF; Cairo's does.
    const int added = RunProgram(SystemProgram(QStringLiteral("lpadmin")),
                                 {QStringLiteral("-p"), name_, QStringLiteral("-E"), QStringLiteral("-v"),
                                  QStringLiteral("cups-pdf:/") + name_, QStringLiteral("-P"), kPdfDriver,
                                  QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo")});
    if (added != 0) {
        problem_ = QStringLiteral("lpadmin could not add the queue %1 (status %2)").arg(name_).arg(added);
        return false;
    }
    // From here on the destructor removes the queue with lpadmin -x.
    queueAdded_ = true;
    return true;
}

bool PdfPrintQueue::Stop() { return RunProgram(SystemProgram(QStringLiteral("cupsdisable")), {name_}) == 0; }

bool PdfPrintQueue::Restart() { return RunProgram(SystemProgram(QStringLiteral("cupsenable")), {name_}) == 0; }

QStringList PdfPrintQueue::JobsNotDone() const {
    QString jobs;
    RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-o"), name_}, &jobs);
    // Each non-empty line is one job. A failed lpstat also yields an empty list, which reads the
    // same as no jobs.
    return jobs.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// QDir::Time sorts newest first and Reversed flips the order, so the oldest PDF comes first and
// index n-1 is the n-th PDF written.
QStringList PdfPrintQueue::PrintedPdfs() const {
    QStringList paths;
    for (const QFileInfo& file : QDir(output_.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files,
                                                                     QDir::Time | QDir::Reversed)) {
        paths << file.filePath();
    }
    return paths;
}

QString PdfPrintQueue::WaitForPrintedPdf(int count, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QStringList printed = PrintedPdfs();
        // The backend writes the file while the job runs; it is whole once
        // the job has left the queue.
        if (printed.size() >= count && JobsNotDone().isEmpty()) return printed[count - 1];
        Pause(250);
    }
    return QString();
}

}  // namespace qm::ui::testing
