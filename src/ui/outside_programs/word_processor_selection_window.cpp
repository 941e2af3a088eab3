/*
 * Lets the user pick the program that opens documents. The list holds the desktop default, then
 * the word processors found installed, then a last row for a program typed or browsed into the
 * Program line. offered_ and the list are filled in the same order, so any list row below
 * OtherProgramRow indexes offered_ directly. Typing or browsing moves the selection to the last
 * row. On OK, the dialog checks a typed program, writes the choice, and closes only when both
 * steps succeed.
 */
#include "ui/outside_programs/word_processor_selection_window.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

WordProcessorSelectionWindow::WordProcessorSelectionWindow(AppContext& context, ProgramStarter& starter,
                                                           QWidget* parent)
    : QDialog(parent), context_(context), starter_(starter) {
    setObjectName(QStringLiteral("wordProcessorSelection"));
    setWindowTitle(QString::fromUtf8(kWordProcessorSelectionTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    auto* caption = new QLabel(QStringLiteral("Open documents in the word processor with:"), this);
    layout->addWidget(caption);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("wordProcessorList"));
    list_->setAccessibleName(caption->text());
    caption->setBuddy(list_);
    // The desktop default always takes row 0, ahead of whatever FindInstalledWordProcessors
    // returns.
    offered_.push_back(DesktopDefaultWordProcessor());
    for (WordProcessorChoice& found : FindInstalledWordProcessors(starter_)) offered_.push_back(std::move(found));
    for (const WordProcessorChoice& choice : offered_) {
        QString text = QString::fromStdString(choice.name);
        // Found entries show their program beside the name, so two entries with the same name can
        // be told apart. The default entry shows its name alone.
        if (!choice.usesDesktopDefault()) text += QStringLiteral("   (%1)").arg(QString::fromStdString(choice.program));
        list_->addItem(text);
    }
    // This extra row sits at index offered_.size(), one past the last offered entry, which is the
    // row OtherProgramRow returns.
    list_->addItem(QStringLiteral("Another program, named below"));
    layout->addWidget(list_, 1);

    auto* otherRow = new QHBoxLayout;
    auto* otherCaption = new QLabel(QStringLiteral("Program:"), this);
    otherProgram_ = new QLineEdit(this);
    otherProgram_->setObjectName(QStringLiteral("otherProgramEdit"));
    otherProgram_->setAccessibleName(QStringLiteral("Program"));
    otherCaption->setBuddy(otherProgram_);
    auto* browse = new QPushButton(QStringLiteral("Browse..."), this);
    browse->setObjectName(QStringLiteral("browseButton"));
    browse->setAccessibleName(QStringLiteral("Browse"));
    otherRow->addWidget(otherCaption);
    otherRow->addWidget(otherProgram_, 1);
    otherRow->addWidget(browse);
    layout->addLayout(otherRow);
    connect(browse, &QPushButton::clicked, this, &WordProcessorSelectionWindow::Browse);
    // textEdited fires only when the user types, not on the setText calls below and in Browse.
    // Those places set the row themselves.
    connect(otherProgram_, &QLineEdit::textEdited, this, [this] { list_->setCurrentRow(OtherProgramRow()); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &WordProcessorSelectionWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The remembered choice is selected; a program not among those found
    // stands in the "Program" line.
    const WordProcessorChoice current = ReadWordProcessorChoice(context_.configFolder);
    int row = OtherProgramRow();
    // If two entries share a program, the last match wins. With no match, the row stays at the
    // Program line. For example, with the default and two found entries, a remembered program that
    // was not found gives row 3 and fills the line with that program.
    for (std::size_t i = 0; i < offered_.size(); ++i) {
        if (offered_[i].program == current.program) row = static_cast<int>(i);
    }
    if (row == OtherProgramRow()) otherProgram_->setText(QString::fromStdString(current.program));
    list_->setCurrentRow(row);
    // The size hint is only ever grown, to at least 520 by 320, never shrunk.
    resize(sizeHint().expandedTo(QSize(520, 320)));
}

int WordProcessorSelectionWindow::OtherProgramRow() const { return static_cast<int>(offered_.size()); }

void WordProcessorSelectionWindow::Browse() {
    // Browsing starts in /usr/bin with every file shown. Cancelling leaves the line and the
    // selection as they were.
    const auto chosen = context_.dialogs.ChooseFileToOpen(kWordProcessorSelectionTitle, "/usr/bin", "*");
    if (!chosen) return;
    otherProgram_->setText(QString::fromStdString(*chosen));
    list_->setCurrentRow(OtherProgramRow());
}

void WordProcessorSelectionWindow::accept() {
    const int row = list_->currentRow();
    WordProcessorChoice choice;
    // Row -1, meaning nothing is selected, falls to the else branch just as the last row does. In
    // both cases the Program line's text is checked.
    if (row >= 0 && row < OtherProgramRow()) {
        choice = offered_[row];
    } else {
        const NamedProgramCheck check = CheckNamedWordProcessor(otherProgram_->text().toStdString(), starter_);
        if (!check.choice) {
            context_.dialogs.ShowMessage(check.message);
            return;
        }
        choice = *check.choice;
    }
    // If the choice cannot be written, the message is shown and the dialog stays open, so the user
    // can retry or cancel.
    if (!WriteWordProcessorChoice(context_.configFolder, choice)) {
        context_.dialogs.ShowMessage(ChoiceNotSavedMessage(context_.configFolder));
        return;
    }
    QDialog::accept();
}

}  // namespace qm::ui
