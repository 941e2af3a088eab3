// "Alphabetical Content List": every subject a user may look for, found by
// its first letter, and "Go To Location" to the place it is entered.
#pragma once

#include <QListWidget>
#include <QWidget>

namespace qm::ui {

class MainScreen;

// The subjects list: a typed character selects by the content list's rule
// (the first subject beginning with it, or with the next lower character),
// with the found subject brought to the top of the view.
class ContentSubjectList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    void keyboardSearch(const QString& search) override;
};

class ContentListWindow : public QWidget {
    Q_OBJECT
public:
    explicit ContentListWindow(MainScreen& mainScreen);

    // "Go To Location" for the selected subject; returns the window reached.
    QWidget* GoToSelected();
    // "Help!": "Go To Location", then F1 for the window reached.
    void GoToAndHelp();

    ContentSubjectList* subjects() const { return subjects_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HideIfAnotherWindowOfOursIsActive();

    MainScreen& mainScreen_;
    ContentSubjectList* subjects_ = nullptr;
};

// The main screen's "Find" command: the content list (created once).
ContentListWindow& OpenContentList(MainScreen& mainScreen);

}  // namespace qm::ui
