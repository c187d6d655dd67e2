#include "daily_use.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGap = 15;         // twips between the box and its mark: one pixel at 96 DPI
constexpr int kMarkWidth = 195;  // thirteen pixels at 96 DPI, within the 225 twips before the unit

double RelativeLuminance(unsigned rgb) {
    const auto linear = [](unsigned channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

}  // namespace

TwipsRect HintMarkTwips(const Control& textBox) {
    const TwipsRect box = WindowTwips(textBox);
    return {box.left + box.width + kGap, box.top, kMarkWidth, box.height};
}

double ContrastRatio(unsigned rgb, unsigned otherRgb) {
    const double a = RelativeLuminance(rgb), b = RelativeLuminance(otherRgb);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
