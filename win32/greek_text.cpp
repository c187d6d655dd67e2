#include "greek_text.h"

#include <cwchar>

namespace {

constexpr wchar_t kGreekFamily[] = L"Formula Greek";

// Where the run of letters in one face that begins at `at` ends: at the other face, or after a
// blank. Each run is drawn where the ones before it measure to end: under Wine the Song face's
// bitmaps draw Latin letters a little wider than they measure, which a long run adds up into the
// next face's letter, and a word's run no further than its blank.
std::size_t RunEnd(std::wstring_view text, std::size_t at) {
    const bool greek = IsGreek(text[at]);
    while (at < text.size() && IsGreek(text[at]) == greek)
        if (text[at++] == L' ') break;
    return at;
}

}  // namespace

void AddGreekFace() {
    static bool added = false;
    if (added) return;
    added = true;
    const HRSRC found = FindResourceW(nullptr, L"GREEKFACE", MAKEINTRESOURCEW(10));  // RT_RCDATA
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    if (!loaded) return;
    DWORD faces = 0;
    AddFontMemResourceEx(LockResource(loaded), SizeofResource(nullptr, found), nullptr, &faces);
}

bool IsGreek(wchar_t c) { return c >= 0x370 && c < 0x400; }

GreekFaces::GreekFaces(HDC dc, HFONT song, int gap)
    : dc_(dc), song_(song), gap_(gap), previous_(GetCurrentObject(dc, OBJ_FONT)) {}

GreekFaces::~GreekFaces() {
    SelectObject(dc_, previous_);
    if (greek_) DeleteObject(greek_);
}

void GreekFaces::Select(bool greek) const {
    // The Greek face made when a text first has a Greek letter, as most have none.
    if (greek && !greek_) {
        LOGFONTW face{};
        GetObjectW(song_, sizeof face, &face);
        std::wcsncpy(face.lfFaceName, kGreekFamily, LF_FACESIZE - 1);
        face.lfCharSet = DEFAULT_CHARSET;
        greek_ = CreateFontIndirectW(&face);
    }
    SelectObject(dc_, greek ? greek_ : song_);
}

int GreekFaces::Width(std::wstring_view text) const {
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = RunEnd(text, at);
        Select(IsGreek(text[at]));
        SIZE size{};
        GetTextExtentPoint32W(dc_, text.data() + at, static_cast<int>(end - at), &size);
        width += size.cx + (IsGreek(text[at]) ? gap_ : 0);
        at = end;
    }
    return width;
}

int GreekFaces::Draw(int x, int baseline, std::wstring_view text) const {
    const UINT align = SetTextAlign(dc_, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = RunEnd(text, at);
        const std::wstring_view run = text.substr(at, end - at);
        Select(IsGreek(run.front()));
        TextOutW(dc_, x, baseline, run.data(), static_cast<int>(run.size()));
        x += Width(run);
        at = end;
    }
    SetTextAlign(dc_, align);
    return x;
}
