// Dialogs: the controls of a template at fixed pixel positions, their texts
// and check marks as the core sets them, and the installed fonts standing in
// for the templates' fonts, with the dialog base units measured from them.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/qt/qt_conversions.h"
#include "platform/qt/qt_platform.h"

namespace {

// A side in pixels at 96 dots per inch; ScreenExtent turns it into device pixels on the widget's
// screen, so at a scale of 2 a static icon is 64 x 64.
constexpr int IconSize = 32;  // at 96 dots per inch

// The connection's context object is top, so Qt drops it when the top widget is deleted. A click
// that arrives after top's handle has become null is dropped, so no report names a control of a
// window without a handle.
void ReportClicks(QAbstractButton* button, LayerTopWidget* top, HWND control) {
    QObject::connect(button, &QAbstractButton::clicked, top, [top, control] {
        if (top->Handle() == nullptr) {
            return;
        }
        ReportInput([control] { return PlatformControlClicked(control); });
    });
}

// Plain-text format keeps Qt from taking a text with markup-like characters for rich text. Any
// SS_TYPEMASK kind but SS_CENTER aligns left. Without SS_CENTERIMAGE the text starts at the top
// and wraps.
QLabel* MakeStaticText(const ControlDescription& control, QWidget* parent) {
    auto* label = new QLabel(StaticTextForDisplay(control.text, control.style), parent);
    label->setTextFormat(Qt::PlainText);
    const DWORD kind = control.style & SS_TYPEMASK;
    Qt::Alignment alignment = kind == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    if ((control.style & SS_CENTERIMAGE) != 0) {
        alignment |= Qt::AlignVCenter;
    } else {
        alignment |= Qt::AlignTop;
        label->setWordWrap(true);
    }
    label->setAlignment(alignment);
    // SS_SUNKEN gives a sunken panel frame one pixel wide.
    if ((control.style & SS_SUNKEN) != 0) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    return label;
}

// Every widget is parented to top, so Qt deletes it with the dialog; a kind the switch does not
// name gets an empty QWidget, so every control still has a widget to place. Auto-default is turned
// off so that only the template's default button is the default one, wherever the focus goes.
QWidget* MakeControl(const ControlDescription& control, LayerTopWidget* top) {
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new LayerPushButton(TextFromProgram(control.text), top);
            button->setAutoDefault(false);
            button->setDefault(control.kind == ControlKind::DefaultPushButton);
            ReportClicks(button, top, control.handle);
            return button;
        }
        case ControlKind::CheckBox: {
            auto* box = new LayerCheckBox(TextFromProgram(control.text), top);
            box->setChecked(control.checked);
            ReportClicks(box, top, control.handle);
            return box;
        }
        case ControlKind::GroupBox:
            return new LayerGroupBox(TextFromProgram(control.text), top);
        case ControlKind::StaticText:
            return MakeStaticText(control, top);
        case ControlKind::StaticIcon: {
            auto* label = new QLabel(top);
            if (control.icon != nullptr) {
                // The nearest image, stretched to the icon's size on this screen as
                // Windows stretches an icon it has no image of that size for.
                const int side = ScreenExtent(IconSize, top);
                // For a group with 16 and 48 pixel images on a 32-pixel screen, both are 16 away,
                // the larger wins on the tie, and the 48 image is shrunk to 32 x 32.
                label->setPixmap(PixmapNearestSize(*control.icon, side).scaled(side, side));
            }
            return label;
        }
    }
    return new QWidget(top);
}

// The template's x and y are relative to this point. The GL child's native window is asked first,
// then the top widget's; mapToGlobal serves a top widget that has no native window yet.
QPoint ClientOrigin(const QtWindow* owner) {
    if (owner == nullptr) {
        return {0, 0};
    }
    // Where the window manager put the owner, which a new owner may not have
    // told Qt yet.
    if (owner->gl != nullptr && owner->gl->handle() != nullptr) {
        return ScreenPositionOf(owner->gl);
    }
    if (owner->top->windowHandle() != nullptr) {
        return ScreenPositionOf(owner->top->windowHandle());
    }
    return owner->top->mapToGlobal(QPoint(0, 0));
}

}  // namespace

// Nothing here shows the dialog, so it stays hidden until shown. CustomizeWindowHint with only the
// title hint gives a title bar without Qt's default buttons; a close button is added only for
// WS_SYSMENU.
QtWindow* CreateDialogWindow(const WindowDescription& description, const QtWindow* owner) {
    auto* window = new QtWindow;
    window->handle = description.handle;
    window->kind = WindowKind::Dialog;

    auto* top = new LayerTopWidget(description.handle);
    window->top = top;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if ((description.style & WS_SYSMENU) != 0) {
        flags |= Qt::WindowCloseButtonHint;
    }
    top->setWindowFlags(flags);
    top->setWindowTitle(TextFromProgram(description.title));
    if (description.icon != nullptr) {
        top->setWindowIcon(QIconFromResource(*description.icon));
    }
    if (description.fontName != nullptr) {
        top->setFont(TemplateFont(description.fontName, description.fontPointSize));
    }

    // controls holds one entry per template control, in the same order, so index i is the
    // controlIndex that SetControlText, SetControlChecked and FocusLayerWindow use.
    window->controls.resize(description.controls.size());
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        const ControlDescription& source = description.controls[i];
        QtControl& control = window->controls[i];
        control.handle = source.handle;
        control.kind = source.kind;
        control.style = source.style;
        control.widget = MakeControl(source, top);
        // The core owns the focus; Qt must not move it on a click or a Tab.
        control.widget->setFocusPolicy(Qt::NoFocus);
        // An icon is sized from IconSize on this screen, not from the template's width and height.
        if (source.kind == ControlKind::StaticIcon) {
            const int side = ScreenExtent(IconSize, control.widget);
            control.widget->setGeometry(source.x, source.y, side, side);
        } else {
            control.widget->setGeometry(source.x, source.y, source.width, source.height);
        }
        // Widgets without WS_VISIBLE are hidden; the others appear when the top widget is shown.
        if ((source.style & WS_VISIBLE) == 0) {
            control.widget->hide();
        }
        if ((source.style & WS_DISABLED) != 0) {
            control.widget->setEnabled(false);
        }
    }

    // A fixed size keeps the user from resizing the dialog, and an empty client area becomes 1 x
    // 1. With the owner's client area at (100, 50) and a template position of (20, 10), the dialog
    // goes to (120, 60).
    const QSize size(std::max(1, description.clientWidth), std::max(1, description.clientHeight));
    top->setFixedSize(size);
    top->setGeometry(QRect(ClientOrigin(owner) + QPoint(description.x, description.y), size));
    return window;
}

// An index outside the controls is ignored. Each cast relies on the kind that MakeControl used to
// build the widget. A static's new text goes through the same prefix rule, using its stored style.
void QtBackend::SetControlText(BackendWindow* backendDialog, int controlIndex, const char* text) {
    const QtWindow& dialog = *AsQt(backendDialog);
    if (controlIndex < 0 || static_cast<std::size_t>(controlIndex) >= dialog.controls.size()) {
        return;
    }
    const QtControl& control = dialog.controls[static_cast<std::size_t>(controlIndex)];
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::CheckBox:
            static_cast<QAbstractButton*>(control.widget)->setText(TextFromProgram(text));
            break;
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(control.widget)->setTitle(TextFromProgram(text));
            break;
        case ControlKind::StaticText:
            static_cast<QLabel*>(control.widget)->setText(StaticTextForDisplay(text, control.style));
            break;
        case ControlKind::StaticIcon:
            break;
    }
}

// Only check boxes take a check state; every other kind ignores it.
void QtBackend::SetControlChecked(BackendWindow* backendDialog, int controlIndex, bool checked) {
    const QtWindow& dialog = *AsQt(backendDialog);
    if (controlIndex < 0 || static_cast<std::size_t>(controlIndex) >= dialog.controls.size()) {
        return;
    }
    const QtControl& control = dialog.controls[static_cast<std::size_t>(controlIndex)];
    if (control.kind == ControlKind::CheckBox) {
        static_cast<QCheckBox*>(control.widget)->setChecked(checked);
    }
}

// For "Save && &Quit" the "&&" keeps its second '&' and "&Q" loses its '&', which gives "Save &
// Quit"; a lone '&' at the end is dropped.
QString StaticTextForDisplay(const char* text, DWORD style) {
    if (text == nullptr) {
        return {};
    }
    if ((style & SS_NOPREFIX) != 0) {
        return QString::fromUtf8(text);
    }
    std::string shown;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '&') {
            ++c;
            if (*c == '\0') {
                break;
            }
        }
        shown += *c;
    }
    return QString::fromStdString(shown);
}

namespace {

struct FontRow {
    const char* templateName;  // as a template spells it (UTF-8)
    const char* installedFamily;
};

// Fonts of similar metrics from fonts-ipafont-gothic; proportional for
// proportional, fixed for fixed.
// clang-format off
const FontRow JapaneseFonts[] = {
    // templateName           installedFamily
    {"ＭＳ Ｐゴシック",       "IPAPGothic"},
    {"MS PGothic",            "IPAPGothic"},
    {"ＭＳ ゴシック",         "IPAGothic"},
    {"MS Gothic",             "IPAGothic"},
};
// clang-format on

constexpr int FallbackPointSize = 9;
// Keeps a made-up template from asking for a font larger than any screen.
constexpr int LargestPointSize = 144;

}  // namespace

// The name must match a table row byte for byte; any other name keeps the DejaVu Sans family list.
// A size outside 1..144 becomes 9 points, so 200 becomes 9.
QFont TemplateFont(const char* fontName, int pointSize) {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    if (fontName != nullptr) {
        for (const FontRow& row : JapaneseFonts) {
            if (std::strcmp(row.templateName, fontName) == 0) {
                font.setFamilies({QString::fromUtf8(row.installedFamily)});
                break;
            }
        }
    }
    if (pointSize < 1 || pointSize > LargestPointSize) {
        pointSize = FallbackPointSize;
    }
    font.setPointSize(pointSize);
    return font;
}

// The width is rounded half up: an advance of 338 over 52 letters gives (338 + 26) / 52 = 7.
DialogBaseUnits MeasureDialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = 52;
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    DialogBaseUnits units{(width + letters / 2) / letters, metrics.height()};
    if (units.x < 1) {
        units.x = 1;
    }
    if (units.y < 1) {
        units.y = 1;
    }
    return units;
}

// The units are measured with the font that TemplateFont gives a template, the same one
// CreateDialogWindow applies when a font is named, so positions in dialog units match the widgets.
DialogBaseUnits QtBackend::DialogUnits(const char* fontName, int pointSize) {
    return MeasureDialogBaseUnits(TemplateFont(fontName, pointSize));
}
