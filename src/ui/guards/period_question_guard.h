// While the income period question is open nothing else of the program
// takes input: every key, click, wheel and shortcut outside the period list
// only gives the list the focus back. The sections list may still be
// clicked, which answers the question with "Yearly".
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace qm::ui {

class PeriodQuestionGuard : public QObject {
    Q_OBJECT
public:
    // `questionOpen` tells whether the question is open; `returnToList`
    // gives the period list the focus back.
    PeriodQuestionGuard(QWidget* periodList, QWidget* sectionsArea, std::function<bool()> questionOpen,
                        std::function<void()> returnToList, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Allowed(const QWidget* receiver) const;

    QPointer<QWidget> periodList_;
    QPointer<QWidget> sectionsArea_;
    std::function<bool()> questionOpen_;
    std::function<void()> returnToList_;
};

}  // namespace qm::ui
