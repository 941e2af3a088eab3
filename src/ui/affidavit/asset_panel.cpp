#include "ui/affidavit/asset_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/affidavit_sections.h"
#include "case/affidavit_categories.h"
#include "app/amount_field_rules.h"
#include "ui/amount_line_edit.h"
#include "ui/affidavit/field_text.h"
#include "ui/affidavit/panel_parts.h"

namespace qm::ui {
namespace {

// Column heads over the lines: description to column 31, the ownership code
// under "Own", the two values right-aligned under their heads.
const char* const kLineHeads = "Description                    Own Market Value Encumbrance";

}  // namespace

AssetPanel::AssetPanel(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), editor_(context.session.caseRecord.affidavit) {
    setObjectName(QStringLiteral("assetPanel"));
    auto* rows = new QVBoxLayout(this);
    title_ = PanelTitle(QString(), this);
    rows->addWidget(title_);

    auto* entry = new QGridLayout;
    entry->addWidget(Caption(QStringLiteral("Description"), this), 0, 0);
    entry->addWidget(Caption(QStringLiteral("Ownership"), this), 0, 1);
    entry->addWidget(Caption(QStringLiteral("Market Value"), this), 0, 2);
    entry->addWidget(Caption(QStringLiteral("Encumbrance"), this), 0, 3);
    description_ = TextField(QStringLiteral("Description"), 30, this);
    description_->setObjectName(QStringLiteral("assetDescription"));
    ownership_ = ChoiceBox(OwnershipChoices(), QStringLiteral("Ownership"), false, this);
    ownership_->setObjectName(QStringLiteral("assetOwnership"));
    marketValue_ = AmountEntryField(kAssetValueRules, QStringLiteral("Market Value"), this);
    marketValue_->setObjectName(QStringLiteral("assetMarketValue"));
    encumbrance_ = AmountEntryField(kAssetValueRules, QStringLiteral("Encumbrance"), this);
    encumbrance_->setObjectName(QStringLiteral("assetEncumbrance"));
    entry->addWidget(description_, 1, 0);
    entry->addWidget(ownership_, 1, 1);
    entry->addWidget(marketValue_, 1, 2);
    entry->addWidget(encumbrance_, 1, 3);
    entry->setColumnStretch(0, 3);
    entry->setColumnStretch(2, 1);
    entry->setColumnStretch(3, 1);
    auto* hint = Caption(QStringLiteral("(Press 'U' for Unknown)"), this);
    entry->addWidget(hint, 2, 2, 1, 2, Qt::AlignRight);
    rows->addLayout(entry);

    auto* commands = new QHBoxLayout;
    clear_ = Command(QStringLiteral("Clear"), "assetClearButton", this);
    add_ = Command(QStringLiteral("Add"), "assetAddButton", this);
    delete_ = Command(QStringLiteral("Delete"), "assetDeleteButton", this);
    commands->addStretch(1);
    commands->addWidget(clear_);
    commands->addWidget(add_);
    commands->addWidget(delete_);
    commands->addStretch(1);
    rows->addLayout(commands);

    auto* heads = Caption(QString::fromLatin1(kLineHeads), this);
    heads->setFont(LineFont());
    rows->addWidget(heads);
    lines_ = LineList(QStringLiteral("Asset lines"), "assetLines", this);
    rows->addWidget(lines_, 1);
    rows->addWidget(Caption(QStringLiteral("J = Joint   H = Husband   W = Wife   C = With Child   T = With 3rd Party"), this),
                    0, Qt::AlignHCenter);
    auto* back = Command(QStringLiteral("Return To Menu"), "assetReturnButton", this);
    rows->addWidget(back, 0, Qt::AlignHCenter);

    connect(description_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.DescriptionTyped(RecordText(text));
        Refresh();
    });
    connect(ownership_, &QComboBox::activated, this, [this](int index) {
        editor_.OwnershipChosen(OwnershipChoices().at(static_cast<std::size_t>(index)));
    });
    connect(marketValue_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.MarketValueTyped(RecordText(text)); });
    connect(encumbrance_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.EncumbranceTyped(RecordText(text)); });
    connect(lines_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        editor_.LineClicked(lines_->row(item));
        Refresh();
    });
    // Moving to a line with the arrow keys takes it as a click does.
    connect(lines_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        editor_.LineClicked(row);
        Refresh();
    });
    connect(add_, &QPushButton::clicked, this, &AssetPanel::onAdd);
    connect(delete_, &QPushButton::clicked, this, [this] {
        editor_.Delete();
        Refresh();
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        editor_.Clear();
        Refresh();
    });
    connect(back, &QPushButton::clicked, this, &AssetPanel::returnToMenu);
}

void AssetPanel::Open(AssetCategory category) {
    editor_.Open(category);
    title_->setText(QString::fromLatin1(AssetCategoryCaption(category)));
    Refresh();
}

void AssetPanel::onAdd() {
    // The values read as they will once left ("850" as "850.00").
    editor_.MarketValueTyped(AmountTextWhenLeft(editor_.entry().marketValue, kAssetValueRules));
    editor_.EncumbranceTyped(AmountTextWhenLeft(editor_.entry().encumbrance, kAssetValueRules));
    if (!editor_.AddOrReplace(context_.dialogs)) return;
    Refresh();
    lines_->setFocus();
}

void AssetPanel::Refresh() {
    const AssetEntry& e = editor_.entry();
    ShowText(description_, e.description);
    ShowText(ownership_, e.ownership);
    ShowText(marketValue_, e.marketValue);
    ShowText(encumbrance_, e.encumbrance);
    add_->setText(QString::fromStdString(editor_.commitCaption()));
    add_->setAccessibleName(add_->text());
    delete_->setVisible(editor_.deleteVisible());
    clear_->setVisible(editor_.clearVisible());
    ShowLines(lines_, editor_.lines(), editor_.selectedLine());
}

}  // namespace qm::ui
