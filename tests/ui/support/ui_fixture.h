// A program for a window test: scripted dialogue answers, a private copy of
// the shipped data folder and a private configuration folder, so tests never
// touch the user's files or each other's.
#pragma once

#include <QTemporaryDir>

#include <memory>
#include <string>

#include "support/scripted_dialogs.h"
#include "ui/start_up/application.h"
#include "ui/main_screen/main_screen.h"
#include "app/session/session.h"

namespace qm::ui::testing {

class UiFixture {
public:
    // copyShippedData false: an empty data folder (no tables).
    // otherDialogs: answers from elsewhere instead of `dialogs`.
    explicit UiFixture(bool copyShippedData = true, Dialogs* otherDialogs = nullptr);

    qm::testing::ScriptedDialogs dialogs;
    Application& app() { return *app_; }
    MainScreen& mainScreen() { return app_->mainScreen(); }
    Session& session() { return app_->session(); }
    std::string dataPath() const;
    std::string configFolder() const;
    // A file of the source tree, e.g. "examples/hartley-two-children.qmk".
    static std::string SourcePath(const std::string& relative);

private:
    QTemporaryDir dataDir_;
    QTemporaryDir configDir_;
    std::unique_ptr<Application> app_;
};

}  // namespace qm::ui::testing
