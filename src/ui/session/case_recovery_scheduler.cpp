/*
 * Keeps the session's case through the keeper once application-wide input has paused. Every input
 * event restarts the since-input clock. The first input while the single-shot timer is idle also
 * starts the longest-wait clock and the timer. When the timer fires, the quiet time is re-checked
 * and the keep happens only after a real pause or after the longest wait.
 */
#include "ui/session/case_recovery_scheduler.h"

#include <QCoreApplication>
#include <QEvent>

namespace qm::ui {
namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

}  // namespace

CaseRecoveryScheduler::CaseRecoveryScheduler(const Session& session, CaseKeeper& keeper, QObject* parent)
    : QObject(parent), session_(session), keeper_(keeper) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &CaseRecoveryScheduler::QuietTimeEnded);
    sinceInput_.start();
    // Installed on the application object, so input to any window passes through eventFilter.
    QCoreApplication::instance()->installEventFilter(this);
}

bool CaseRecoveryScheduler::eventFilter(QObject* watched, QEvent* event) {
    if (IsUserInput(event->type())) {
        sinceInput_.restart();
        if (!timer_.isActive()) {
            sinceFirstWaitingInput_.start();
            timer_.start(kQuietMilliseconds);
        }
    }
    // The base result is returned, so input is only observed and still reaches its widget.
    return QObject::eventFilter(watched, event);
}

void CaseRecoveryScheduler::QuietTimeEnded() {
    const qint64 quietFor = sinceInput_.elapsed();
    // Example: input at 0 ms and again at 1000 ms, so at 1500 ms quietFor is 500 and the timer
    // restarts for the remaining 1000 ms. Typing without a pause still keeps once 10000 ms have
    // passed since the first waiting input.
    if (quietFor < kQuietMilliseconds && sinceFirstWaitingInput_.elapsed() < kLongestWaitMilliseconds) {
        timer_.start(static_cast<int>(kQuietMilliseconds - quietFor));
        return;
    }
    KeepNow();
}

void CaseRecoveryScheduler::KeepNow() {
    // caseKept is emitted only when Keep reports true.
    if (keeper_.Keep(session_)) emit caseKept();
}

}  // namespace qm::ui
