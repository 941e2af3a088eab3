#include "ui/accessibility/named_combo_box.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace qm::ui {
namespace {

// The entry the box shows: its current entry, or a value it does not offer
// (shown as its placeholder), or what is typed into an editable box.
QString ShownEntry(const QComboBox* box) {
    if (box->isEditable() && box->lineEdit()) return box->lineEdit()->text();
    return box->currentIndex() < 0 ? box->placeholderText() : box->currentText();
}

// The box's list has the shown entry selected, also while it is closed, so
// that a reader walking into the list hears which entry is chosen.
void SelectShownEntryInList(QComboBox* box) {
    QAbstractItemView* view = box->view();
    if (!view || !view->selectionModel()) return;
    const QModelIndex shown = box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
    if (shown.isValid()) {
        view->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect);
    } else {
        view->selectionModel()->clearSelection();
    }
}

class NamedComboBoxAccessible : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleValueInterface {
public:
    explicit NamedComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // The name: the accessible name, else the label the list is the buddy of.
        if (kind == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(kind);
            return name.isEmpty() ? shown() : name;
        }
        if (kind == QAccessible::Value) return shown();
        return QAccessibleWidget::text(kind);
    }

    // The entries, for a reader that walks into the list.
    int childCount() const override { return box()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && box()->view() && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // ---- The shown entry as read-only text -------------------------------
    QString text(int startOffset, int endOffset) const override {
        const QString entry = shown();
        if (endOffset < 0 || endOffset > entry.size()) endOffset = static_cast<int>(entry.size());
        startOffset = qBound(0, startOffset, endOffset);
        return entry.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // ---- The shown entry as a number -------------------------------------
    // The bus carries a value as a number: a count list gives its count,
    // another list the place of its entry (from 0). Read-only: a choice is
    // made in the list, where the screen's rules for it apply.
    QVariant currentValue() const override {
        if (allNumbers()) return shown().toDouble();
        return box()->currentIndex();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant minimumValue() const override { return allNumbers() ? numberAt(0) : 0.0; }
    QVariant maximumValue() const override {
        const int last = std::max(0, box()->count() - 1);
        return allNumbers() ? numberAt(last) : double(last);
    }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    QString shown() const { return ShownEntry(box()); }
    bool allNumbers() const {
        for (int i = 0; i < box()->count(); ++i) {
            bool number = false;
            box()->itemText(i).toDouble(&number);
            if (!number) return false;
        }
        return box()->count() > 0;
    }
    double numberAt(int index) const { return box()->itemText(index).toDouble(); }
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* NamedComboBoxFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType()) return nullptr;
    auto* box = static_cast<QComboBox*>(object);
    // Asked once per box: from here on its list follows the shown entry.
    SelectShownEntryInList(box);
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] { SelectShownEntryInList(box); });
    return new NamedComboBoxAccessible(box);
}

}  // namespace

void InstallNamedComboBoxAccessibility() {
    // Factories installed later are asked first, so this one comes before
    // the toolkit's; installing the same factory twice does nothing.
    QAccessible::installFactory(&NamedComboBoxFactory);
}

}  // namespace qm::ui
