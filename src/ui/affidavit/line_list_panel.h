// The panel of an affidavit list (assets, expenses, installments): a title,
// the entry fields under their captions, the Clear, Add/Replace and Delete
// commands, the column heads and the list's lines. `LineListPanelOf` ties
// it to the entry workflow of one kind of line.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "app/affidavit/affidavit_line_list_editor.h"
#include "app/guards/amount_entry.h"
#include "ui/affidavit/field_text.h"
#include "ui/guards/amount_line_edit.h"
#include "ui/session/app_context.h"
#include "ui/session/case_controller.h"

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace qm::ui {

// What sets one list panel apart from the others.
struct LineListLayout {
    const char* name;        // "asset": assetPanel, assetDescription, AssetLines, assetAddButton ...
    const char* linesName;   // the list's accessible name
    const char* heads;       // the column heads over the lines
    bool headsInLineFont;    // heads that line up with the lines' columns
    int descriptionLength;
    bool trimDescription;     // leaving the description removes its surrounding spaces
    bool focusLinesAfterAdd;  // a line added or replaced takes the focus to the list
};

struct LineListCaptions {
    const char* clear;
    const char* add;
    const char* remove;
};

class LineListPanel : public QWidget {
    Q_OBJECT
signals:
    void returnToMenu();

protected:
    LineListPanel(AppContext& context, const LineListLayout& layout, const LineListCaptions& captions,
                  QWidget* parent);

    // Building the panel: an entry field under its caption in the next
    // column of the entry area, then what goes below the lines.
    void AddEntryColumn(const QString& caption, QWidget* field, int stretch);
    QGridLayout* entryGrid() const { return entry_; }
    void AddBelowLines(QWidget* widget);
    void AddReturnCommand();

    // Showing the workflow's state.
    void SetTitle(const std::string& title);
    void ShowCommands(const std::string& commitCaption, bool deleteVisible, bool clearVisible);
    void ShowEntryLines(const std::vector<std::string>& lines, int selected);
    void FocusLines();

    // The workflow's side, one for each user action.
    virtual void DescriptionTyped(const std::string& text) = 0;
    virtual void DescriptionLeft() = 0;
    virtual void LineClicked(int row) = 0;
    virtual void Commit() = 0;  // Add/Replace
    virtual void Delete() = 0;
    virtual void Clear() = 0;

    AppContext& context_;
    const LineListLayout layout_;
    QLineEdit* description_ = nullptr;
    QListWidget* lines_ = nullptr;

private:
    QLabel* title_ = nullptr;
    QGridLayout* entry_ = nullptr;
    int entryColumns_ = 0;
    QWidget* lastEntryField_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
};

template <typename Kind>
class LineListPanelOf : public LineListPanel {
public:
    using Entry = typename Kind::Entry;

    // Shows the category's lines with empty entry fields.
    void Open(typename Kind::Category category = {}) {
        Edit([&](AffidavitRecord& record) { editor_.Open(record, category); });
        SetTitle(kind_.title(category));
        Refresh();
    }

protected:
    LineListPanelOf(AppContext& context, const Kind& kind, const LineListLayout& layout, QWidget* parent)
        : LineListPanel(context, layout, {kind.clearCaption, kind.addCaption, kind.deleteCaption}, parent),
          kind_(kind),
          editor_(context.session.caseRecord.affidavit, kind) {
        SetTitle(kind.title({}));
    }

    // An amount of the entry, in the next column.
    void AddAmount(const QString& caption, AmountLineEdit* field, std::string Entry::*value, int stretch) {
        AddEntryColumn(caption, field, stretch);
        amounts_.push_back({field, value});
        QObject::connect(field, &QLineEdit::textEdited, this,
                         [this, value](const QString& text) { TypeInto(value, RecordText(text)); });
    }

    // A choice of the entry from a fixed list, in the next column.
    void AddChoice(const QString& caption, QComboBox* field, std::string Entry::*value,
                   const std::vector<std::string>& choices, int stretch) {
        AddEntryColumn(caption, field, stretch);
        choices_.push_back({field, value});
        QObject::connect(field, &QComboBox::activated, this, [this, value, choices](int index) {
            TypeInto(value, choices.at(static_cast<std::size_t>(index)));
        });
    }

    void DescriptionTyped(const std::string& text) override {
        Edit([&](AffidavitRecord& record) { editor_.DescriptionTyped(record, text); });
        Refresh();
    }

    void DescriptionLeft() override {
        Edit([&](AffidavitRecord& record) { editor_.DescriptionLeft(record); });
        ShowText(description_, editor_.entry().description);
    }

    void LineClicked(int row) override {
        Edit([&](AffidavitRecord& record) { editor_.LineClicked(record, row); });
        Refresh();
    }

    void Commit() override {
        // The amounts read as they will once left ("850" as "850.00").
        for (const auto& [field, value] : amounts_) {
            TypeInto(value, AmountTextWhenLeft(editor_.entry().*value, field->rules()));
        }
        if (layout_.trimDescription) Edit([&](AffidavitRecord& record) { editor_.DescriptionLeft(record); });
        bool stored = false;
        Edit([&](AffidavitRecord& record) { stored = editor_.AddOrReplace(record, context_.dialogs); });
        Refresh();
        if (stored && layout_.focusLinesAfterAdd) FocusLines();
    }

    void Delete() override {
        Edit([&](AffidavitRecord& record) { editor_.Delete(record, context_.dialogs); });
        Refresh();
    }

    void Clear() override {
        Edit([&](AffidavitRecord& record) { editor_.Clear(record); });
        Refresh();
    }

private:
    // The editor changes the record through the controller, which tells the
    // windows.
    template <typename Change>
    void Edit(Change&& change) {
        context_.controller.EditAffidavitList(std::forward<Change>(change));
    }
    void TypeInto(std::string Entry::*value, const std::string& text) {
        Edit([&](AffidavitRecord& record) { editor_.FieldTyped(record, value, text); });
    }

    void Refresh() {
        const Entry& entry = editor_.entry();
        ShowText(description_, entry.description);
        for (const auto& [field, value] : choices_) ShowText(field, entry.*value);
        for (const auto& [field, value] : amounts_) ShowText(field, entry.*value);
        ShowCommands(editor_.commitCaption(), editor_.deleteVisible(), editor_.clearVisible());
        ShowEntryLines(editor_.lines(), editor_.selectedLine());
    }

    const Kind& kind_;
    LineListEditor<Kind> editor_;
    std::vector<std::pair<AmountLineEdit*, std::string Entry::*>> amounts_;
    std::vector<std::pair<QComboBox*, std::string Entry::*>> choices_;
};

}  // namespace qm::ui
