#pragma once

// Texts with Greek letters ("σ2 = 0.0123", "qG/γG") drawn in two faces: the Song face draws Greek
// italic and a full square wide, so that "μz" reads as "/z", and a Windows font has one face. The
// Greek letters come from their own face, carried in the program, the rest from the Song face, on
// one baseline; the labels and the printed record draw so.

#include <windows.h>

#include <string_view>

// Makes the face carried in the program known to it; once, at its start.
void AddGreekFace();

bool IsGreek(wchar_t c);

// A text's two faces on one device context: the given one, and the Greek letters' at its size and
// weight. Restores the device context's face when it ends.
class GreekFaces {
public:
    // gap: what a Greek letter is set apart from the next, in the device context's units.
    GreekFaces(HDC dc, HFONT song, int gap);
    ~GreekFaces();
    GreekFaces(const GreekFaces&) = delete;
    GreekFaces& operator=(const GreekFaces&) = delete;

    // How wide the text is drawn.
    int Width(std::wstring_view text) const;
    // Draws the text, its baseline at y; returns where it ends.
    int Draw(int x, int baseline, std::wstring_view text) const;

private:
    void Select(bool greek) const;

    HDC dc_;
    HFONT song_;
    mutable HFONT greek_ = nullptr;
    int gap_;
    HGDIOBJ previous_;
};
