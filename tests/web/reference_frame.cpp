// The Linux program's picture of a state that a person reaches with keys and
// the mouse: the viewer runs from WinMain's first step on the headless
// backend, the steps given on the command line are played as a person's,
// and the main window's last frame is written as a PNG. The browser tests
// compare the page's picture after the same steps with it.
//
//   reference_frame [--dpi N] OUT.png STEP...
//
// --dpi gives the screen's scale as dots per inch (96, the normal scale, by
// default): at 192 the client area and the picture are twice as large.
// Each step is one of
//   key:VK[:MODIFIERS[:TEXT]]    a key to the focus (modifiers as the core's
//                                bits: 1 Shift, 2 Control, 4 Alt)
//   click:CONTROL                a click on a tile selector's control
//   menu:COMMAND                 a click on a menu item of the main window
//   title:TEXT                   a click on the main window's menu-bar title
//                                of that text, as the program has it
//   drag:X0,Y0,X1,Y1             the left button down at (X0, Y0) in the
//                                picture, moved to (X1, Y1) and up there
//   wheel:DELTA,X,Y              the wheel turned by DELTA (120 a notch)
//
// Exit code 0 when the picture was written; 1 with a message otherwise.

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/support/headless_tools.h"
#include "tests/support/viewer_run.h"

namespace {

using Step = std::function<void()>;

bool failed = false;
bool written = false;
void Complain(const std::string& message) {
    std::fprintf(stderr, "reference_frame: %s\n", message.c_str());
    failed = true;
}

// The numbers of a step after its "name:", split at commas (or at colons
// for a key), all of them integers; false when they are not.
bool ReadNumbers(const std::string& text, char separator, std::vector<long>& numbers) {
    numbers.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        char* after = nullptr;
        const long value = std::strtol(part.c_str(), &after, 10);
        if (part.empty() || *after != '\0') return false;
        numbers.push_back(value);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

bool ReadStep(const std::string& step, std::vector<Step>& steps) {
    const std::size_t colon = step.find(':');
    if (colon == std::string::npos) return false;
    const std::string name = step.substr(0, colon);
    std::string rest = step.substr(colon + 1);
    std::vector<long> n;
    if (name == "key") {
        // The text comes last and may hold any character, a colon too.
        std::string text;
        const std::size_t first = rest.find(':');
        const std::size_t second = first == std::string::npos ? std::string::npos : rest.find(':', first + 1);
        if (second != std::string::npos) {
            text = rest.substr(second + 1);
            rest.resize(second);
        }
        if (!ReadNumbers(rest, ':', n) || n.size() > 2) return false;
        const auto vk = static_cast<WORD>(n[0]);
        const auto modifiers = static_cast<unsigned>(n.size() == 2 ? n[1] : 0);
        steps.emplace_back([vk, modifiers, text] { HeadlessPressKey(vk, text.c_str(), modifiers); });
    } else if (name == "click") {
        if (!ReadNumbers(rest, ',', n) || n.size() != 1) return false;
        const int control = static_cast<int>(n[0]);
        steps.emplace_back([control] {
            if (!HeadlessClickDialogItem(Selector(), control))
                Complain("the selector refused a click on " + std::to_string(control));
        });
    } else if (name == "menu") {
        if (!ReadNumbers(rest, ',', n) || n.size() != 1) return false;
        const auto command = static_cast<UINT>(n[0]);
        steps.emplace_back([command] {
            if (!HeadlessClickMenuItem(Viewer(), command))
                Complain("the menu refused command " + std::to_string(command));
        });
    } else if (name == "title") {
        steps.emplace_back([rest] {
            if (!HeadlessClickMenuTitle(Viewer(), rest.c_str())) Complain("the bar has no title '" + rest + "'");
        });
    } else if (name == "drag") {
        if (!ReadNumbers(rest, ',', n) || n.size() != 4) return false;
        const int x0 = static_cast<int>(n[0]), y0 = static_cast<int>(n[1]);
        const int x1 = static_cast<int>(n[2]), y1 = static_cast<int>(n[3]);
        steps.emplace_back([x0, y0, x1, y1] {
            const bool taken = HeadlessMouseDown(Viewer(), x0, y0) && HeadlessMouseMove(Viewer(), x1, y1) &&
                               HeadlessMouseUp(Viewer(), x1, y1);
            if (!taken) Complain("the drag was refused");
        });
    } else if (name == "wheel") {
        if (!ReadNumbers(rest, ',', n) || n.size() != 3) return false;
        const int delta = static_cast<int>(n[0]), x = static_cast<int>(n[1]), y = static_cast<int>(n[2]);
        steps.emplace_back([delta, x, y] {
            if (!HeadlessMouseWheel(Viewer(), delta, x, y)) Complain("the wheel turn was refused");
        });
    } else {
        return false;
    }
    return true;
}

bool WritePicture(HWND window, const char* path) {
    const int width = HeadlessFrameWidth(window), height = HeadlessFrameHeight(window);
    if (width <= 0 || height <= 0) {
        Complain("the main window has drawn no frame");
        return false;
    }
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = HeadlessPixel(window, x, y);
            rgb.push_back(static_cast<unsigned char>(pixel >> 16));
            rgb.push_back(static_cast<unsigned char>(pixel >> 8));
            rgb.push_back(static_cast<unsigned char>(pixel));
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) == 0) {
        Complain(std::string("cannot write ") + path + ": " + image.message);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    int dotsPerInch = 96;
    if (argc > 2 && std::string(argv[1]) == "--dpi") {
        std::vector<long> n;
        dotsPerInch = ReadNumbers(argv[2], ',', n) && n.size() == 1 ? static_cast<int>(n[0]) : 0;
        first = 3;
    }
    if (argc <= first || dotsPerInch < 96 || dotsPerInch > 480) {
        std::fprintf(stderr,
                     "usage: reference_frame [--dpi 96..480] OUT.png [key:VK[:MODIFIERS[:TEXT]] | click:CONTROL | "
                     "menu:COMMAND | title:TEXT | drag:X0,Y0,X1,Y1 | wheel:DELTA,X,Y]...\n");
        return 1;
    }
    std::vector<Step> steps;
    for (int i = first + 1; i < argc; ++i) {
        if (!ReadStep(argv[i], steps)) {
            Complain(std::string("bad step '") + argv[i] + "'");
            return 1;
        }
    }
    const char* out = argv[first];
    steps.emplace_back([out] {
        if (Viewer() == nullptr) {
            Complain("the steps closed the viewer");
            return;
        }
        written = WritePicture(Viewer(), out);
        if (!HeadlessClickCloseBox(Viewer())) Complain("the viewer would not close");
    });
    const HINSTANCE instance = StartViewer();
    if (instance == nullptr) {
        Complain("no offscreen OpenGL");
        return 1;
    }
    HeadlessSetDotsPerInch(dotsPerInch);
    HeadlessScript(std::move(steps));
    RunStartedViewer(instance);
    HeadlessStop();
    if (!written && !failed) Complain("the viewer ended before its picture was taken");
    return failed || !written ? 1 : 0;
}
