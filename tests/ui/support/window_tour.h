// A walk through every window of the program and every section of each,
// reached from the main screen by clicks and pointer moves as a user would,
// for tests that look at what each one shows. The ways into the windows are
// listed once (window_tour.cpp); the sections of every window with a
// sections list are found among its widgets and clicked one after another,
// so windows and sections added later are walked too.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace qm::ui::testing {

class UiFixture;

// Called for each window on screen at each stop of the walk; `where` names
// the stop, e.g. "FORMS-PRINT > Worksheet Form #1".
using WindowVisitor = std::function<void(QWidget* window, const QString& where)>;

// Walks the program of `fixture` with the case it holds; returns the
// captions of the windows visited.
QStringList WalkEveryWindow(UiFixture& fixture, const WindowVisitor& visit);

}  // namespace qm::ui::testing
