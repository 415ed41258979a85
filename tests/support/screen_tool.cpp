// The end-to-end sessions' look at the X screen: a picture of the screen or
// of a window's place on it, how many pixels of an area differ between two
// pictures, one pixel's colour, and a checksum of the screen's pixels.
//
// The sessions look at the screen hundreds of times a run. With an image
// tool each look was three or four processes, each starting a large program
// and compressing or decoding a full-screen PNG; here it is one small
// process. The pictures stay PNG files (written with light compression), so
// a failed session's pictures open anywhere and the sessions' rarer checks
// can still hand them to other tools.
//
//   screen_tool shot FILE.png [WINDOW]
//       the screen, or what the screen shows in a window's client area
//       (clipped to the screen), as a PNG
//   screen_tool diff A.png B.png WxH+X+Y [FUZZ%] [+BX+BY]
//       the number of pixels of that area of A that differ from B's
//       (B's area starts at +BX+BY when given) by more than FUZZ per cent
//       of the colour range in a channel (by anything, without FUZZ)
//   screen_tool pixel FILE.png X Y
//       one pixel's colour as R,G,B (0 to 255)
//   screen_tool checksum
//       a checksum of every pixel on the screen, to tell a changed screen
//
// Exit code 0 on success, 1 with a message on standard error otherwise
// (no display, no such window, an unreadable picture, an area outside it).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // 3 bytes a pixel, rows top to bottom
};

struct Area {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "screen_tool: %s\n", message.c_str());
    return 1;
}

// X errors (a window that has gone) are answered here instead of ending the
// process, so the caller can say what went wrong.
int last_x_error = 0;
int RememberXError(Display*, XErrorEvent* event) {
    last_x_error = event->error_code;
    return 0;
}

int MaskShift(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1UL) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// The screen's pixels in the rectangle (clipped to the screen), or in the
// whole screen when window is the root.
bool Capture(Display* display, Window window, Picture& picture, std::string& error) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes screen{};
    XGetWindowAttributes(display, root, &screen);
    int left = 0;
    int top = 0;
    int right = screen.width;
    int bottom = screen.height;
    if (window != root) {
        XWindowAttributes attributes{};
        Window child = 0;
        if (XGetWindowAttributes(display, window, &attributes) == 0 ||
            XTranslateCoordinates(display, window, root, 0, 0, &left, &top, &child) == 0 || last_x_error != 0) {
            error = "no window " + std::to_string(window) + " on the screen";
            return false;
        }
        right = std::min(left + attributes.width, screen.width);
        bottom = std::min(top + attributes.height, screen.height);
        left = std::max(left, 0);
        top = std::max(top, 0);
        if (right <= left || bottom <= top) {
            error = "window " + std::to_string(window) + " is off the screen";
            return false;
        }
    }
    const int width = right - left;
    const int height = bottom - top;
    XImage* image = XGetImage(display, root, left, top, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        error = "the screen could not be read";
        return false;
    }
    // Only a true-colour screen (as Xvfb's at 24 bits) has its colours in the
    // pixels themselves.
    if (image->red_mask == 0 || image->green_mask == 0 || image->blue_mask == 0) {
        XDestroyImage(image);
        error = "the screen is not a true-colour screen";
        return false;
    }
    const int red_shift = MaskShift(image->red_mask);
    const int green_shift = MaskShift(image->green_mask);
    const int blue_shift = MaskShift(image->blue_mask);
    const unsigned long red_top = image->red_mask >> red_shift;
    const unsigned long green_top = image->green_mask >> green_shift;
    const unsigned long blue_top = image->blue_mask >> blue_shift;
    const auto scaled = [](unsigned long value, unsigned long top) {
        return static_cast<unsigned char>(top == 255 ? value : (value * 255 + top / 2) / top);
    };
    picture.width = width;
    picture.height = height;
    picture.rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    unsigned char* out = picture.rgb.data();
    // The usual 32-bit pixels, least significant byte first on a machine
    // that stores words so, are read directly; anything else goes through
    // Xlib's reader, a call a pixel.
    const bool direct =
        image->bits_per_pixel == 32 && image->byte_order == LSBFirst && std::endian::native == std::endian::little;
    for (int y = 0; y < height; ++y) {
        const char* row = image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line;
        for (int x = 0; x < width; ++x) {
            std::uint32_t word = 0;
            if (direct) std::memcpy(&word, row + static_cast<ptrdiff_t>(x) * 4, 4);
            const unsigned long pixel = direct ? word : XGetPixel(image, x, y);
            *out++ = scaled((pixel & image->red_mask) >> red_shift, red_top);
            *out++ = scaled((pixel & image->green_mask) >> green_shift, green_top);
            *out++ = scaled((pixel & image->blue_mask) >> blue_shift, blue_top);
        }
    }
    XDestroyImage(image);
    return true;
}

bool WritePng(const char* path, Picture& picture, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    // Speed over size: the pictures live for one session.
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&image, path, 0, picture.rgb.data(), 0, nullptr) == 0) {
        error = std::string("cannot write ") + path + ": " + image.message;
        return false;
    }
    return true;
}

bool ReadPng(const char* path, Picture& picture, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path) == 0) {
        error = std::string("cannot read ") + path + ": " + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
        error = std::string("cannot read ") + path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool ParseInt(const char*& text, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || parsed < -1000000 || parsed > 1000000) return false;
    value = static_cast<int>(parsed);
    text = end;
    return true;
}

// Steps past `expected` when the text starts with it.
bool Skip(const char*& text, char expected) {
    if (*text != expected) return false;
    ++text;
    return true;
}

// "WxH+X+Y" as an image tool's crop geometry.
bool ParseArea(const char* text, Area& area) {
    if (!ParseInt(text, area.width) || !Skip(text, 'x') || !ParseInt(text, area.height)) return false;
    if (!Skip(text, '+') || !ParseInt(text, area.x) || !Skip(text, '+') || !ParseInt(text, area.y)) return false;
    return *text == '\0' && area.width > 0 && area.height > 0;
}

// "+X+Y", the start of the second picture's area.
bool ParseOrigin(const char* text, int& x, int& y) {
    if (!Skip(text, '+') || !ParseInt(text, x) || !Skip(text, '+') || !ParseInt(text, y)) return false;
    return *text == '\0';
}

// "N%" of the colour range; "0" alone is also taken.
bool ParseFuzz(const char* text, double& fraction) {
    if (std::strcmp(text, "0") == 0) {
        fraction = 0;
        return true;
    }
    char* end = nullptr;
    const double percent = std::strtod(text, &end);
    if (end == text || std::strcmp(end, "%") != 0 || !(percent >= 0 && percent <= 100)) return false;
    fraction = percent / 100;
    return true;
}

bool Contains(const Picture& picture, int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && x + width <= picture.width && y + height <= picture.height;
}

const unsigned char* PixelAt(const Picture& picture, int x, int y) {
    return picture.rgb.data() +
           (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 3;
}

// Pixels with a channel further apart than the fuzz, as the image tools
// count them: the fuzz is a share of the colour range, and with none at all
// any difference counts.
long CountDiffering(const Picture& a, const Area& area, const Picture& b, int bx, int by, double fuzz) {
    const double limit = fuzz * 255.0;
    long differing = 0;
    for (int y = 0; y < area.height; ++y) {
        const unsigned char* p = PixelAt(a, area.x, area.y + y);
        const unsigned char* q = PixelAt(b, bx, by + y);
        for (int x = 0; x < area.width; ++x, p += 3, q += 3) {
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(p[channel] - q[channel]) > limit) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing;
}

Display* OpenDisplay(std::string& error) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        const char* name = std::getenv("DISPLAY");
        error = std::string("cannot open display '") + (name != nullptr ? name : "") + "'";
        return nullptr;
    }
    XSetErrorHandler(RememberXError);
    return display;
}

int Shot(int argc, char** argv) {
    if (argc != 3 && argc != 4) return Fail("usage: screen_tool shot FILE.png [WINDOW]");
    std::string error;
    Display* display = OpenDisplay(error);
    if (display == nullptr) return Fail(error);
    Window window = DefaultRootWindow(display);
    if (argc == 4 && std::strcmp(argv[3], "root") != 0) {
        char* end = nullptr;
        window = std::strtoul(argv[3], &end, 0);
        if (end == argv[3] || *end != '\0' || window == 0) {
            XCloseDisplay(display);
            return Fail(std::string("bad window id '") + argv[3] + "'");
        }
    }
    Picture picture;
    const bool captured = Capture(display, window, picture, error);
    XCloseDisplay(display);
    if (!captured || !WritePng(argv[2], picture, error)) return Fail(error);
    return 0;
}

int Diff(int argc, char** argv) {
    if (argc < 5 || argc > 7) return Fail("usage: screen_tool diff A.png B.png WxH+X+Y [FUZZ%] [+BX+BY]");
    Area area;
    if (!ParseArea(argv[4], area)) return Fail(std::string("bad area '") + argv[4] + "': give WxH+X+Y");
    double fuzz = 0;
    if (argc >= 6 && !ParseFuzz(argv[5], fuzz)) return Fail(std::string("bad fuzz '") + argv[5] + "': give N%");
    int bx = area.x;
    int by = area.y;
    if (argc == 7 && !ParseOrigin(argv[6], bx, by)) return Fail(std::string("bad origin '") + argv[6] + "': give +X+Y");
    Picture a;
    Picture b;
    std::string error;
    if (!ReadPng(argv[2], a, error) || !ReadPng(argv[3], b, error)) return Fail(error);
    if (!Contains(a, area.x, area.y, area.width, area.height))
        return Fail(std::string("the area is not inside ") + argv[2]);
    if (!Contains(b, bx, by, area.width, area.height)) return Fail(std::string("the area is not inside ") + argv[3]);
    std::printf("%ld\n", CountDiffering(a, area, b, bx, by, fuzz));
    return 0;
}

int PixelColour(int argc, char** argv) {
    int x = 0;
    int y = 0;
    const char* xs = argc == 5 ? argv[3] : "";
    const char* ys = argc == 5 ? argv[4] : "";
    if (argc != 5 || !ParseInt(xs, x) || *xs != '\0' || !ParseInt(ys, y) || *ys != '\0')
        return Fail("usage: screen_tool pixel FILE.png X Y");
    Picture picture;
    std::string error;
    if (!ReadPng(argv[2], picture, error)) return Fail(error);
    if (!Contains(picture, x, y, 1, 1)) return Fail(std::string("the pixel is not inside ") + argv[2]);
    const unsigned char* p = PixelAt(picture, x, y);
    std::printf("%d,%d,%d\n", p[0], p[1], p[2]);
    return 0;
}

int Checksum(int argc, char**) {
    if (argc != 2) return Fail("usage: screen_tool checksum");
    std::string error;
    Display* display = OpenDisplay(error);
    if (display == nullptr) return Fail(error);
    Picture picture;
    const bool captured = Capture(display, DefaultRootWindow(display), picture, error);
    XCloseDisplay(display);
    if (!captured) return Fail(error);
    // FNV-1a: any changed pixel changes it, and that is all it must do.
    const std::uint64_t hash =
        std::accumulate(picture.rgb.begin(), picture.rgb.end(), std::uint64_t{14695981039346656037ULL},
                        [](std::uint64_t sum, unsigned char byte) { return (sum ^ byte) * 1099511628211ULL; });
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc >= 2 ? argv[1] : "";
    if (command == "shot") return Shot(argc, argv);
    if (command == "diff") return Diff(argc, argv);
    if (command == "pixel") return PixelColour(argc, argv);
    if (command == "checksum") return Checksum(argc, argv);
    return Fail("usage: screen_tool shot|diff|pixel|checksum ...");
}
