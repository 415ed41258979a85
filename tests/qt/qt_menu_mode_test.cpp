// The keyboard paths through the viewer's menu bar and through the tile
// selector's controls on the Qt backend, read from the widgets a person
// sees: the title the bar highlights, the menus Qt shows and the item each
// highlights, the control that shows the focus, the command the window got
// and the keys that reached it. A process of its own: it registers the
// viewer's menu and the selector's template.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "tests/qt/qt_test_session.h"
#include "tests/support/menu_key_paths.h"

namespace {

const ResourceModule ViewerMenuModule = {{}, {&MorvatMenu, 1}, {}, {}, {}};
const ResourceModule SelectorModule = {{}, {}, {}, {&MorvatDialogs[1], 1}, {}};

HWND CreateMenuFrame() {
    static HINSTANCE menus = nullptr;
    if (menus == nullptr) {
        menus = RegisterResourceModule(&ViewerMenuModule);
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            ReceivedMessages().push_back({window, message, wParam, lParam});
            return DefWindowProcA(window, message, wParam, lParam);
        };
        windowClass.hInstance = menus;
        windowClass.lpszMenuName = MAKEINTRESOURCEA(MainMenu);
        windowClass.lpszClassName = "QtMenuWalkFrame";
        if (RegisterClassExA(&windowClass) == 0) return nullptr;
    }
    return CreateWindowExA(0, "QtMenuWalkFrame", "menu walk", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           400, 300, nullptr, nullptr, menus, nullptr);
}

Qt::Key QtKeyOf(WORD vk) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<Qt::Key>(Qt::Key_A + (vk - 'A'));
    if (vk >= '0' && vk <= '9') return static_cast<Qt::Key>(Qt::Key_0 + (vk - '0'));
    switch (vk) {
        case VK_LEFT: return Qt::Key_Left;
        case VK_RIGHT: return Qt::Key_Right;
        case VK_UP: return Qt::Key_Up;
        case VK_DOWN: return Qt::Key_Down;
        case VK_RETURN: return Qt::Key_Return;
        case VK_ESCAPE: return Qt::Key_Escape;
        case VK_F10: return Qt::Key_F10;
        case VK_SPACE: return Qt::Key_Space;
        case VK_TAB: return Qt::Key_Tab;  // Shift+Tab: Type sends Qt's Backtab
        case VK_MENU: return Qt::Key_Alt;
        default: return Qt::Key_unknown;
    }
}

// What the bar and its menus show.
struct Shown {
    std::string title;
    std::string open;  // the menus down, outermost first, joined by " > "
    std::string highlighted;
};

Shown ReadBar(HWND frame) {
    Shown shown;
    auto* bar = TopWidgetOf(frame)->findChild<LayerMenuBar*>();
    if (bar == nullptr) return shown;
    // The system menu: its pop-up as Qt shows it, its place as the backend
    // keeps it (the window manager draws the window's icon).
    if (const QtWindow* window = FindLayerWindow(TopWidgetOf(frame)); window != nullptr && window->systemPlaceHighlighted) {
        shown.title = SystemMenuTitle;
        if (window->systemMenu != nullptr && window->systemMenu->isVisible()) {
            shown.open = SystemMenuTitle;
            if (QAction* highlighted = window->systemMenu->activeAction()) shown.highlighted = highlighted->text().toStdString();
        }
        return shown;
    }
    if (bar->MenuModeTitle() != nullptr) shown.title = bar->MenuModeTitle()->text().toStdString();
    QMenu* menu = nullptr;
    for (QAction* title : bar->actions()) {
        if (title->menu() != nullptr && title->menu()->isVisible()) {
            shown.title = title->text().toStdString();
            menu = title->menu();
        }
    }
    while (menu != nullptr) {
        shown.open += (shown.open.empty() ? "" : " > ") + menu->title().toStdString();
        QAction* highlighted = menu->activeAction();
        if (highlighted != nullptr && highlighted->menu() != nullptr && highlighted->menu()->isVisible()) {
            menu = highlighted->menu();
            continue;
        }
        if (highlighted != nullptr) shown.highlighted = highlighted->text().toStdString();
        menu = nullptr;
    }
    return shown;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " > ") + text;
    return joined;
}

std::vector<UINT> Commands(HWND frame) {
    std::vector<UINT> commands;
    for (const Received& r : ReceivedMessages())
        if (r.window == frame && r.message == WM_COMMAND) commands.push_back(LOWORD(r.wParam));
    return commands;
}

// A key as the person types it: to the menu that has the keyboard while one
// is down, else to the active window.
void Type(HWND frame, const KeyStroke& key, HWND dialog = nullptr) {
    if (key.vk == 0) {
        // A click on the bar's title of that text.
        auto* bar = TopWidgetOf(frame)->findChild<LayerMenuBar*>();
        for (QAction* title : bar->actions())
            if (title->text().toStdString() == key.text)
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
        PumpQueued(frame);
        return;
    }
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target == nullptr) target = TopWidgetOf(dialog != nullptr ? dialog : frame);
    Qt::KeyboardModifiers modifiers = (key.modifiers & keys::Alt) != 0 ? Qt::AltModifier : Qt::NoModifier;
    if ((key.modifiers & 1) != 0) modifiers |= Qt::ShiftModifier;  // InputShift
    // Shift+Tab arrives from the X server as Qt's Backtab, with no text.
    const bool backtab = key.vk == VK_TAB && (modifiers & Qt::ShiftModifier) != 0;
    const Qt::Key qtKey = backtab ? Qt::Key_Backtab : QtKeyOf(key.vk);
    const QString text = backtab ? QString() : QString::fromStdString(key.text);
    QTest::sendKeyEvent(QTest::Press, target, qtKey, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, qtKey, text, modifiers);
    PumpQueued(frame, dialog);
}

TEST(QtMenuMode, KeyPathsEndAsOnWin32) {
    START_QT_OR_SKIP();
    for (const MenuKeyPath& path : MenuKeyPaths()) {
        SCOPED_TRACE(path.name);
        ReceivedMessages().clear();
        const HWND frame = CreateMenuFrame();
        ASSERT_NE(frame, nullptr);
        ShowWindow(frame, SW_SHOWNORMAL);
        SetFocus(frame);
        ASSERT_TRUE(QTest::qWaitForWindowActive(TopWidgetOf(frame)));
        for (const KeyStroke& key : path.keys) Type(frame, key);
        // A chosen item's command was posted behind the last key's messages.
        PumpQueued(frame);
        const Shown shown = ReadBar(frame);
        EXPECT_EQ(shown.title, path.title);
        EXPECT_EQ(shown.open, Joined(path.open));
        EXPECT_EQ(shown.highlighted, path.highlighted);
        EXPECT_EQ(Commands(frame), path.command == 0 ? std::vector<UINT>{} : std::vector<UINT>{path.command});
        EXPECT_EQ(CountReceived(frame, WM_KEYDOWN), path.windowKeyDowns);
        std::vector<WPARAM> systemCommands;
        for (const Received& r : ReceivedMessages())
            if (r.window == frame && r.message == WM_SYSCOMMAND && (r.wParam & 0xFFF0) != SC_KEYMENU)
                systemCommands.push_back(r.wParam & 0xFFF0);
        EXPECT_EQ(systemCommands, path.systemCommands);
        const QWidget* top = TopWidgetOf(frame);
        const Placed placed = top->isMinimized() ? Placed::Minimized : top->isMaximized() ? Placed::Maximized : Placed::Normal;
        EXPECT_EQ(placed, path.placed);
        DestroyWindow(frame);
    }
}

// Menu mode shows its title highlighted though no menu is down: the bar
// draws it, and the picture of the title differs from the idle bar's.
TEST(QtMenuMode, MenuModeHighlightsTheTitleOnTheScreen) {
    START_QT_OR_SKIP();
    const HWND frame = CreateMenuFrame();
    ASSERT_NE(frame, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    SetFocus(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(TopWidgetOf(frame)));
    auto* bar = TopWidgetOf(frame)->findChild<LayerMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QRect first = bar->actionGeometry(bar->actions().front());
    const QImage idle = bar->grab(first).toImage();
    Type(frame, keys::Plain(VK_F10));
    ASSERT_EQ(ReadBar(frame).title, "ﾌｧｲﾙ(&F)");
    const QImage highlighted = bar->grab(first).toImage();
    EXPECT_NE(idle, highlighted);
    Type(frame, keys::Plain(VK_F10));
    EXPECT_EQ(bar->grab(first).toImage(), idle) << "leaving menu mode takes the highlight away";
    DestroyWindow(frame);
}

// The tile selector's controls: the widget that shows the focus at the end of
// each path, and the commands the dialog procedure got.
std::vector<int>& SelectorCommands() {
    static std::vector<int> commands;
    return commands;
}

INT_PTR CALLBACK SelectorProc(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND) SelectorCommands().push_back(LOWORD(wParam));
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// The control whose widget Qt shows with the focus, or null.
HWND FocusShown(HWND dialog) {
    const QtWindow* window = FindLayerWindow(TopWidgetOf(dialog));
    const QWidget* focus = TopWidgetOf(dialog)->focusWidget();
    if (window == nullptr || focus == nullptr) return nullptr;
    if (!focus->hasFocus()) return nullptr;  // its window is not the active one: no frame drawn
    for (const QtControl& control : window->controls)
        if (control.widget == focus) return control.handle;
    return nullptr;
}

TEST(QtMenuMode, SelectorKeyPathsEndAsOnWin32) {
    START_QT_OR_SKIP();
    const HINSTANCE selectorModule = RegisterResourceModule(&SelectorModule);
    ASSERT_NE(selectorModule, nullptr);
    const HWND frame = CreateMenuFrame();
    ASSERT_NE(frame, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    SetFocus(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(TopWidgetOf(frame)));
    for (const DialogKeyPath& path : SelectorKeyPaths()) {
        SCOPED_TRACE(path.name);
        const HWND selector =
            CreateDialogParamA(selectorModule, MAKEINTRESOURCEA(TileSelectorDialog), frame, SelectorProc, 0);
        ASSERT_NE(selector, nullptr);
        ShowWindow(selector, SW_SHOW);
        SetFocus(GetDlgItem(selector, IDOK));
        // The person waits for the selector to show the focus on OK.
        const HWND ok = GetDlgItem(selector, IDOK);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            PumpQueued(selector, selector);
            return FocusShown(selector) == ok;
        })) << "the focus shown on "
            << FocusShown(selector);
        SelectorCommands().clear();
        for (const KeyStroke& key : path.keys) Type(frame, key, selector);
        if (path.focusCaption == nullptr) {
            EXPECT_EQ(FocusShown(selector), GetDlgItem(selector, path.focus));
            EXPECT_EQ(GetFocus(), GetDlgItem(selector, path.focus));
        } else {
            // A group box: the widget with the focus is the one of that caption.
            const auto* box = dynamic_cast<const QGroupBox*>(TopWidgetOf(selector)->focusWidget());
            EXPECT_EQ(FocusShown(selector), GetFocus());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->title().toStdString(), path.focusCaption);
        }
        EXPECT_EQ(SelectorCommands(), path.commands);
        DestroyWindow(selector);
        // The frame is active again before the next selector opens, as the
        // person sees it before going on.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            PumpQueued(frame);
            return QApplication::activeWindow() == TopWidgetOf(frame) && GetFocus() == frame;
        }));
    }
    DestroyWindow(frame);
}

}  // namespace
