// Menu bars and the system menu as page elements: the items' looks, the
// walk through the menus shown as the core decides it, and what the mouse
// does there reported back (titles and items clicked or pointed at, a click
// elsewhere closing them). Also the window measures the core asks for.
#include <emscripten/emscripten.h>

#include <cmath>
#include <vector>

#include "platform/web/web_platform.h"

namespace {

// The bar's height in CSS pixels: a line of the 12-pixel menu font and its margins.
constexpr int MenuBarCssPixels = 19;

}  // namespace

int WebMenuBarHeight() { return static_cast<int>(std::lround(MenuBarCssPixels * WebState().pixelRatio)); }

int WebBackend::SystemMetric(int index) {
    // Windows in the page have no border to size them by; the caption and
    // the bar are the only parts outside the client area.
    switch (index) {
        case SM_CYCAPTION: return WebCaptionHeight();
        case SM_CYMENU: return WebMenuBarHeight();
        default: return 0;
    }
}

void WebBackend::SetMenuItemLook(BackendWindow* backendWindow, int entryIndex, const char* text, bool radioForm,
                                 bool checked) {
    morvat_page_set_menu_item_look(AsWeb(backendWindow)->number, entryIndex, text, radioForm ? 1 : 0, checked ? 1 : 0);
}

void WebBackend::ShowMenuTracking(BackendWindow* backendWindow, const MenuTrackingView& view) {
    WebWindow& window = *AsWeb(backendWindow);
    window.openPopup = view.open.empty() ? -1 : view.open.front();
    morvat_page_show_menus(window.number, view.title, view.open.data(), static_cast<int>(view.open.size()),
                           view.highlighted.data(), static_cast<int>(view.highlighted.size()));
}

void WebBackend::ShowSystemMenu(BackendWindow* backendWindow, const SystemMenuView& view) {
    WebWindow& window = *AsWeb(backendWindow);
    window.systemMenuOpen = view.open;
    morvat_page_begin_system_menu(window.number, view.placeHighlighted ? 1 : 0, view.open ? 1 : 0);
    for (std::size_t i = 0; i < view.items.size(); ++i) {
        const SystemMenuItemView& item = view.items[i];
        const int index = static_cast<int>(i);
        morvat_page_add_system_item(window.number, index, static_cast<int>(item.command), item.text,
                                    item.enabled ? 1 : 0, index == view.highlighted ? 1 : 0);
    }
    morvat_page_end_system_menu(window.number);
}

// ---- What the mouse did, reported by the page ----------------------------------
// Each takes the window's number; a window gone since is passed over.

namespace {

template <typename Report>
void ReportFor(int number, Report report) {
    const WebWindow* window = FindWebWindow(number);
    if (window == nullptr) {
        return;
    }
    const HWND handle = window->handle;
    ReportInput([handle, report] { report(handle); });
}

}  // namespace

extern "C" {

// A click on a bar title: its pop-up drops, or goes up when it was down.
EMSCRIPTEN_KEEPALIVE void web_menu_title_clicked(int number, int entry) {
    const WebWindow* window = FindWebWindow(number);
    if (window != nullptr && window->openPopup == entry) {
        ReportFor(number, [entry](HWND handle) { PlatformMenuClosed(handle, entry); });
        return;
    }
    ReportFor(number, [entry](HWND handle) { PlatformMenuOpened(handle, entry); });
}

// The pointer on a bar title while menus are down opens its pop-up.
EMSCRIPTEN_KEEPALIVE void web_menu_title_entered(int number, int entry) {
    const WebWindow* window = FindWebWindow(number);
    if (window == nullptr || window->openPopup < 0 || window->openPopup == entry) {
        return;
    }
    ReportFor(number, [entry](HWND handle) { PlatformMenuOpened(handle, entry); });
}

// The pointer on an entry of an open pop-up; a nested pop-up's entry opens it.
EMSCRIPTEN_KEEPALIVE void web_menu_entry_entered(int number, int entry, int submenu) {
    ReportFor(number, [entry, submenu](HWND handle) {
        PlatformMenuHighlighted(handle, entry);
        if (submenu != 0) {
            PlatformMenuOpened(handle, entry);
        }
    });
}

EMSCRIPTEN_KEEPALIVE void web_menu_item_chosen(int number, int command) {
    ReportFor(number, [command](HWND handle) { PlatformMenuItemChosen(handle, static_cast<UINT>(command)); });
}

EMSCRIPTEN_KEEPALIVE void web_system_item_entered(int number, int index) {
    ReportFor(number, [index](HWND handle) { PlatformSystemMenuHighlighted(handle, index); });
}

EMSCRIPTEN_KEEPALIVE void web_system_item_chosen(int number, int command) {
    ReportFor(number, [command](HWND handle) { PlatformSystemMenuChosen(handle, static_cast<UINT>(command)); });
}

// A press anywhere in the page but the menus and the client areas while a
// window's menus are down: they go up without a choice.
EMSCRIPTEN_KEEPALIVE void web_menus_dismissed() {
    std::vector<HWND> systemMenus;
    std::vector<std::pair<HWND, int>> popups;
    for (const WebWindow* window : WebState().windows) {
        if (window->systemMenuOpen) {
            systemMenus.push_back(window->handle);
        }
        if (window->openPopup >= 0) {
            popups.emplace_back(window->handle, window->openPopup);
        }
    }
    if (systemMenus.empty() && popups.empty()) {
        return;
    }
    ReportInput([&] {
        for (const HWND handle : systemMenus) {
            PlatformSystemMenuClosed(handle);
        }
        for (const auto& [handle, entry] : popups) {
            PlatformMenuClosed(handle, entry);
        }
    });
}

}  // extern "C"
