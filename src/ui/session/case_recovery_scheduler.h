// Keeps the case being edited a moment after the user's last input. Input of
// any window (a key, a click, a wheel turn, a drop) only notes the time; one
// timer runs while input arrives and keeps the case once the user has paused,
// so the edit and the figure it changes never wait for the disk. Changes
// come from every window, some straight into the record, so the case itself
// is compared rather than trusting a signal from each.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "app/session/case_recovery.h"
#include "app/session/session.h"

namespace qm::ui {

class CaseRecoveryScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMilliseconds = 1500;
    // Input without a pause is kept at least this often.
    static constexpr int kLongestWaitMilliseconds = 10000;

    // Watches the application's input from now on.
    CaseRecoveryScheduler(const Session& session, CaseKeeper& keeper, QObject* parent = nullptr);

    // Keeps the case now (when it differs from the one on disk).
    void KeepNow();
    bool waiting() const { return timer_.isActive(); }

signals:
    // The kept case file was written.
    void caseKept();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void QuietTimeEnded();

    const Session& session_;
    CaseKeeper& keeper_;
    QTimer timer_;
    QElapsedTimer sinceInput_;
    QElapsedTimer sinceFirstWaitingInput_;
};

}  // namespace qm::ui
