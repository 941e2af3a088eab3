// A count or choice list of the main screen: the user picks from the list
// (typing is ignored); entering and leaving it are reported.
#pragma once

#include <QComboBox>
#include <string>
#include <vector>

namespace qm::ui {

class ChoiceList : public QComboBox {
    Q_OBJECT
public:
    ChoiceList(const std::vector<std::string>& choices, QWidget* parent = nullptr);

    // Shows a value; one the list does not offer (from an older file) shows
    // as it is without becoming a choice.
    void ShowValue(const std::string& value);
    std::string value() const { return currentText().toStdString(); }
    // Between the user entering the list and leaving it (its pop-up counts
    // as inside).
    bool inUse() const { return inUse_; }
    // A key is changing the value of the closed list (Up, Down, Home...):
    // the focus stays in it.
    bool changingByKey() const { return changingByKey_; }

signals:
    void entered();
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool inUse_ = false;
    bool changingByKey_ = false;
};

}  // namespace qm::ui
