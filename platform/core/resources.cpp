// Resource modules and what is loaded from them: strings, icons, cursors,
// and the look-up of menus and dialog templates by id.
#include <cstring>

#include "platform/core/internal.h"
#include "platform/platform.h"

namespace core {

namespace {
// The system's own icons (IDI_APPLICATION .. IDI_INFORMATION) share the
// range of the system cursors.
constexpr WORD FirstStockIcon = 32512;
constexpr WORD LastStockIcon = 32517;

// Only integer ids pass; a name given as a string makes every lookup below find nothing. The id is
// the low word of the pointer value.
bool IdOf(LPCSTR name, UINT* id) {
    if (name == nullptr || !IS_INTRESOURCE(name)) return false;
    *id = LOWORD(reinterpret_cast<std::uintptr_t>(name));
    return true;
}
}  // namespace

// Modules are keyed by the handle value RegisterResourceModule gave out; a null or unregistered
// instance finds nothing.
const ResourceModule* FindModule(HINSTANCE instance) {
    if (instance == nullptr) return nullptr;
    auto found = Core().modules.find(HandleValue(instance));
    return found == Core().modules.end() ? nullptr : found->second;
}

// A stock icon is entered with a null resource, so its handle yields null here, just as an unknown
// handle does.
const IconResource* FindIconResource(HICON icon) {
    if (icon == nullptr) return nullptr;
    auto found = Core().icons.find(HandleValue(icon));
    return found == Core().icons.end() ? nullptr : found->second;
}

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name) {
    const ResourceModule* module = FindModule(instance);
    UINT id = 0;
    if (module == nullptr || !IdOf(name, &id)) return nullptr;
    // The first dialog with the id wins when a module repeats it.
    for (const DialogTemplate& dialog : module->dialogs)
        if (dialog.id == id) return &dialog;
    return nullptr;
}

const MenuResource* FindMenuResource(HINSTANCE instance, UINT id) {
    const ResourceModule* module = FindModule(instance);
    if (module == nullptr) return nullptr;
    for (const MenuResource& menu : module->menus)
        if (menu.id == id) return &menu;
    return nullptr;
}

}  // namespace core

HINSTANCE RegisterResourceModule(const ResourceModule* module) {
    using namespace core;
    if (!Started() || module == nullptr) return nullptr;
    // Registering the same module again returns the handle it already has instead of making a
    // second entry.
    for (const auto& entry : Core().modules)
        if (entry.second == module) return MakeHandle<HINSTANCE>(entry.first);
    std::uintptr_t handle = NewHandleValue();
    Core().modules.emplace(handle, module);
    return MakeHandle<HINSTANCE>(handle);
}

std::vector<const MenuResource*> PlatformRegisteredMenus() {
    std::vector<const MenuResource*> menus;
    if (!core::Started()) return menus;
    // Handles are numbered in the order given out: the map's order is the
    // order of registration.
    for (const auto& entry : core::Core().modules)
        for (const MenuResource& menu : entry.second->menus) menus.push_back(&menu);
    return menus;
}

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize) {
    const ResourceModule* module = core::FindModule(instance);
    if (module == nullptr || buffer == nullptr || bufferSize <= 0) return 0;
    // A matching entry with null text is skipped and the search goes on; when nothing matches, the
    // buffer is left empty and 0 is returned.
    for (const StringResource& string : module->strings) {
        if (string.id == id && string.text != nullptr) return core::CopyText(string.text, buffer, bufferSize);
    }
    buffer[0] = '\0';
    return 0;
}

HICON LoadIconA(HINSTANCE instance, LPCSTR iconName) {
    using namespace core;
    UINT id = 0;
    if (!Started() || !IdOf(iconName, &id)) return nullptr;
    State& state = Core();
    // A null instance asks for a stock icon. Each stock id gets one handle on its first load,
    // which later loads return, and the handle is also entered in the icon map with no resource.
    if (instance == nullptr) {
        if (id < FirstStockIcon || id > LastStockIcon) return nullptr;
        WORD stock = static_cast<WORD>(id);
        auto found = state.stockIcons.find(stock);
        if (found != state.stockIcons.end()) return found->second;
        HICON handle = MakeHandle<HICON>(NewHandleValue());
        state.stockIcons.emplace(stock, handle);
        state.icons.emplace(HandleValue(handle), nullptr);
        return handle;
    }
    const ResourceModule* module = FindModule(instance);
    if (module == nullptr) return nullptr;
    for (const IconResource& icon : module->icons) {
        if (icon.id != id) continue;
        // The same icon resource always comes back under the same handle, found by scanning the
        // handles already given out.
        for (const auto& entry : state.icons)
            if (entry.second == &icon) return MakeHandle<HICON>(entry.first);
        std::uintptr_t handle = NewHandleValue();
        state.icons.emplace(handle, &icon);
        return MakeHandle<HICON>(handle);
    }
    return nullptr;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR cursorName) {
    // Only the system's arrow is served, matched by comparing the pointer with IDC_ARROW; every
    // call returns the one stored handle.
    if (!core::Started() || instance != nullptr || cursorName != IDC_ARROW) return nullptr;
    return core::Core().arrowCursor;
}
