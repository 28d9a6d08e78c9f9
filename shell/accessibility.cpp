#include "accessibility.h"

#include "figure_view.h"
#include "main_window.h"
#include "tab_control.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace steel {

namespace {

// One tab of a header: a page tab, selected when its page is current; its press action is a
// mouse click on it.
class PageTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PageTabAccessible(TabControl& tabs, int index) : tabs_(&tabs), index_(index) {}

    bool isValid() const override { return tabs_ != nullptr && index_ < tabs_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return tabs_ != nullptr ? tabs_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return tabs_ != nullptr ? QAccessible::queryAccessibleInterface(tabs_->header()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? tabs_->title(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect tab = tabs_->tabRect(index_);
        return {tabs_->header()->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = tabs_->currentIndex() == index_;
        state.invisible = !tabs_->header()->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) {
            tabs_->clickTab(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<TabControl> tabs_;
    int index_;
};

// A tab control's header: the page tab list holding one page tab per page.
class PageTabListAccessible final : public QAccessibleWidget {
  public:
    PageTabListAccessible(QWidget* header, TabControl& tabs)
        : QAccessibleWidget(header, QAccessible::PageTabList), tabs_(&tabs) {}
    ~PageTabListAccessible() override {
        for (const QAccessible::Id id : tabIds_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    PageTabListAccessible(const PageTabListAccessible&) = delete;
    PageTabListAccessible& operator=(const PageTabListAccessible&) = delete;

    int childCount() const override { return tabs_ != nullptr ? tabs_->count() : 0; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Made when first asked for and kept (Qt's registry owns them until this list goes).
        while (int(tabIds_.size()) <= index) {
            tabIds_.push_back(QAccessible::registerAccessibleInterface(
                new PageTabAccessible(*tabs_, int(tabIds_.size()))));
        }
        return QAccessible::accessibleInterface(tabIds_[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y)) {
                return child(i);
            }
        }
        return nullptr;
    }

  private:
    QPointer<TabControl> tabs_;
    mutable std::vector<QAccessible::Id> tabIds_;
};

} // namespace

QAccessibleInterface* accessibleInterfaceFor(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (dynamic_cast<MainWindow*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Window); // a frame, named by its title
    }
    if (dynamic_cast<FigureView*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Graphic); // a picture, named by its page
    }
    if (auto* tabs = dynamic_cast<TabControl*>(widget->parentWidget());
        tabs != nullptr && tabs->header() == widget) {
        return new PageTabListAccessible(widget, *tabs);
    }
    return nullptr;
}

void installAccessibleInterfaces() {
    QAccessible::installFactory(&accessibleInterfaceFor); // Qt keeps a factory once
}

} // namespace steel
