/*
 * Builds the shared widgets of a list panel and turns each user action into one of the virtual
 * workflow calls that LineListPanelOf implements. The constructor lays out the title, the entry
 * grid with the description in column 0, the three commands, the heads and the list. It then
 * connects typing, leaving the description, clicks, row moves and the buttons. Subclass
 * constructors add their further entry columns afterwards. The protected SetTitle, ShowCommands,
 * ShowEntryLines and FocusLines calls let the workflow show its state back.
 */
#include "ui/affidavit/line_list_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/affidavit/panel_parts.h"
#include "ui/guards/unkept_character_guard.h"

namespace qm::ui {
namespace {

// The description tells when it is left, for the panels that trim it then.
class DescriptionField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void left();

protected:
    // left is emitted on every focus loss, whatever its reason, before QLineEdit handles it.
    void focusOutEvent(QFocusEvent* event) override {
        emit left();
        QLineEdit::focusOutEvent(event);
    }
};

// Joins the layout's name and a part: for example, "asset" and "Description" give
// "assetDescription".
QString Named(const LineListLayout& layout, const char* part) {
    return QString::fromLatin1(layout.name) + QString::fromLatin1(part);
}

}  // namespace

LineListPanel::LineListPanel(AppContext& context, const LineListLayout& layout, const LineListCaptions& captions,
                             QWidget* parent)
    : QWidget(parent), context_(context), layout_(layout) {
    setObjectName(Named(layout, "Panel"));
    auto* rows = new QVBoxLayout(this);
    title_ = PanelTitle(QString(), this);
    rows->addWidget(title_);

    entry_ = new QGridLayout;
    auto* description = new DescriptionField(this);
    description->setAccessibleName(QStringLiteral("Description"));
    // descriptionLength caps what can be typed, for example 30 for assets and installments and 29
    // for expenses.
    description->setMaxLength(layout.descriptionLength);
    KeepOnlyFileCharacters(description, context.dialogs);
    description->setObjectName(Named(layout, "Description"));
    description_ = description;
    AddEntryColumn(QStringLiteral("Description"), description_, 3);
    rows->addLayout(entry_);

    auto* commands = new QHBoxLayout;
    clear_ = Command(QString::fromLatin1(captions.clear), Named(layout, "ClearButton").toLatin1().constData(), this);
    add_ = Command(QString::fromLatin1(captions.add), Named(layout, "AddButton").toLatin1().constData(), this);
    delete_ = Command(QString::fromLatin1(captions.remove), Named(layout, "DeleteButton").toLatin1().constData(), this);
    commands->addStretch(1);
    commands->addWidget(clear_);
    commands->addWidget(add_);
    commands->addWidget(delete_);
    commands->addStretch(1);
    rows->addLayout(commands);

    auto* heads = Caption(QString::fromLatin1(layout.heads), this);
    heads->setObjectName(Named(layout, "Heads"));
    if (layout.headsInLineFont) heads->setFont(LineFont());
    rows->addWidget(heads);
    lines_ = LineList(QString::fromLatin1(layout.linesName), Named(layout, "Lines").toLatin1().constData(), this);
    rows->addWidget(lines_, 1);

    connect(description_, &QLineEdit::textEdited, this, [this](const QString& text) { DescriptionTyped(RecordText(text)); });
    // Only panels that trim listen for the focus loss. Since Commit checks the same flag, the
    // other panels never call DescriptionLeft.
    if (layout.trimDescription) connect(description, &DescriptionField::left, this, [this] { DescriptionLeft(); });
    connect(lines_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { LineClicked(lines_->row(item)); });
    // Moving to a line with the arrow keys takes it as a click does. The
    // list taking the focus after "Add" only marks its first line as current,
    // unselected: that takes nothing, or the next edit would replace the line.
    connect(lines_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1, as when the list is emptied, takes nothing.
        if (row >= 0 && lines_->item(row)->isSelected()) LineClicked(row);
    });
    connect(add_, &QPushButton::clicked, this, [this] { Commit(); });
    connect(delete_, &QPushButton::clicked, this, [this] { Delete(); });
    connect(clear_, &QPushButton::clicked, this, [this] { Clear(); });
}

void LineListPanel::AddEntryColumn(const QString& caption, QWidget* field, int stretch) {
    // Tab goes along the entry row as it reads, before the commands and the
    // lines (made earlier) that act on it.
    if (lastEntryField_) setTabOrder(lastEntryField_, field);
    lastEntryField_ = field;
    // Columns are numbered in call order. The description takes column 0, so the first field a
    // subclass adds takes column 1.
    const int column = entryColumns_++;
    entry_->addWidget(Caption(caption, this), 0, column);
    entry_->addWidget(field, 1, column);
    entry_->setColumnStretch(column, stretch);
}

void LineListPanel::AddBelowLines(QWidget* widget) {
    // Below the lines means after everything else in the panel's vertical layout, centred.
    static_cast<QVBoxLayout*>(layout())->addWidget(widget, 0, Qt::AlignHCenter);
}

void LineListPanel::AddReturnCommand() {
    auto* back = Command(QStringLiteral("Return To Menu"), Named(layout_, "ReturnButton").toLatin1().constData(), this);
    AddBelowLines(back);
    connect(back, &QPushButton::clicked, this, &LineListPanel::returnToMenu);
}

void LineListPanel::SetTitle(const std::string& title) { title_->setText(QString::fromStdString(title)); }

// The accessible name follows the caption, so the commit button is announced with its current
// wording.
void LineListPanel::ShowCommands(const std::string& commitCaption, bool deleteVisible, bool clearVisible) {
    add_->setText(QString::fromStdString(commitCaption));
    add_->setAccessibleName(add_->text());
    delete_->setVisible(deleteVisible);
    clear_->setVisible(clearVisible);
}

void LineListPanel::ShowEntryLines(const std::vector<std::string>& lines, int selected) {
    ShowLines(lines_, lines, selected);
}

// Commit calls this after a stored line when the layout's focusLinesAfterAdd is set.
void LineListPanel::FocusLines() { lines_->setFocus(); }

}  // namespace qm::ui

#include "line_list_panel.moc"
