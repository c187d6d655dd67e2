#include "record_printer.h"

#include <array>
#include <cmath>

#include "form/print_layout.h"
#include "greek_text.h"
#include "wide_text.h"

namespace {

HFONT CreatePrintFont(PrintStyle style) {
    const PrintFace face = PrintFaceOf(style);
    return CreateFontW(-static_cast<int>(std::lround(face.points * 20)), 0, 0, 0,
                       face.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       Wide(face.family).c_str());
}

// The print faces on one device context, for as long as a layout or a page needs them.
class PrintFonts : public PrintMeasure {
public:
    explicit PrintFonts(HDC dc) : dc_(dc), previous_(GetCurrentObject(dc, OBJ_FONT)) {
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            fonts_[i] = CreatePrintFont(static_cast<PrintStyle>(i));
    }
    ~PrintFonts() override {
        SelectObject(dc_, previous_);
        for (const HFONT font : fonts_) DeleteObject(font);
    }
    PrintFonts(const PrintFonts&) = delete;
    PrintFonts& operator=(const PrintFonts&) = delete;

    void Select(PrintStyle style) const { SelectObject(dc_, Font(style)); }

    HFONT Font(PrintStyle style) const { return fonts_[static_cast<std::size_t>(style)]; }

    int Width(std::string_view text, PrintStyle style) const override {
        return GreekFaces(dc_, Font(style), 0).Width(Wide(text));
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
    std::array<HFONT, 3> fonts_{};  // by PrintStyle
};

// Twips from the paper's corner, y downwards, whatever the device's resolution. A printer's device
// context starts where it can print, inside the paper's corner; some printers reset it with each page.
void SetTwips(HDC dc) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1440, 1440, nullptr);
    SetViewportExtEx(dc, GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY), nullptr);
    SetViewportOrgEx(dc, -GetDeviceCaps(dc, PHYSICALOFFSETX), -GetDeviceCaps(dc, PHYSICALOFFSETY), nullptr);
}

}  // namespace

PrintedRecord LayOutRecordOn(HDC dc, const CalculationRecord& record) {
    SetTwips(dc);
    return LayOutForPrint(record, PrintFonts(dc));
}

void DrawRecordPage(HDC dc, const PrintedRecord& printed, int page) {
    SetTwips(dc);
    const HPEN pen = CreatePen(PS_SOLID, kPrintRuleWidth, RGB(0, 0, 0));
    const HGDIOBJ previousPen = SelectObject(dc, pen);
    for (const PrintedRule& rule : printed.rules) {
        if (rule.page != page) continue;
        MoveToEx(dc, rule.left, rule.top, nullptr);
        LineTo(dc, rule.right + (rule.top == rule.bottom ? kPrintRuleWidth / 2 : 0),
               rule.bottom + (rule.left == rule.right ? kPrintRuleWidth / 2 : 0));
    }
    SelectObject(dc, previousPen);
    DeleteObject(pen);

    const PrintFonts fonts(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    for (const PrintedText& text : printed.texts) {
        if (text.page != page) continue;
        fonts.Select(text.style);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        // Centred in the layout's line height.
        const int top = text.top + (PrintLineHeight(text.style) - metrics.tmHeight) / 2;
        GreekFaces(dc, fonts.Font(text.style), 0).Draw(text.left, top + metrics.tmAscent, Wide(text.text));
    }
}
