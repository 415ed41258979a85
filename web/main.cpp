// The viewer's entry point in a web page: the web backend, the resources,
// the selection and view the page's address names, and the program. The
// address follows the picture from then on.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "geometry/selection.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "resources/resources.h"
#include "shell/shell.h"
#include "web/page_address.h"

namespace {

// The selection the picture shows: the one taken when its scene was last
// compiled. The selector changes the selection before its OK compiles it,
// and the address must not run ahead of the picture.
struct ShownSelection {
    std::uint32_t compiledLists = 0;
    std::array<unsigned char, TileCount> tiles{};
    char label[PresetLabelSize] = {};
    std::string address;  // as last written to the page
};

ShownSelection& Shown() {
    static ShownSelection shown;
    return shown;
}

void KeepAddressUpToDate() {
    ShownSelection& shown = Shown();
    if (WebCompiledListCount() != shown.compiledLists) {
        shown.compiledLists = WebCompiledListCount();
        std::copy(std::begin(TileFlags), std::end(TileFlags), shown.tiles.begin());
        std::memcpy(shown.label, PresetLabel, PresetLabelSize);
    }
    const std::string address = WritePageAddress(CurrentPageAddress(shown.tiles, shown.label));
    if (address != shown.address) {
        shown.address = address;
        WebReplaceAddress(address);
    }
}

}  // namespace

int main() {
    std::string whyNot;
    if (!WebStart(&whyNot)) {
        WebShowPageMessage("morvat cannot start in this page: " + whyNot + ".");
        return 1;
    }
    const HINSTANCE instance = RegisterResourceModule(&MorvatResources);
    const AddressReading reading = ReadPageAddress(WebReadAddress());
    WebShowPageMessage(reading.problem);
    ApplyPageAddress(reading.address);
    Shown().address = WebReadAddress();
    WebSetFrameShownHook(KeepAddressUpToDate);
    char noCommandLine[] = "";
    const int exitCode = WinMain(instance, nullptr, noCommandLine, SW_SHOWDEFAULT);
    WebStop();
    WebProgramEnded(exitCode);
    return exitCode;
}
