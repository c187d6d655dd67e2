#include "messages.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "calc/sealant_calculation.h"
#include "commands.h"
#include "form/release.h"

namespace {

const char* FaultName(ArithmeticFault::Kind kind) {
    switch (kind) {
    case ArithmeticFault::Kind::DivisionByZero: return "除数为零";
    case ArithmeticFault::Kind::Overflow: return "溢出";
    case ArithmeticFault::Kind::TypeMismatch: return "类型不匹配";
    }
    return "运算错误";
}

}  // namespace

Message ThicknessWarning() {
    return {Message::Icon::Warning, kWarningTitle,
            "硅酮结构胶采用的粘接厚度不应小于" + ConstantText(kMinimumThickness) + "mm，且不应大于" +
                ConstantText(kMaximumThickness) + "mm！"};
}

std::string FaultText(ArithmeticFault::Kind kind) { return std::string("计算出错：") + FaultName(kind); }

Message FaultReport(ArithmeticFault::Kind kind) {
    return {Message::Icon::Error, "错误", FaultText(kind) + "。\n请检查输入的数值。"};
}

Message AboutMessage() {
    // Appended piece by piece: GCC 12 warns falsely on one long chain of concatenations.
    std::string text = kProgramTitle;
    text +=
        "\n玻璃幕墙结构硅酮密封胶计算\n依据《玻璃幕墙工程技术规范》JGJ 102-2003\n\nCopyright (c) 2026 The ";
    text += kProgramName;
    text += " developers\n许可：";
    text += kLicence;
    text += "\n";
    text += kEngineeringNotice;
    return {Message::Icon::Information, CommandOf(CommandId::About).caption, text};
}

namespace {

// The marks a line may end after: the sentence's pauses and the closing brackets.
constexpr std::string_view kPauses[] = {"，", "。", "；", "：", "、", "！", "？", "）"};
// Closing quotes end no phrase, as the name they close belongs to the word after it ("“自重qG”列"),
// but no line begins with one either.
constexpr std::string_view kClosingQuotes[] = {"”", "」", "』", "》"};

std::size_t CharacterLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Two columns for the wide characters of Chinese text and its marks, one for the rest.
int Columns(std::string_view character) {
    return static_cast<unsigned char>(character.front()) >= 0xE1 ? 2 : 1;
}

bool IsPause(std::string_view character) {
    return std::find(std::begin(kPauses), std::end(kPauses), character) != std::end(kPauses);
}

bool IsClosingQuote(std::string_view character) {
    return std::find(std::begin(kClosingQuotes), std::end(kClosingQuotes), character) !=
           std::end(kClosingQuotes);
}

// The paragraph cut into pieces, each ending where a line may end: after a pause, before an opening
// bracket, after a path's separator, or at a blank between Latin words and figures ("N/mm² ，" yes; "第 14
// 行", where the blanks only set the figure apart, no). Marks that follow one another stay together, so that
// no line begins with one.
std::vector<std::string_view> Pieces(std::string_view paragraph) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    const auto wideAt = [paragraph](std::size_t at) {
        return at < paragraph.size() && static_cast<unsigned char>(paragraph[at]) >= 0xE1;
    };
    std::size_t previous = 0;  // the character before this one
    for (std::size_t at = 0; at < paragraph.size();) {
        const std::size_t length =
            std::min(CharacterLength(static_cast<unsigned char>(paragraph[at])), paragraph.size() - at);
        const std::string_view character = paragraph.substr(at, length);
        // An aside in brackets may begin a line.
        if (character == "（" && at > start) {
            pieces.push_back(paragraph.substr(start, at - start));
            start = at;
        }
        const bool latinBlank = character == " " && at > 0 && !wideAt(previous) && !wideAt(at + 1);
        const bool breaks = latinBlank || IsPause(character) || character == "/" || character == "\\";
        previous = at;
        at += length;
        const bool closing = IsPause(character) || IsClosingQuote(character);
        if (!breaks && !(closing && start == at - length && !pieces.empty())) continue;
        if (start == at - length && !pieces.empty() && closing) {
            const std::string_view last = pieces.back();
            pieces.back() = std::string_view(last.data(), last.size() + length);
        } else {
            pieces.push_back(paragraph.substr(start, at - start));
        }
        start = at;
    }
    if (start < paragraph.size()) pieces.push_back(paragraph.substr(start));
    return pieces;
}

int Width(std::string_view text) {
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length =
            std::min(CharacterLength(static_cast<unsigned char>(text[at])), text.size() - at);
        width += Columns(text.substr(at, length));
        at += length;
    }
    return width;
}

// Whether a piece ends a phrase with its mark, where a line best ends.
bool EndsPhrase(std::string_view piece) {
    if (piece.empty() || static_cast<unsigned char>(piece.back()) < 0x80) return false;
    std::size_t last = piece.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(piece[last]) & 0xC0) == 0x80) --last;
    const std::string_view mark = piece.substr(last);
    return IsPause(mark) || IsClosingQuote(mark);
}

// The paragraph's lines: as many pieces on a line as it holds, but a line that would end at a blank
// or a separator ends at its last phrase's mark instead, where that fills half the line or more
// ("…mm；" before "σ2 = 0.0123", not "σ2 =" before "0.0123").
void BreakParagraph(std::string_view paragraph, int widest, const TextWidth& width, std::string& out) {
    const std::size_t indented = std::min(paragraph.find_first_not_of(' '), paragraph.size());
    const std::string_view indent = paragraph.substr(0, indented);
    std::vector<std::string_view> line;  // the pieces of the line being set
    const auto text = [&](std::size_t pieces) {
        std::string shown(indent);
        for (std::size_t i = 0; i < pieces; ++i) shown += line[i];
        while (shown.ends_with(' ') && shown.size() > indent.size()) shown.pop_back();
        return shown;
    };
    for (const std::string_view piece : Pieces(paragraph.substr(indented))) {
        line.push_back(piece);
        while (line.size() > 1 && width(text(line.size())) > widest) {
            std::size_t kept = line.size() - 1;
            for (std::size_t end = kept; end > 0; --end)
                if (EndsPhrase(line[end - 1])) {
                    if (width(text(end)) * 2 >= widest) kept = end;
                    break;
                }
            out += text(kept);
            out += '\n';
            line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(kept));
        }
    }
    out += line.empty() ? std::string(indent) : text(line.size());
}

}  // namespace

std::string BreakAtPhrases(std::string_view text, int widest, const TextWidth& width) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        BreakParagraph(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), widest,
            width, out);
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

std::string BreakAtPhrases(std::string_view text, int columns) {
    return BreakAtPhrases(text, columns, Width);
}
