// A PDF printer of the system's print service (CUPS with its PDF backend)
// for one test program: the scheduler is started when none is running, a
// queue is added whose PDFs land in a folder of its own, and both are
// removed again when the object goes.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace qm::ui::testing {

class PdfPrintQueue {
public:
    PdfPrintQueue();
    ~PdfPrintQueue();
    PdfPrintQueue(const PdfPrintQueue&) = delete;
    PdfPrintQueue& operator=(const PdfPrintQueue&) = delete;

    // Empty when the queue is ready, else why it is not.
    const QString& problem() const { return problem_; }
    const QString& name() const { return name_; }

    // cupsdisable / cupsenable: a stopped queue holds the jobs it gets.
    bool Stop();
    bool Restart();
    // The jobs of the queue not yet done (lpstat -o).
    QStringList JobsNotDone() const;
    // The PDFs the queue has written, oldest first.
    QStringList PrintedPdfs() const;
    // Waits until the queue has written its `count`th PDF and has no job
    // left, up to `timeoutMs`; that PDF's path, or empty on time-out.
    QString WaitForPrintedPdf(int count, int timeoutMs) const;

private:
    bool StartScheduler();
    bool AddQueue();

    QString problem_;
    QString name_;
    QString configFile_;
    QTemporaryDir output_;
    std::unique_ptr<QProcess> scheduler_;  // only when this object started it
    bool queueAdded_ = false;
};

// Runs `program` with `arguments`; its exit status (-1 when it did not run)
// and, when asked for, what it printed on standard output.
int RunProgram(const QString& program, const QStringList& arguments, QString* output = nullptr);

}  // namespace qm::ui::testing
