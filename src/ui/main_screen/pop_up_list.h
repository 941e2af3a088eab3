// A short list that drops down beside a command of the main screen (the
// documents list beside "FORMS-PRINT", the calculators beside "Calculator"):
// a click or Enter chooses an entry, Escape puts it away.
#pragma once

#include <QListWidget>
#include <QPointer>

namespace qm::ui {

class PopUpList : public QListWidget {
    Q_OBJECT
public:
    PopUpList(const QStringList& entries, const QString& accessibleName, QWidget* parent);

    // Shows the list with its top-right corner at the top-left corner of
    // `command` (the commands stand at the right edge of the screen).
    void ShowBeside(QWidget* command);

signals:
    void entryChosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(int index);

    QPointer<QWidget> anchor_;  // the command it drops down from
};

}  // namespace qm::ui
