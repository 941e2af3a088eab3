// The income period question: "Yearly", "Monthly", "Biweekly", "Weekly".
// Arrow keys move the selection, Enter or a click chooses.
#pragma once

#include <QListWidget>

#include "app/main_screen/income_period.h"

namespace qm::ui {

class PeriodList : public QListWidget {
    Q_OBJECT
public:
    explicit PeriodList(QWidget* parent = nullptr);

    IncomePeriod selectedPeriod() const;

signals:
    void chosen(qm::IncomePeriod period);
    // The focus went elsewhere without a choice.
    void leftWithoutChoice();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace qm::ui
