// The dates panel: the date of the financial status information and the
// date sworn to the notary, each as month, day and year, with "Leave the
// above blank" for dates to be written in by hand.
#pragma once

#include <QWidget>

#include "ui/session/app_context.h"

class QComboBox;

namespace qm::ui {

class DatesPanel : public QWidget {
    Q_OBJECT
public:
    DatesPanel(AppContext& context, QWidget* parent = nullptr);

    void Open();

signals:
    // A choice was taken from a list: the section list gets the focus.
    void choiceTaken();

private:
    struct DateFields {
        QComboBox* month = nullptr;
        QComboBox* day = nullptr;
        QComboBox* year = nullptr;
    };
    DateFields AddDate(const QString& caption, const char* name, DateTexts AffidavitRecord::*date,
                       DateTexts (*blank)());
    void Show(const DateFields& fields, const DateTexts& date);

    AppContext& context_;
    DateFields statusFields_;
    DateFields swornFields_;
};

}  // namespace qm::ui
