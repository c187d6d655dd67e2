#pragma once

// How a text typed by a person, into a cell or a box, is compared with the names and numbers the
// program knows: the one place that says what a blank is, so that a cell, a drop-down's own text
// and a header read alike whatever program exported them.

#include <string>
#include <string_view>

// The length of the blank at the start of `text`, 0 where none is: a space or a tab, and what
// spreadsheets and web pages put around a value where a space is meant: the no-break space, the
// ideographic (full-width) space, the byte-order mark and the zero-width space.
std::size_t BlankAt(std::string_view text);

// A text as it is compared: full-width letters, digits and signs (U+FF01 to U+FF5E) as their ASCII
// forms, "²" as "2", ASCII letters in lower case unless `lowerCase` is false, and each blank kept as
// one " " only where `keepBlanks` asks, otherwise dropped.
std::string Normalised(std::string_view text, bool keepBlanks, bool lowerCase = true);

// Whether a text holds nothing but blanks.
bool IsBlankText(std::string_view text);

// Whether a text holds a digit, an ASCII or a full-width one.
bool HoldsDigit(std::string_view text);

// A text as a hint or a message quotes it: in “ ”, at most 12 characters, cut at a character
// boundary and marked "…" where it is longer.
std::string QuotedText(std::string_view text);
