// Keys and the mouse: Qt's key events of the layer's windows and their menus,
// taken before Qt's own handling (Tab, Enter, Esc, mnemonics, menu keys) can
// run and turned into the virtual-key codes the layer's programs see, and
// the mouse in a frame's client area; both handed to the core.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <Qt>
#include <cmath>
#include <iterator>

#include "platform/qt/qt_conversions.h"
#include "platform/qt/qt_platform.h"

namespace {

struct KeyRow {
    int qtKey;
    WORD vk;
};

// Keys whose code does not follow from a range. The shifted digit-row symbols
// are those of a US layout: Qt reports the symbol, the program wants the key.
// clang-format off
const KeyRow FixedKeys[] = {
    // qtKey               vk
    {Qt::Key_Backspace,    VK_BACK},
    {Qt::Key_Tab,          VK_TAB},
    {Qt::Key_Backtab,      VK_TAB},      // Shift+Tab
    {Qt::Key_Return,       VK_RETURN},
    {Qt::Key_Enter,        VK_RETURN},   // the keypad's Enter
    {Qt::Key_Shift,        VK_SHIFT},
    {Qt::Key_Control,      VK_CONTROL},
    {Qt::Key_Alt,          VK_MENU},
    {Qt::Key_Escape,       VK_ESCAPE},
    {Qt::Key_Space,        VK_SPACE},
    {Qt::Key_PageUp,       VK_PRIOR},
    {Qt::Key_PageDown,     VK_NEXT},
    {Qt::Key_End,          VK_END},
    {Qt::Key_Home,         VK_HOME},
    {Qt::Key_Left,         VK_LEFT},
    {Qt::Key_Up,           VK_UP},
    {Qt::Key_Right,        VK_RIGHT},
    {Qt::Key_Down,         VK_DOWN},
    {Qt::Key_Insert,       VK_INSERT},
    {Qt::Key_Delete,       VK_DELETE},
    {Qt::Key_Slash,        VK_OEM_2},
    {Qt::Key_Question,     VK_OEM_2},
    {Qt::Key_ParenRight,   '0'},
    {Qt::Key_Exclam,       '1'},
    {Qt::Key_At,           '2'},
    {Qt::Key_NumberSign,   '3'},
    {Qt::Key_Dollar,       '4'},
    {Qt::Key_Percent,      '5'},
    {Qt::Key_AsciiCircum,  '6'},
    {Qt::Key_Ampersand,    '7'},
    {Qt::Key_Asterisk,     '8'},
    {Qt::Key_ParenLeft,    '9'},
};
// clang-format on

// The keypad's operator keys have codes of their own, apart from the main
// row's '/' and '8'.
// clang-format off
const KeyRow KeypadOperatorKeys[] = {
    // qtKey               vk
    {Qt::Key_Asterisk,     0x6A},  // multiply
    {Qt::Key_Plus,         0x6B},  // add
    {Qt::Key_Minus,        0x6D},  // subtract
    {Qt::Key_Period,       0x6E},  // decimal point
    {Qt::Key_Comma,        0x6E},  // decimal point on layouts that use a comma
    {Qt::Key_Slash,        0x6F},  // divide
};
// clang-format on

WORD FindKey(const KeyRow* first, const KeyRow* last, int qtKey) {
    for (const KeyRow* row = first; row != last; ++row) {
        if (row->qtKey == qtKey) {
            return row->vk;
        }
    }
    return 0;
}

// The core's modifier bits (InputShift, InputControl, InputAlt) for Qt's.
unsigned InputModifiersFromQt(Qt::KeyboardModifiers modifiers) {
    unsigned bits = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        bits |= InputShift;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        bits |= InputControl;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        bits |= InputAlt;
    }
    return bits;
}

}  // namespace

WORD VirtualKeyFromQtKey(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        return static_cast<WORD>(keypad ? VK_NUMPAD0 + digit : '0' + digit);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return static_cast<WORD>('A' + (qtKey - Qt::Key_A));
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return static_cast<WORD>(VK_F1 + (qtKey - Qt::Key_F1));
    }
    if (keypad) {
        const WORD op = FindKey(std::begin(KeypadOperatorKeys), std::end(KeypadOperatorKeys), qtKey);
        if (op != 0) {
            return op;
        }
    }
    return FindKey(std::begin(FixedKeys), std::end(FixedKeys), qtKey);
}

bool KeyInputFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose) {
        // A window the core wants active may be on the screen only now.
        if (QtWindow* window = FindLayerWindow(watched)) {
            ActivateIfWanted(*window);
        }
        return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
        // The click that closes a menu still reaches the window under it.
        return PassClosingClick(watched, *static_cast<const QMouseEvent*>(event));
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return false;
    }
    // The keys of the layer's windows, and of their menus while one is down
    // (the menu has the keyboard then): the core walks the menus.
    if (FindLayerWindow(watched) == nullptr && FindMenuOwner(watched) == nullptr) {
        return false;
    }
    // Accepting the override keeps Qt's shortcuts (button and menu
    // mnemonics) from acting on the key: the core decides what it does.
    event->accept();
    if (type == QEvent::ShortcutOverride) {
        return true;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool down = type == QEvent::KeyPress;
    // A held key gives repeated downs and one up at the end.
    if (!down && key->isAutoRepeat()) {
        return true;
    }
    const WORD vk = VirtualKeyFromQtKey(key->key(), key->modifiers().testFlag(Qt::KeypadModifier));
    unsigned modifiers = InputModifiersFromQt(key->modifiers());
    // The Alt key itself goes down and up as a system key.
    if (key->key() == Qt::Key_Alt) {
        modifiers |= InputAlt;
    }
    const QByteArray text = key->text().toUtf8();
    if (vk == 0 && text.isEmpty()) {
        return true;
    }
    const bool autoRepeat = key->isAutoRepeat();
    ReportInput([&] { PlatformKey(vk, down, text.constData(), modifiers, autoRepeat); });
    return true;
}

// The mouse in a frame's client area. Positions go to the core in the same
// units as the client size (Qt's device-independent pixels). While the left button is down the X
// server keeps sending the pointer to the window it went down in (its
// implicit grab), outside it too, which is what the core's capture needs;
// motion without the button is of no use to the program and not reported.
namespace {

int Units(qreal position) { return static_cast<int>(std::lround(position)); }

}  // namespace

void GLClientWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (handle_ == nullptr) {
        return;
    }
    const HWND handle = handle_;
    if (event->button() != Qt::LeftButton) {
        // Any other button only clicks: the window takes the keyboard.
        ReportInput([handle] { PlatformClientClicked(handle); });
        return;
    }
    const int x = Units(event->position().x());
    const int y = Units(event->position().y());
    ReportInput([handle, x, y] { PlatformMouseButton(handle, true, x, y); });
}

void GLClientWindow::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (handle_ == nullptr || !event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    const HWND handle = handle_;
    const int x = Units(event->position().x());
    const int y = Units(event->position().y());
    ReportInput([handle, x, y] { PlatformMouseMove(handle, x, y); });
}

void GLClientWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (handle_ == nullptr || event->button() != Qt::LeftButton) {
        return;
    }
    const HWND handle = handle_;
    const int x = Units(event->position().x());
    const int y = Units(event->position().y());
    ReportInput([handle, x, y] { PlatformMouseButton(handle, false, x, y); });
}

void GLClientWindow::wheelEvent(QWheelEvent* event) {
    event->accept();
    // Qt's angle delta has the program's unit: 120 a notch, less for the
    // fine steps of high-resolution wheels, positive away from the person.
    const int delta = event->angleDelta().y();
    if (handle_ == nullptr || delta == 0) {
        return;
    }
    const HWND handle = handle_;
    const int screenX = Units(event->globalPosition().x());
    const int screenY = Units(event->globalPosition().y());
    ReportInput([handle, delta, screenX, screenY] { PlatformMouseWheel(handle, delta, screenX, screenY); });
}
