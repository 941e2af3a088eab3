/*
 * Builds the asset entry panel on the shared line-list base. After the base's description column
 * it adds an ownership choice and two amounts, market value and encumbrance, each bound to its
 * member of AssetEntry. The order of the AddChoice and AddAmount calls sets the entry row's
 * columns and its Tab order. A hint about 'U' sits under the amounts. An ownership legend and the
 * Return To Menu command go under the lines.
 */
#include "ui/affidavit/asset_panel.h"

#include <QGridLayout>
#include <QLabel>

#include "app/affidavit/affidavit_sections.h"
#include "app/guards/amount_field_rules.h"
#include "ui/affidavit/panel_parts.h"

namespace qm::ui {
namespace {

// Column heads over the lines: description to column 31, the ownership code
// under "Own", the two values right-aligned under their heads.
constexpr LineListLayout kAssetLayout{"asset", "Asset lines",
                                      "Description                    Own Market Value Encumbrance",
                                      true, 30, false, true};

}  // namespace

AssetPanel::AssetPanel(AppContext& context, QWidget* parent) : LineListPanelOf(context, kAssetLines, kAssetLayout, parent) {
    QComboBox* ownership = ChoiceBox(OwnershipChoices(), QStringLiteral("Ownership"), this);
    ownership->setObjectName(QStringLiteral("assetOwnership"));
    // The choice list is passed again so that a picked index maps back to its record text. A
    // stretch of 0 gives this column no extra width.
    AddChoice(QStringLiteral("Ownership"), ownership, &AssetEntry::ownership, OwnershipChoices(), 0);
    AmountLineEdit* marketValue = AmountEntryField(kAssetValueRules, QStringLiteral("Market Value"), this);
    marketValue->setObjectName(QStringLiteral("assetMarketValue"));
    AddAmount(QStringLiteral("Market Value"), marketValue, &AssetEntry::marketValue, 1);
    AmountLineEdit* encumbrance = AmountEntryField(kAssetValueRules, QStringLiteral("Encumbrance"), this);
    encumbrance->setObjectName(QStringLiteral("assetEncumbrance"));
    AddAmount(QStringLiteral("Encumbrance"), encumbrance, &AssetEntry::encumbrance, 1);
    // Row 2 lies under the entry fields, which have their captions in row 0 and the fields in row
    // 1. Columns 2 and 3 are the two amounts, because the description takes column 0 and the
    // ownership column 1.
    entryGrid()->addWidget(Caption(QStringLiteral("(Press 'U' for Unknown)"), this), 2, 2, 1, 2, Qt::AlignRight);

    AddBelowLines(Caption(QStringLiteral("J = Joint   H = Husband   W = Wife   C = With Child   T = With 3rd Party"), this));
    AddReturnCommand();
}

}  // namespace qm::ui
