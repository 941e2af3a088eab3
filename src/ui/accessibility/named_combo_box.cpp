#include "ui/accessibility/named_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace qm::ui {
namespace {

class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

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

private:
    QString shown() const {
        return box()->isEditable() && box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText();
    }
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* NamedComboBoxFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType()) return nullptr;
    return new NamedComboBoxAccessible(static_cast<QComboBox*>(object));
}

}  // namespace

void InstallNamedComboBoxAccessibility() {
    // Factories installed later are asked first, so this one comes before
    // the toolkit's; installing the same factory twice does nothing.
    QAccessible::installFactory(&NamedComboBoxFactory);
}

}  // namespace qm::ui
