// Pictures of each panel type of the affidavit screen, filled as a lawyer
// would fill them. The pictures go to the folder named by QM_SHOTS_DIR
// (affidavit-<panel>.png), or to a temporary folder when it is not set.
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "case/affidavit_categories.h"
#include "case/affidavit_lines.h"
#include "support/ui_fixture.h"
#include "ui/affidavit/affidavit_window.h"

using qm::ui::AffidavitWindow;
using qm::ui::testing::UiFixture;

// A single test that fills the fixture session's affidavit record, opens the affidavit window from
// the main screen and saves a picture of each section listed in shots.
class AffidavitScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void eachPanelType() {
        // Made even when QM_SHOTS_DIR is set; a QTemporaryDir removes its folder when it is
        // destroyed, so pictures saved there last only for this run.
        QTemporaryDir fallback;
        const QString folder = qEnvironmentVariableIsSet("QM_SHOTS_DIR") ? qEnvironmentVariable("QM_SHOTS_DIR")
                                                                         : fallback.path();
        // mkpath also returns true when the folder already exists, so a given folder that is
        // already there passes.
        QVERIFY(QDir().mkpath(folder));

        UiFixture fixture;
        // A reference, so every field set below is written into the fixture's session record
        // itself rather than into a copy.
        qm::AffidavitRecord& a = fixture.session().caseRecord.affidavit;
        a.financialStatusDate = {"March", "15th", "2004"};
        a.swornDate = {"March", "22nd", "2004"};
        qm::SetAssetLines(a, qm::AssetCategory::realEstate,
                          {qm::composeAssetLine("Home, 412 Elm St., Ames", "Joint", "148500.00", "96250.00"),
                           qm::composeAssetLine("Lake cabin", "Husband", "Unknown", "12000.00")});
        // The household list as stored after two suggested items were given amounts.
        std::vector<std::string> household;
        for (const std::string& item : qm::SuggestedExpenseItems(qm::ExpenseCategory::household)) {
            // Only two item names get an amount and every other suggested item gets "0", so the
            // stored list keeps one line per suggested item.
            const char* amount = item == "House Payment or Rent" ? "950" : item == "Electricity, Oil, Gas" ? "145.5" : "0";
            household.push_back(qm::composeExpenseLine(item, amount));
        }
        qm::SetExpenseLines(a, qm::ExpenseCategory::household, household);
        a.expenseCategoryEdited[0] = true;
        qm::SetInstallmentLines(a, {qm::composeInstallmentLine("Car loan - Ames Credit Union", "320.00", "9000.00"),
                                    qm::composeInstallmentLine("Visa", "75.00", "2350.00")});
        a.attorneyRetainerFee = {"1500", "2000"};
        a.disabilityUnemploymentInsurance = {"42.00", ""};
        a.otherDeductions[0][0] = {"Union assessment", "25.00"};
        a.childrenPhysicalCare = "Mother";
        a.affiantRequestedChildSupport = "800.00";
        fixture.session().display.supportAmountText = "$612.40";

        QTest::mouseClick(fixture.mainScreen().findChild<QWidget*>(QStringLiteral("affidavitButton")), Qt::LeftButton);
        // findChild with no name returns the first AffidavitWindow below the main screen; QVERIFY
        // fails the test if the click opened none.
        auto* window = fixture.mainScreen().findChild<AffidavitWindow*>();
        QVERIFY(window);
        // Each entry pairs the number passed to ShowSection with the part of the file name, e.g.
        // {5, "asset"} saves affidavit-asset.png.
        const struct {
            int section;
            const char* name;
        } shots[] = {{2, "information"}, {3, "dates"},         {5, "asset"},        {14, "retainer"}, {16, "deductions"},
                     {17, "residential"}, {19, "expense"},     {31, "installment"}, {32, "requests"}};
        for (const auto& shot : shots) {
            window->ShowSection(shot.section);
            // Handles pending events so the newly shown section has been laid out before it is
            // grabbed.
            QApplication::processEvents();
            const QString file = QDir(folder).filePath(QStringLiteral("affidavit-%1.png").arg(QLatin1String(shot.name)));
            // grab renders the window into a pixmap and save picks PNG from the .png suffix;
            // reading the file back checks that it holds a loadable image.
            QVERIFY(window->grab().save(file));
            QVERIFY(!QImage(file).isNull());
        }
    }
};

QTEST_MAIN(AffidavitScreenshotsTest)
#include "affidavit_screenshots_test.moc"
