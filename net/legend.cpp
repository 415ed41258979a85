// What every page carries besides the pieces: the footer with its scale bar
// and caption, page 1's legend, and the colours faces are printed in. Laid
// out here once, so that the SVG and the PDF print the same marks.
#include <cmath>
#include <cstdio>

#include "geometry/model.h"
#include "net/net_steps.h"

namespace {

constexpr double ScaleBarMillimetres = 50.0;  // long enough to measure to 1 %
constexpr int ScaleBarSteps = 5;              // a tick every 10 mm
constexpr double FooterTextSize = 3.0;
constexpr double LegendTextSize = 2.6;
constexpr double SampleLength = 12.0;   // each line's and the tab's sample
constexpr double SampleSpacing = 45.0;  // from one sample to the next
constexpr double NameGap = 2.0;         // between a sample and its name
constexpr double LegendLineSpacing = 4.5;

}  // namespace

const char* PaperName(Paper paper) {
    switch (paper) {
        case Paper::A3: return "A3";
        case Paper::Letter: return "letter";
        default: return "A4";
    }
}

std::string MillimetresText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

NetLegend Legend(PagePoint topLeft) {
    const double x = topLeft.x;
    const double y = topLeft.y + 3.0;  // the samples' line
    NetLegend legend;
    const struct {
        LineStyle style;
        const char* name;
    } samples[] = {{LineStyle::Cut, "cut"}, {LineStyle::Mountain, "mountain fold"}, {LineStyle::Valley, "valley fold"}};
    double at = x;
    for (const auto& sample : samples) {
        legend.samples.push_back({sample.style, {at, y}, {at + SampleLength, y}});
        legend.sampleNames.push_back({{at + SampleLength + NameGap, y + 1.0}, LegendTextSize, sample.name, false});
        at += SampleSpacing;
    }
    legend.tabSample = {{at, y + 1.5}, {at + 3.0, y - 1.5}, {at + 9.0, y - 1.5}, {at + SampleLength, y + 1.5}};
    legend.tabName = {{at + SampleLength + NameGap, y + 1.0}, LegendTextSize, "glue tab", false};
    double line = y + 6.5;
    for (const char* text :
         {"Cut along the solid lines and around the tabs; glue each tab under the face across the cut of the same "
          "number.",
          "\u00d7N: cut N of the piece; \u00d7N mirrored: cut N of it turned over (its mirror image)."}) {
        legend.lines.push_back({{x, line}, LegendTextSize, text, false});
        line += LegendLineSpacing;
    }
    return legend;
}

NetFooter Footer(const Net& net, int page, PagePoint topLeft) {
    const double x = topLeft.x;
    const double y = topLeft.y + 4.0;  // the scale bar's line
    NetFooter footer;
    footer.scaleBarMillimetres = ScaleBarMillimetres;
    footer.scaleBar.push_back({LineStyle::Cut, {x, y}, {x + ScaleBarMillimetres, y}});
    for (int tick = 0; tick <= ScaleBarSteps; ++tick) {
        const double tall = tick == 0 || tick == ScaleBarSteps ? 2.0 : 1.0;
        const double at = x + tick * ScaleBarMillimetres / ScaleBarSteps;
        footer.scaleBar.push_back({LineStyle::Cut, {at, y - tall}, {at, y}});
    }
    char length[16];
    std::snprintf(length, sizeof length, "%.0f mm", ScaleBarMillimetres);
    footer.length = {{x + ScaleBarMillimetres / 2.0, y + 4.0}, FooterTextSize, length, true};
    const std::string caption = net.caption + " \u00b7 edge " + MillimetresText(net.edgeMillimetres) + " mm \u00b7 " +
                                net.paperName + " \u00b7 page " + std::to_string(page + 1) + " of " +
                                std::to_string(net.pages.size());
    footer.caption = {{x + ScaleBarMillimetres + 8.0, y + 1.0}, FooterTextSize, caption, false};
    return footer;
}

NetCaption UntabbedNote(const std::vector<int>& cuts, PagePoint topLeft) {
    std::string text = cuts.size() == 1 ? "No glue tab fits cut " : "No glue tab fits cuts ";
    for (std::size_t k = 0; k < cuts.size(); ++k) text += (k == 0 ? "" : ", ") + std::to_string(cuts[k]);
    text += ": glue a strip of paper behind ";
    text += cuts.size() == 1 ? "it." : "each.";
    // Below the caption, in the footer's room, where no piece goes.
    return {{topLeft.x + ScaleBarMillimetres + 8.0, topLeft.y + 10.0}, LegendTextSize, text, false};
}

void PrintedColour(const Net& net, int plane, double rgb[3]) {
    // A third of the viewer's colour on white: every plane still tells from
    // its neighbours, and the lines and numbers stay readable on it. A plane
    // that comes out as light a grey as the tabs (the viewer's mid grey)
    // takes half its colour instead, so that a face never passes for a tab.
    double distance = 0.0;
    for (int c = 0; c < 3; ++c) {
        rgb[c] = net.fill ? 1.0 - (1.0 - FaceColors[plane][c]) / 3.0 : 1.0;
        distance += (rgb[c] - TabGrey) * (rgb[c] - TabGrey);
    }
    if (!net.fill || std::sqrt(distance) >= ClearlyOtherColour) return;
    for (int c = 0; c < 3; ++c) rgb[c] = 1.0 - (1.0 - FaceColors[plane][c]) / 2.0;
}
