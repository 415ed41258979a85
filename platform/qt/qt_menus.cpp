// A frame's menu bar: built from the core's flat list, items reported when
// chosen, their look as the core decides it, pop-ups opened by mnemonic, and
// the bar's height.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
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

// A bar pop-up closing, chosen from or not, leaves the bar idle; the core
// must hear it, or the same Alt+mnemonic would never open it again.
void ConnectMenuClosed(QtWindow* window, QMenu* menu) {
    LayerTopWidget* top = window->top;
    QObject::connect(menu, &QMenu::aboutToHide, top, [top] {
        const HWND handle = top->Handle();
        if (handle == nullptr) {
            return;
        }
        ReportInput([handle] {
            PlatformMenuClosed(handle);
            return true;
        });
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
                if (parent == nullptr) ConnectMenuClosed(window, entry.menu);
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

void QtBackend::OpenMenuPopup(BackendWindow* backendWindow, int entryIndex) {
    QtWindow& window = *AsQt(backendWindow);
    if (window.menuBar == nullptr || entryIndex < 0 ||
        static_cast<std::size_t>(entryIndex) >= window.menu.size()) {
        return;
    }
    // The bar's pop-up that holds the entry: the nearest depth-0 entry at or before it.
    int barEntry = entryIndex;
    while (barEntry > 0 && window.menu[static_cast<std::size_t>(barEntry)].depth > 0) {
        --barEntry;
    }
    const QtMenuEntry& head = window.menu[static_cast<std::size_t>(barEntry)];
    if (head.kind != MenuEntryKind::Popup || head.action == nullptr) {
        return;
    }
    window.top->activateWindow();
    window.menuBar->setActiveAction(head.action);
    if (barEntry == entryIndex) {
        return;
    }
    // A deeper entry: highlight it in the pop-up that holds it.
    const QtMenuEntry& target = window.menu[static_cast<std::size_t>(entryIndex)];
    for (int i = entryIndex - 1; i >= barEntry; --i) {
        const QtMenuEntry& candidate = window.menu[static_cast<std::size_t>(i)];
        if (candidate.depth == target.depth - 1 && candidate.kind == MenuEntryKind::Popup) {
            if (candidate.menu != nullptr && target.action != nullptr) {
                candidate.menu->setActiveAction(target.action);
            }
            return;
        }
    }
}
