// How the layer's windows look: the application's own style with the sizes
// and the focus mark of the dialogs the templates were laid out for, and the
// program's icons as Qt images.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/qt_conversions.h"
#include "platform/qt/qt_platform.h"

namespace {

// Sizes of the classic dialog controls at 96 dots per inch.
constexpr int ButtonMargin = 2;
constexpr int CheckBoxSide = 13;
constexpr int CheckBoxLabelSpacing = 3;

}  // namespace

// The program's units are device pixels, so the controls grow on a scaled
// screen as a scaled Windows desktop's do.
int ScreenExtent(int extent, const QWidget* widget) {
    const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : USER_DEFAULT_SCREEN_DPI;
    return std::max(1, qRound(extent * dpi / USER_DEFAULT_SCREEN_DPI));
}

int LayerStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_AllowActiveAndDisabled) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int LayerStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    switch (metric) {
        case PM_ButtonMargin:
            return ScreenExtent(ButtonMargin, widget);
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return ScreenExtent(CheckBoxSide, widget);
        case PM_CheckBoxLabelSpacing:
            return ScreenExtent(CheckBoxLabelSpacing, widget);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

namespace {

void DrawFocusFrame(QWidget* widget, const QRect& rect) {
    QPainter painter(widget);
    QPen pen(widget->palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

constexpr int ButtonFocusInset = 3;

}  // namespace

namespace {

// The template's font is a stand-in for the one the layout was made for, and
// a little wider: a caption that would be cut at both ends is drawn narrower
// instead, at its own height, so the person reads all of it.
constexpr int NarrowestStretch = 50;

}  // namespace

QFont FittedCaptionFont(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > width && needed > 0) {
        fitted.setStretch(std::max(NarrowestStretch, 100 * std::max(width, 0) / needed));
    }
    return fitted;
}

void LayerPushButton::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (fontMetrics().horizontalAdvance(option.text) <= textArea.width()) {
        QPushButton::paintEvent(event);
    } else {
        const QString caption = option.text;
        option.text.clear();
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setFont(FittedCaptionFont(font(), caption, textArea.width()));
        painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    }
    if (hasFocus()) {
        const int inset = ScreenExtent(ButtonFocusInset, this);
        DrawFocusFrame(this, rect().adjusted(inset, inset, -inset, -inset));
    }
}

void LayerCheckBox::paintEvent(QPaintEvent* event) {
    QCheckBox::paintEvent(event);
    if (hasFocus()) {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect label = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        const int textWidth = fontMetrics().horizontalAdvance(text()) + 2;
        DrawFocusFrame(this, QRect(label.left(), label.top(), std::min(label.width(), textWidth),
                                   label.height()));
    }
}

void LayerGroupBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    // An etched line: dark, with a light one inside it.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    const QString text = StaticTextForDisplay(title().toUtf8().constData(), 0);
    if (text.isEmpty()) {
        return;
    }
    const int left = metrics.averageCharWidth();
    const QRect label(left, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    painter.fillRect(label, palette().window());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    painter.drawText(label, Qt::AlignCenter, text);
}

namespace {

constexpr int LargestIcon = 256;

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

QImage ImageFromIconImage(const IconImage& image) {
    if (image.palette == nullptr || image.size < 1 || image.size > LargestIcon) {
        return {};
    }
    QImage result(image.size, image.size, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    if (image.rows == nullptr) {
        return result;
    }
    for (int y = 0; y < image.size; ++y) {
        const char* row = image.rows[y];
        if (row == nullptr) {
            continue;
        }
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        // Stops at the row's end: a short row leaves the rest transparent.
        for (int x = 0; x < image.size && row[x] != '\0'; ++x) {
            const int entry = HexDigitValue(row[x]);
            if (entry >= 0) {
                line[x] = image.palette[entry];
            }
        }
    }
    return result;
}

QIcon QIconFromResource(const IconResource& icon) {
    QIcon result;
    for (const IconImage& image : icon.images) {
        const QImage converted = ImageFromIconImage(image);
        if (!converted.isNull()) {
            result.addPixmap(QPixmap::fromImage(converted));
        }
    }
    return result;
}

QPixmap PixmapNearestSize(const IconResource& icon, int size) {
    const IconImage* best = nullptr;
    for (const IconImage& image : icon.images) {
        if (ImageFromIconImage(image).isNull()) {
            continue;
        }
        if (best == nullptr) {
            best = &image;
            continue;
        }
        const int distance = std::abs(image.size - size);
        const int bestDistance = std::abs(best->size - size);
        if (distance < bestDistance || (distance == bestDistance && image.size > best->size)) {
            best = &image;
        }
    }
    return best != nullptr ? QPixmap::fromImage(ImageFromIconImage(*best)) : QPixmap();
}
