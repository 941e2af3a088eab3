// Random user actions on the real windows, with the support display checked
// against the core after every one: the main screen's amounts, names, lists,
// period question and commands, the wage calculator, Program Overrides,
// Additional Tax Credits and the file panel, all driven with real events.
// The screen must always show what the core computes for the case as it
// would be saved, a saved file must open to the figures on screen, and no
// message may be shown over a figure the session has already replaced.
//
// Each seed drives one program; after a failure the seed goes on with a fresh
// program, so one run lists every distinct fault (by check and kind of
// action), each with its shortest action list.
//
// The normal run uses fixed seeds. A long run:
//   QM_RANDOM_ACTIONS_SEED=<number>|random QM_RANDOM_ACTIONS_COUNT=<actions>
// QM_RANDOM_ACTIONS_EXCLUDE=<kind>,<kind>:<target> leaves kinds of action
// out (names as in action_catalogue.cpp, a target as the action lists show
// it), to look past a fault already known.
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "support/action_catalogue.h"
#include "support/action_episode.h"
#include "support/action_shrinker.h"

using namespace qm::ui::testing;

namespace {

// Fixed seeds of the normal run, and the actions each gets.
constexpr std::uint64_t kFirstSeed = 1;
constexpr int kSeeds = 8;
constexpr int kActionsPerSeed = 2500;
// Shrinking replays lists on fresh programs: a budget of actions replayed
// per fault and one for the whole run (about 1.5 ms an action here).
struct ShrinkBudget {
    long perFault = 0;
    long perRun = 0;
};
constexpr ShrinkBudget kNormalShrinking{12000, 30000};
constexpr ShrinkBudget kLongShrinking{400000, 10000000};
constexpr int kLongRunTimeoutMs = 24 * 3600 * 1000;
constexpr int kProgressEvery = 10000;

struct Settings {
    std::vector<std::uint64_t> seeds;
    int actionsPerSeed = 0;
    ShrinkBudget shrinking;
    std::set<std::string> excluded;
};

std::set<std::string> ExcludedKinds() {
    std::set<std::string> kinds;
    std::stringstream list(qEnvironmentVariable("QM_RANDOM_ACTIONS_EXCLUDE").toStdString());
    for (std::string kind; std::getline(list, kind, ',');) {
        if (!kind.empty()) kinds.insert(kind);
    }
    return kinds;
}

Settings SettingsFromEnvironment() {
    Settings settings;
    settings.excluded = ExcludedKinds();
    const QString seed = qEnvironmentVariable("QM_RANDOM_ACTIONS_SEED");
    if (seed.isEmpty()) {
        for (int i = 0; i < kSeeds; ++i) settings.seeds.push_back(kFirstSeed + std::uint64_t(i));
        settings.actionsPerSeed = kActionsPerSeed;
        settings.shrinking = kNormalShrinking;
        return settings;
    }
    settings.seeds.push_back(seed == QLatin1String("random") ? std::random_device{}() : seed.toULongLong());
    settings.actionsPerSeed = qEnvironmentVariableIntValue("QM_RANDOM_ACTIONS_COUNT");
    if (settings.actionsPerSeed <= 0) settings.actionsPerSeed = kSeeds * kActionsPerSeed;
    settings.shrinking = kLongShrinking;
    return settings;
}

// One fault: the first failure with its signature, shrunk.
struct Fault {
    CheckFailure failure;
    std::uint64_t seed = 0;
    int firstAction = 0;  // of the failing episode, counted in the seed's actions
    int failingAction = 0;
    int occurrences = 0;
    std::vector<UserAction> shortest;
    std::string shrinkNote;
};

int SecondsSince(std::chrono::steady_clock::time_point start) {
    return int(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

std::string Report(int number, const Fault& fault) {
    std::string text = "\nFAULT " + std::to_string(number) + ": " + fault.failure.check + "\n";
    text += "  seed " + std::to_string(fault.seed) + ", action " + std::to_string(fault.failingAction) +
            " (the program was fresh at action " + std::to_string(fault.firstAction) + ")\n";
    text += "      " + fault.failure.detail + "\n";
    text += "  shortest action list (" + std::to_string(fault.shortest.size()) + " action(s)" + fault.shrinkNote + "):\n";
    for (std::size_t i = 0; i < fault.shortest.size(); ++i) {
        text += "    " + std::to_string(i + 1) + ". " + Describe(fault.shortest[i]) + "\n";
    }
    return text;
}

class FaultCollector {
public:
    explicit FaultCollector(ShrinkBudget budget) : budget_(budget) {}

    void Add(const CheckFailure& failure, std::uint64_t seed, int firstAction, int failingAction,
             const std::vector<UserAction>& episode) {
        Fault& fault = faults_[failure.signature];
        if (fault.occurrences++ > 0) return;
        fault.failure = failure;
        fault.seed = seed;
        fault.firstAction = firstAction;
        fault.failingAction = failingAction;
        fault.shortest = episode;
        Shrink(fault);
        Print(Report(int(faults_.size()), fault));
    }

    bool empty() const { return faults_.empty(); }

    std::string Summary() const {
        std::string text;
        for (const auto& [signature, fault] : faults_) {
            text += "  " + std::to_string(fault.occurrences) + "x " + signature + " (seed " +
                    std::to_string(fault.seed) + ", shortest list " + std::to_string(fault.shortest.size()) + ")\n";
        }
        return text;
    }

private:
    void Shrink(Fault& fault) {
        if (replayed_ >= budget_.perRun) {
            fault.shrinkNote = "; not shrunk: the run's replays are spent";
            return;
        }
        replayed_ += long(fault.shortest.size()) + kProgramCost;
        const auto replayed = Replay(fault.shortest);
        if (!replayed || replayed->signature != fault.failure.signature) {
            fault.shrinkNote = "; NOT reproduced on replay: " + (replayed ? replayed->signature : std::string("passes"));
            return;
        }
        const long budget = std::min(budget_.perFault, budget_.perRun - replayed_);
        if (budget <= 0) {
            fault.shrinkNote = "; not shrunk: the run's replays are spent";
            return;
        }
        const std::string signature = fault.failure.signature;
        const ShrinkResult result = ShrinkActions(
            fault.shortest,
            [&signature](std::vector<UserAction> candidate) {
                const auto failure = Replay(candidate);
                return failure && failure->signature == signature;
            },
            budget);
        replayed_ += result.actionsReplayed;
        fault.shortest = result.actions;
        fault.shrinkNote = ", " + std::to_string(result.tries) + " replays of " +
                           std::to_string(result.actionsReplayed) + " actions" +
                           (result.budgetSpent ? ", budget spent: may shrink further" : "");
        if (const auto minimal = Replay(fault.shortest)) fault.failure = *minimal;
    }

    ShrinkBudget budget_;
    long replayed_ = 0;
    std::map<std::string, Fault> faults_;
};

// The offscreen platform warns on every raise() and keyboard grab the
// windows ask for; thousands of those would bury the report.
QtMessageHandler g_testHandler = nullptr;
void QuietPlatformWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
    g_testHandler(type, context, message);
}

// The checks read texts, never pixels: the windows are not painted, which
// keeps tens of thousands of actions fast.
class NoPainting : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint;
    }
};

}  // namespace

class RandomUserActionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        g_testHandler = qInstallMessageHandler(QuietPlatformWarnings);
        qApp->installEventFilter(&noPainting_);
    }

    void screenAlwaysShowsTheCaseOnRecord() {
        const Settings settings = SettingsFromEnvironment();
        FaultCollector faults(settings.shrinking);
        const auto start = std::chrono::steady_clock::now();
        int total = 0;
        int reached = 0;
        int caseChanges = 0;
        std::unique_ptr<ActionCatalogue> catalogue;
        for (const std::uint64_t seed : settings.seeds) {
            const auto seedStart = std::chrono::steady_clock::now();
            Print("seed " + std::to_string(seed) + ": " + std::to_string(settings.actionsPerSeed) + " actions\n");
            RandomSource random(seed);
            auto episode = std::make_unique<ActionEpisode>();
            if (!catalogue) {
                catalogue = std::make_unique<ActionCatalogue>(episode->window());
                catalogue->Exclude(settings.excluded);
            }
            std::vector<UserAction> history;
            int firstAction = 1;
            for (int done = 1; done <= settings.actionsPerSeed; ++done, ++total) {
                if (done % kProgressEvery == 0) {
                    Print("  " + std::to_string(done) + " actions, " + std::to_string(SecondsSince(seedStart)) + " s\n");
                }
                history.push_back(catalogue->Next(random, episode->window()));
                const auto failure = episode->Run(history.back(), &random);
                if (!failure) continue;
                reached += episode->reached();
                caseChanges += episode->caseChanges();
                faults.Add(*failure, seed, firstAction, done, history);
                // Go on from a fresh program for the rest of the seed's actions.
                episode = std::make_unique<ActionEpisode>();
                history.clear();
                firstAction = done + 1;
            }
            reached += episode->reached();
            caseChanges += episode->caseChanges();
            Print("seed " + std::to_string(seed) + " done in " + std::to_string(SecondsSince(seedStart)) + " s\n");
        }
        Print("\n" + std::to_string(total) + " random actions over " + std::to_string(settings.seeds.size()) +
              " seed(s) in " + std::to_string(SecondsSince(start)) + " s: " + std::to_string(reached) +
              " reached their target, " + std::to_string(caseChanges) + " changed the case\n");
        // Actions that never arrive would make a run that finds nothing.
        QVERIFY2(reached > total / 2, "most actions did not reach their target");
        if (!faults.empty()) Print("\nFaults (occurrences, kind):\n" + faults.Summary());
        QVERIFY2(faults.empty(), "the screen and the core disagreed; the faults are listed above");
    }

private:
    NoPainting noPainting_;
};

int main(int argc, char** argv) {
    // A long run outlasts QtTest's five minutes for one test function.
    if (qEnvironmentVariableIsSet("QM_RANDOM_ACTIONS_SEED") && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(kLongRunTimeoutMs));
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    RandomUserActionsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "random_user_actions_test.moc"
