#include "print_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kContentLeft = kPrintMargin;
constexpr int kContentWidth = kPrintPageWidth - 2 * kPrintMargin;
constexpr int kContentTop = kPrintMargin;
constexpr int kContentBottom = kPrintPageHeight - kPrintMargin;
// Room inside a cell, and around the title and the headings, in twips.
constexpr int kCellPaddingX = 100;  // 5 pt
constexpr int kCellPaddingY = 30;   // 1.5 pt
constexpr int kTitleSpaceAfter = 240;
constexpr int kHeadingSpaceBefore = 160;
constexpr int kHeadingSpaceAfter = 60;
// The last column keeps at least this share of the width before the others give way.
constexpr int kLastColumnShare = 5;

// The characters of a formula beyond ASCII: × · √ ², the superscripts and subscripts, Greek
// letters, ≤ ≥ and the minus sign.
bool IsFormulaCharacter(char32_t c) {
    return c == U'×' || c == U'·' || c == U'√' || c == U'²' || c == U'³' || c == U'¹' || c == U'≤' ||
           c == U'≥' || c == U'−' || (c >= 0x2070 && c <= 0x209F) || (c >= 0x0391 && c <= 0x03C9);
}

char32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (lead < 0x80) return lead;
    char32_t code = lead & (lead >= 0xF0 ? 0x07 : lead >= 0xE0 ? 0x0F : 0x1F);
    for (std::size_t i = 1; i < character.size(); ++i) code = code << 6 | (character[i] & 0x3F);
    return code;
}

// The units a line may be broken between: a formula or a word (a run of ASCII and formula
// characters, blanks within it kept), a run of blanks, or one character of any other script.
// "ts = (2400.000 / 550) = 7.972 mm" is one unit: a formula is never broken inside.
std::vector<std::string_view> Units(std::string_view text) {
    std::vector<std::string_view> units;
    std::size_t i = 0;
    const auto next = [&text](std::size_t at) {
        std::size_t end = at + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        return end;
    };
    const auto formula = [&text, &next](std::size_t at) {
        const char32_t c = CodePoint(text.substr(at, next(at) - at));
        return (c < 0x80 && c != ' ') || IsFormulaCharacter(c);
    };
    while (i < text.size()) {
        std::size_t end = next(i);
        if (text[i] == ' ') {
            while (end < text.size() && text[end] == ' ') ++end;
        } else if (formula(i)) {
            // On over blanks as long as the formula goes on after them.
            for (std::size_t at = end; at < text.size();) {
                std::size_t after = at;
                while (after < text.size() && text[after] == ' ') ++after;
                if (after == text.size() || !formula(after)) break;
                end = at = next(after);
            }
        }
        units.push_back(text.substr(i, end - i));
        i = end;
    }
    return units;
}

// Breaks a unit wider than a line itself between its characters.
std::vector<std::string> SplitUnit(std::string_view unit, int width, PrintStyle style,
                                   const PrintMeasure& measure) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < unit.size();) {
        std::size_t end = i + 1;
        while (end < unit.size() && (static_cast<unsigned char>(unit[end]) & 0xC0) == 0x80) ++end;
        const std::string_view character = unit.substr(i, end - i);
        if (!pieces.back().empty() && measure.Width(pieces.back() + std::string(character), style) > width)
            pieces.emplace_back();
        pieces.back() += character;
        i = end;
    }
    return pieces;
}

struct Table {
    std::vector<int> widths;
    std::vector<std::vector<std::vector<std::string>>> header, rows;  // row, cell, line
};

std::vector<int> ColumnWidths(const RecordTable& table, const PrintMeasure& measure) {
    std::size_t count = table.columns.size();
    for (const auto& row : table.rows) count = std::max(count, row.size());
    // Each column's width with no line broken, and the least it can take: its widest word or character.
    std::vector<int> natural(count, 2 * kCellPaddingX), least(count, 2 * kCellPaddingX);
    const auto widen = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            natural[i] = std::max(natural[i], measure.Width(cells[i], PrintStyle::Cell) + 2 * kCellPaddingX);
            if (natural[i] <= least[i]) continue;
            for (const std::string_view unit : Units(cells[i]))
                least[i] = std::max(least[i], measure.Width(unit, PrintStyle::Cell) + 2 * kCellPaddingX);
        }
    };
    widen(table.columns);
    for (const auto& row : table.rows) widen(row);
    if (count == 0) return natural;

    std::vector<int> widths = natural;
    int others = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) others += natural[i];
    // The last column keeps its widest formula whole; the others give way, and an item caption wraps.
    if (others + std::max(kContentWidth / kLastColumnShare, least.back()) > kContentWidth) {
        // Too wide to keep every column whole: each keeps its least width, and the room beyond that
        // goes to the columns in proportion to what they would need to be whole.
        long long leastTotal = 0, wanting = 0;
        for (std::size_t i = 0; i < count; ++i) {
            leastTotal += least[i];
            wanting += natural[i] - least[i];
        }
        const long long room = std::max(0LL, kContentWidth - leastTotal);
        others = 0;
        for (std::size_t i = 0; i + 1 < count; ++i)
            others += widths[i] =
                least[i] + static_cast<int>(wanting ? (natural[i] - least[i]) * room / wanting : 0);
    }
    widths.back() = kContentWidth - others;
    return widths;
}

std::vector<std::vector<std::string>> CellLines(const std::vector<std::string>& cells,
                                                const std::vector<int>& widths, const PrintMeasure& measure) {
    std::vector<std::vector<std::string>> lines;
    for (std::size_t i = 0; i < widths.size(); ++i)
        lines.push_back(i < cells.size()
                            ? BreakLines(cells[i], widths[i] - 2 * kCellPaddingX, PrintStyle::Cell, measure)
                            : std::vector<std::string>());
    return lines;
}

int RowHeight(const std::vector<std::vector<std::string>>& row) {
    std::size_t lines = 1;
    for (const auto& cell : row) lines = std::max(lines, cell.size());
    return static_cast<int>(lines) * PrintLineHeight(PrintStyle::Cell) + 2 * kCellPaddingY;
}

// Places the record page by page, from the top of the first.
class Pages {
public:
    explicit Pages(PrintedRecord& printed) : printed_(printed) { printed_.pages = 1; }

    int Room() const { return kContentBottom - y_; }
    bool AtTop() const { return y_ == kContentTop; }
    void NewPage() {
        ++printed_.pages;
        y_ = kContentTop;
    }
    void Skip(int height) { y_ += height; }

    void Line(const std::string& text, PrintStyle style, int left) {
        printed_.texts.push_back({printed_.pages - 1, style, left, y_, text});
        y_ += PrintLineHeight(style);
    }

    // A row of a table at the current place; its rules are drawn when the part of the table on this
    // page is closed.
    void Row(const std::vector<std::vector<std::string>>& row, const std::vector<int>& widths) {
        if (partTop_ < 0) partTop_ = y_;
        int left = kContentLeft;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            int top = y_ + kCellPaddingY;
            for (const std::string& line : row[i]) {
                printed_.texts.push_back(
                    {printed_.pages - 1, PrintStyle::Cell, left + kCellPaddingX, top, line});
                top += PrintLineHeight(PrintStyle::Cell);
            }
            left += widths[i];
        }
        rowTops_.push_back(y_);
        y_ += RowHeight(row);
    }

    // The rules of the part of the table on this page: above every row, below the last, and at
    // either side of every column.
    void ClosePart(const std::vector<int>& widths) {
        if (partTop_ < 0) return;
        const int page = printed_.pages - 1, right = kContentLeft + kContentWidth;
        for (const int top : rowTops_) printed_.rules.push_back({page, kContentLeft, top, right, top});
        printed_.rules.push_back({page, kContentLeft, y_, right, y_});
        int x = kContentLeft;
        printed_.rules.push_back({page, x, partTop_, x, y_});
        for (const int width : widths) {
            x += width;
            printed_.rules.push_back({page, x, partTop_, x, y_});
        }
        partTop_ = -1;
        rowTops_.clear();
    }

private:
    PrintedRecord& printed_;
    int y_ = kContentTop;
    int partTop_ = -1;
    std::vector<int> rowTops_;
};

}  // namespace

PrintFace PrintFaceOf(PrintStyle style) {
    switch (style) {
    case PrintStyle::Title: return {"宋体", 16, true};
    case PrintStyle::Heading: return {"宋体", 12, true};
    case PrintStyle::Cell: break;
    }
    return {"宋体", 10.5, false};
}

int PrintLineHeight(PrintStyle style) {
    return static_cast<int>(std::lround(PrintFaceOf(style).points * 20 * 1.2));
}

std::vector<std::string> BreakLines(std::string_view text, int width, PrintStyle style,
                                    const PrintMeasure& measure) {
    std::vector<std::string> lines(1);
    for (const std::string_view unit : Units(text)) {
        std::string& line = lines.back();
        const bool blank = unit.front() == ' ';
        if (line.empty() && blank) continue;  // no line starts with blanks
        if (measure.Width(line + std::string(unit), style) <= width) {
            line += unit;
            continue;
        }
        if (blank) {
            lines.emplace_back();
            continue;
        }
        while (!lines.back().empty() && lines.back().back() == ' ') lines.back().pop_back();
        if (!lines.back().empty()) lines.emplace_back();
        if (measure.Width(unit, style) <= width) {
            lines.back() = unit;
        } else {
            std::vector<std::string> pieces = SplitUnit(unit, width, style, measure);
            lines.back() = pieces.front();
            lines.insert(lines.end(), pieces.begin() + 1, pieces.end());
        }
    }
    while (!lines.back().empty() && lines.back().back() == ' ') lines.back().pop_back();
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

PrintedRecord LayOutForPrint(const CalculationRecord& record, const PrintMeasure& measure) {
    PrintedRecord printed;
    Pages pages(printed);
    for (const std::string& line : BreakLines(record.title, kContentWidth, PrintStyle::Title, measure))
        pages.Line(line, PrintStyle::Title,
                   kContentLeft + (kContentWidth - measure.Width(line, PrintStyle::Title)) / 2);
    pages.Skip(kTitleSpaceAfter);

    for (const RecordTable& table : record.tables) {
        const std::vector<int> widths = ColumnWidths(table, measure);
        const auto header = table.columns.empty() ? std::vector<std::vector<std::string>>()
                                                  : CellLines(table.columns, widths, measure);
        const std::vector<std::string> heading =
            BreakLines(HeadingText(table), kContentWidth, PrintStyle::Heading, measure);
        const int headingHeight = static_cast<int>(heading.size()) * PrintLineHeight(PrintStyle::Heading);

        // A heading stays with the first row of its table.
        std::vector<std::vector<std::vector<std::string>>> rows;
        for (const auto& row : table.rows) rows.push_back(CellLines(row, widths, measure));
        const int firstRows =
            (header.empty() ? 0 : RowHeight(header)) + (rows.empty() ? 0 : RowHeight(rows.front()));
        int before = pages.AtTop() ? 0 : kHeadingSpaceBefore;
        if (before + headingHeight + kHeadingSpaceAfter + firstRows > pages.Room() && !pages.AtTop()) {
            pages.NewPage();
            before = 0;
        }
        pages.Skip(before);
        for (const std::string& line : heading) pages.Line(line, PrintStyle::Heading, kContentLeft);
        pages.Skip(kHeadingSpaceAfter);

        if (!header.empty()) pages.Row(header, widths);
        for (const auto& row : rows) {
            // A row that does not fit goes whole to the next page, under the column captions again.
            if (RowHeight(row) > pages.Room() && !pages.AtTop()) {
                pages.ClosePart(widths);
                pages.NewPage();
                if (!header.empty()) pages.Row(header, widths);
            }
            pages.Row(row, widths);
        }
        pages.ClosePart(widths);
    }
    return printed;
}
