// A frame's menu bar: built from the core's flat list, what the mouse does
// in it reported (items chosen, pop-ups opened, closed and pointed at), the
// items' looks and the walk through the menus shown as the core decides
// them, and the bar's height.
#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionMenuItem>
#include <QStylePainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/qt/qt_conversions.h"
#include "platform/qt/qt_platform.h"

namespace {

void ConnectMenuItem(QtWindow* window, int entryIndex) {
    LayerTopWidget* top = window->top;
    QtMenuEntry& entry = window->menu[static_cast<std::size_t>(entryIndex)];
    QObject::connect(entry.action, &QAction::triggered, top, [top, window, entryIndex] {
        // A dead window's record is gone; its widgets linger until freed.
        const HWND handle = top->Handle();
        if (handle == nullptr) {
            return;
        }
        // Qt toggled a checkable item on its own; the core owns the mark.
        const QtMenuEntry& chosen = window->menu[static_cast<std::size_t>(entryIndex)];
        chosen.action->setChecked(chosen.checked);
        const UINT command = chosen.command;
        ReportInput([handle, command] { return PlatformMenuItemChosen(handle, command); });
    });
}

// What the mouse does to a pop-up, as Qt shows it: opened (a click on a
// title, or the pointer moving to another title or a submenu while menus are
// down), closed without a choice (a click elsewhere or on its title again)
// and an entry pointed at. Nothing is reported while the backend itself
// shows what the core asked for.
void ConnectPopup(QtWindow* window, QMenu* menu, int entryIndex) {
    LayerTopWidget* top = window->top;
    const auto report = [top](auto call) {
        const HWND handle = top->Handle();
        if (handle == nullptr || QtState().showingMenus) {
            return;
        }
        ReportInput([handle, call] {
            call(handle);
            return true;
        });
    };
    QObject::connect(menu, &QMenu::aboutToShow, top,
                     [report, entryIndex] { report([entryIndex](HWND h) { PlatformMenuOpened(h, entryIndex); }); });
    QObject::connect(menu, &QMenu::aboutToHide, top,
                     [report, entryIndex] { report([entryIndex](HWND h) { PlatformMenuClosed(h, entryIndex); }); });
    QObject::connect(menu, &QMenu::hovered, top, [report, window](QAction* action) {
        for (std::size_t i = 0; i < window->menu.size(); ++i) {
            if (window->menu[i].action == action) {
                const int entry = static_cast<int>(i);
                report([entry](HWND h) { PlatformMenuHighlighted(h, entry); });
                return;
            }
        }
    });
}

// The height Qt gives a bar holding a menu's bar entries. Without a menu
// the bar holds one blank entry: a line of the font, which is what a program
// with no menu registered is told (an empty bar has no height at all).
int MeasuredBarHeight(const MenuResource* menu) {
    QMenuBar probe;
    if (menu == nullptr) {
        probe.addMenu(QStringLiteral(" "));
    } else {
        for (const MenuEntry& entry : menu->entries) {
            if (entry.depth == 0 && entry.text != nullptr) {
                probe.addMenu(TextFromProgram(entry.text));
            }
        }
    }
    return probe.sizeHint().height();
}

}  // namespace

int MenuBarHeight() {
    QtBackendState& state = QtState();
    std::vector<const MenuResource*> menus = PlatformRegisteredMenus();
    if (state.menuBarHeight > 0 && menus == state.measuredMenus) {
        return state.menuBarHeight;
    }
    // Never less than one line of the font, whatever a menu holds.
    int tallest = MeasuredBarHeight(nullptr);
    for (const MenuResource* menu : menus) {
        tallest = std::max(tallest, MeasuredBarHeight(menu));
    }
    state.menuBarHeight = std::max(1, tallest);
    state.measuredMenus = std::move(menus);
    return state.menuBarHeight;
}

int QtBackend::SystemMetric(int index) {
    // Qt sizes a top-level window without the window manager's frame and
    // caption, so the only part to subtract is the menu bar.
    return index == SM_CYMENU ? MenuBarHeight() : 0;
}

void BuildMenuBar(QtWindow* window, std::span<const MenuEntry> entries) {
    window->menu.resize(entries.size());
    // open[d] is the pop-up that takes entries of depth d + 1; the bar takes depth 0.
    std::vector<QMenu*> open;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& source = entries[i];
        QtMenuEntry& entry = window->menu[i];
        entry.kind = source.kind;
        entry.depth = source.depth;
        entry.command = source.id;
        if (source.depth > open.size()) {
            continue;
        }
        open.resize(source.depth);
        QMenu* parent = source.depth == 0 ? nullptr : open[source.depth - 1u];
        switch (source.kind) {
            case MenuEntryKind::Popup:
                entry.menu = parent == nullptr ? window->menuBar->addMenu(TextFromProgram(source.text))
                                               : parent->addMenu(TextFromProgram(source.text));
                entry.action = entry.menu->menuAction();
                ConnectPopup(window, entry.menu, static_cast<int>(i));
                open.push_back(entry.menu);
                break;
            case MenuEntryKind::Item:
                entry.action = parent == nullptr ? window->menuBar->addAction(TextFromProgram(source.text))
                                                 : parent->addAction(TextFromProgram(source.text));
                ConnectMenuItem(window, static_cast<int>(i));
                break;
            case MenuEntryKind::Separator:
                entry.action =
                    parent == nullptr ? window->menuBar->addSeparator() : parent->addSeparator();
                break;
        }
    }
}

void QtBackend::SetMenuItemLook(BackendWindow* backendWindow, int entryIndex, const char* text, bool radioForm,
                                bool checked) {
    QtWindow& window = *AsQt(backendWindow);
    if (entryIndex < 0 || static_cast<std::size_t>(entryIndex) >= window.menu.size()) {
        return;
    }
    QtMenuEntry& entry = window.menu[static_cast<std::size_t>(entryIndex)];
    if (entry.kind != MenuEntryKind::Item || entry.action == nullptr) {
        return;
    }
    if (text != nullptr) {
        entry.action->setText(QString::fromUtf8(text));
    }
    if (radioForm) {
        // A group of its own gives the radio look without Qt unchecking
        // other items: the core decides every mark.
        if (entry.radioGroup == nullptr) {
            entry.radioGroup = new QActionGroup(window.top);
            entry.radioGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            entry.radioGroup->addAction(entry.action);
        }
        entry.action->setCheckable(true);
    } else {
        if (entry.radioGroup != nullptr) {
            entry.radioGroup->removeAction(entry.action);
            delete entry.radioGroup;
            entry.radioGroup = nullptr;
        }
        entry.action->setCheckable(checked);
    }
    entry.action->setChecked(checked);
    entry.radioForm = radioForm;
    entry.checked = checked;
}

QtWindow* FindMenuOwner(const QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    for (QtWindow* window : QtState().windows) {
        const QMenu* system = window->systemMenu;
        if (system != nullptr &&
            (system == object || (system->windowHandle() != nullptr && system->windowHandle() == object))) {
            return window;
        }
        for (const QtMenuEntry& entry : window->menu) {
            if (entry.menu != nullptr &&
                (entry.menu == object || (entry.menu->windowHandle() != nullptr && entry.menu->windowHandle() == object))) {
                return window;
            }
        }
    }
    return nullptr;
}

namespace {

// Hides the frame's pop-ups that are down but should not be, the deepest first.
void HidePopupsBut(QtWindow& window, const std::vector<QMenu*>& wanted) {
    for (auto it = window.menu.rbegin(); it != window.menu.rend(); ++it) {
        if (it->menu != nullptr && it->menu->isVisible() &&
            std::find(wanted.begin(), wanted.end(), it->menu) == wanted.end()) {
            it->menu->hide();
        }
    }
}

QAction* EntryAction(const QtWindow& window, int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= window.menu.size()) {
        return nullptr;
    }
    return window.menu[static_cast<std::size_t>(entry)].action;
}

QMenu* EntryMenu(const QtWindow& window, int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= window.menu.size()) {
        return nullptr;
    }
    return window.menu[static_cast<std::size_t>(entry)].menu;
}

}  // namespace

void QtBackend::ShowMenuTracking(BackendWindow* backendWindow, const MenuTrackingView& view) {
    QtWindow& window = *AsQt(backendWindow);
    if (window.menuBar == nullptr) {
        return;
    }
    QtBackendState& state = QtState();
    const bool wasShowing = state.showingMenus;
    state.showingMenus = true;
    std::vector<QMenu*> wanted;
    for (int entry : view.open) {
        if (QMenu* menu = EntryMenu(window, entry)) {
            wanted.push_back(menu);
        }
    }
    HidePopupsBut(window, wanted);
    window.menuBar->ShowMenuModeTitle(view.open.empty() ? EntryAction(window, view.title) : nullptr);
    if (!wanted.empty() && !wanted.front()->isVisible()) {
        window.top->activateWindow();
        window.menuBar->setActiveAction(EntryAction(window, view.open.front()));
    }
    for (std::size_t level = 0; level < wanted.size() && level < view.highlighted.size(); ++level) {
        QMenu* menu = wanted[level];
        QAction* highlight = EntryAction(window, view.highlighted[level]);
        const bool opensNext = level + 1 < wanted.size();
        if (menu->activeAction() != highlight || (opensNext && !wanted[level + 1]->isVisible())) {
            // Qt drops a submenu down as soon as its entry is highlighted;
            // the core decides whether it is down.
            menu->setActiveAction(highlight);
            if (!opensNext && highlight != nullptr && highlight->menu() != nullptr) {
                highlight->menu()->hide();
            }
        }
    }
    state.showingMenus = wasShowing;
}

namespace {

// The system menu's pop-up and what the mouse does in it, reported as the
// bar's are: an item chosen, an item pointed at, the pop-up closed by a
// click elsewhere.
QMenu* MakeSystemMenu(QtWindow* window) {
    LayerTopWidget* top = window->top;
    auto* menu = new QMenu(top);
    const auto report = [top](auto call) {
        const HWND handle = top->Handle();
        if (handle == nullptr || QtState().showingMenus) {
            return;
        }
        ReportInput([handle, call] { return call(handle); });
    };
    QObject::connect(menu, &QMenu::triggered, top, [report](QAction* action) {
        const UINT command = action->data().toUInt();
        report([command](HWND h) { return PlatformSystemMenuChosen(h, command); });
    });
    QObject::connect(menu, &QMenu::hovered, top, [report, window](QAction* action) {
        for (std::size_t i = 0; i < window->systemActions.size(); ++i) {
            if (window->systemActions[i] == action) {
                const int item = static_cast<int>(i);
                report([item](HWND h) {
                    PlatformSystemMenuHighlighted(h, item);
                    return true;
                });
                return;
            }
        }
    });
    QObject::connect(menu, &QMenu::aboutToHide, top, [report] {
        report([](HWND h) {
            PlatformSystemMenuClosed(h);
            return true;
        });
    });
    return menu;
}

}  // namespace

void QtBackend::ShowSystemMenu(BackendWindow* backendWindow, const SystemMenuView& view) {
    QtWindow& window = *AsQt(backendWindow);
    QtBackendState& state = QtState();
    const bool wasShowing = state.showingMenus;
    state.showingMenus = true;
    window.systemPlaceHighlighted = view.placeHighlighted;
    if (!view.open) {
        if (window.systemMenu != nullptr && window.systemMenu->isVisible()) {
            window.systemMenu->hide();
        }
        state.showingMenus = wasShowing;
        return;
    }
    if (window.systemMenu == nullptr) {
        window.systemMenu = MakeSystemMenu(&window);
    }
    QMenu* menu = window.systemMenu;
    if (!menu->isVisible()) {
        // Built afresh each time it drops: the items' states follow the
        // window's placement.
        menu->clear();
        window.systemActions.clear();
        for (const SystemMenuItemView& item : view.items) {
            QAction* action = nullptr;
            if (item.command == 0) {
                menu->addSeparator();
            } else {
                action = menu->addAction(TextFromProgram(item.text));
                action->setData(static_cast<uint>(item.command));
                action->setEnabled(item.enabled);
            }
            window.systemActions.push_back(action);
        }
        window.top->activateWindow();
        menu->popup(window.top->mapToGlobal(QPoint(0, 0)));
    }
    QAction* highlight = view.highlighted >= 0 && static_cast<std::size_t>(view.highlighted) < window.systemActions.size()
                             ? window.systemActions[static_cast<std::size_t>(view.highlighted)]
                             : nullptr;
    if (menu->activeAction() != highlight) {
        menu->setActiveAction(highlight);
    }
    state.showingMenus = wasShowing;
}

void LayerMenuBar::ShowMenuModeTitle(QAction* title) {
    if (menuModeTitle_ == title) {
        return;
    }
    menuModeTitle_ = title;
    update();
}

void LayerMenuBar::paintEvent(QPaintEvent* event) {
    QMenuBar::paintEvent(event);
    if (menuModeTitle_ == nullptr || !actions().contains(menuModeTitle_)) {
        return;
    }
    QStylePainter painter(this);
    QStyleOptionMenuItem option;
    initStyleOption(&option, menuModeTitle_);
    option.rect = actionGeometry(menuModeTitle_);
    option.state |= QStyle::State_Selected | QStyle::State_Sunken;
    painter.drawControl(QStyle::CE_MenuBarItem, option);
}

namespace {

// The frame whose client area is under a point of the screen, and the point
// in its units; null when none is.
GLClientWindow* ClientAreaAt(const QPointF& globalPosition, int* x, int* y) {
    for (QtWindow* window : QtState().windows) {
        GLClientWindow* gl = window->gl;
        if (gl == nullptr || gl->Handle() == nullptr || !gl->isExposed()) {
            continue;
        }
        const QPointF local = gl->mapFromGlobal(globalPosition);
        if (local.x() < 0 || local.y() < 0 || local.x() >= gl->width() || local.y() >= gl->height()) {
            continue;
        }
        *x = static_cast<int>(local.x());
        *y = static_cast<int>(local.y());
        return gl;
    }
    return nullptr;
}

bool OnAnOpenMenu(const QtWindow& owner, const QPointF& globalPosition) {
    if (owner.systemMenu != nullptr && owner.systemMenu->isVisible() &&
        owner.systemMenu->geometry().contains(globalPosition.toPoint())) {
        return true;
    }
    for (const QtMenuEntry& entry : owner.menu) {
        if (entry.menu != nullptr && entry.menu->isVisible() &&
            entry.menu->geometry().contains(globalPosition.toPoint())) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool PassClosingClick(const QObject* watched, const QMouseEvent& event) {
    QtBackendState& state = QtState();
    const bool press = event.type() == QEvent::MouseButtonPress;
    if (!press && state.closingClickWindow == nullptr) {
        return false;
    }
    QtWindow* owner = FindMenuOwner(watched);
    if (owner == nullptr) {
        return false;
    }
    const QPointF globalPosition = event.globalPosition();
    if (!press) {
        // The X server keeps sending the held button's motion and release
        // to the menu the press went to, though it is gone: they are the
        // drag's, in the client area's units.
        GLClientWindow* gl = state.closingClickWindow;
        const HWND handle = gl->Handle();
        const QPointF local = gl->mapFromGlobal(globalPosition);
        const int x = static_cast<int>(local.x());
        const int y = static_cast<int>(local.y());
        if (event.type() == QEvent::MouseButtonRelease) {
            state.closingClickWindow = nullptr;
            if (event.button() == Qt::LeftButton && handle != nullptr) {
                ReportInput([handle, x, y] { return PlatformMouseButton(handle, false, x, y); });
            }
        } else if (event.buttons().testFlag(Qt::LeftButton) && handle != nullptr) {
            ReportInput([handle, x, y] { return PlatformMouseMove(handle, x, y); });
        }
        return true;
    }
    if (OnAnOpenMenu(*owner, globalPosition)) {
        return false;  // a press on the menus themselves
    }
    int x = 0;
    int y = 0;
    GLClientWindow* gl = ClientAreaAt(globalPosition, &x, &y);
    if (gl == nullptr) {
        return false;
    }
    const HWND handle = gl->Handle();
    if (event.button() == Qt::LeftButton) {
        state.closingClickWindow = gl;
        ReportInput([handle, x, y] { return PlatformMouseButton(handle, true, x, y); });
    } else {
        ReportInput([handle] { return PlatformClientClicked(handle); });
    }
    return true;
}
