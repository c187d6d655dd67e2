#pragma once

// Pixels from twips (1440 to the inch) at a given number of dots per inch, rounded to the nearest
// pixel: 15 twips to a pixel at 96. The one place where the window's layout becomes pixels.

constexpr int kTwipsPerInch = 1440;

constexpr int TwipsToPixels(int twips, int dpi = 96) {
    return (twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch;
}
