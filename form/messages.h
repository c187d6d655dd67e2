#pragma once

// The window's modal messages, whatever toolkit shows them: their icons, titles and texts, and the
// caption of their one button.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"

struct Message {
    enum class Icon { Warning, Error, Information };
    Icon icon;
    std::string title;
    std::string text;
};

// A warning's title, and the column or the record's row that carries one; the column of hints.
constexpr char kWarningTitle[] = "注意";
constexpr char kHintTitle[] = "提示";

// The caption of a message's one button, whatever the system's language.
constexpr char kOkCaption[] = "确定";

// A modal question and its buttons, two or three: the window returns the index of the one pressed,
// the last one when the question is closed without an answer.
struct Question {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

// Shown when the governing thickness exceeds its upper bound.
Message ThicknessWarning();

// The report of an arithmetic fault, naming its kind; FaultText is its first line, "计算出错：溢出".
Message FaultReport(ArithmeticFault::Kind kind);
std::string FaultText(ArithmeticFault::Kind kind);

// Name, version, the code followed, the licence and the engineering notice.
Message AboutMessage();

// The widest line of a message, in columns: a Chinese character two, a Latin letter one. Every
// window's box holds it unwrapped: 28 characters at the page's 12 px, its narrowest.
constexpr int kMessageColumns = 56;

// A message's text with its lines set where a reader pauses: after a mark (，。；：、！？ and the
// closing brackets and quotes), at a blank, or at a path's separator; never inside a word or a
// number, never after an opening bracket. A line that wraps keeps its indentation; a phrase
// wider than the line stands whole on a line of its own. The line breaks it had stay.
std::string BreakAtPhrases(std::string_view text, int columns = kMessageColumns);

// The same with each line's width as a window measures it (in pixels, say), at most `widest`.
using TextWidth = std::function<int(std::string_view text)>;
std::string BreakAtPhrases(std::string_view text, int widest, const TextWidth& width);
