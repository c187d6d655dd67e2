#pragma once

// Tables as text, as spreadsheets read and write them: comma-separated values after RFC 4180, and
// the tab-separated text that Excel, WPS and LibreOffice put on the clipboard and save as "text".
// Fields may be quoted ("a, b", "say ""x""", a line break inside); lines end in CR LF or LF.

#include <string>
#include <string_view>
#include <vector>

using Record = std::vector<std::string>;

// The separator of a table: a tab when its first line has one outside quotes, else a comma.
char DetectSeparator(std::string_view text);

// Reads records from UTF-8 text given in pieces of any length, as it arrives from a file or a pipe.
class DelimitedReader {
public:
    explicit DelimitedReader(char separator) : separator_(separator) {}

    // Reads a piece; the records it completes are appended to `records`.
    void Feed(std::string_view text, std::vector<Record>& records);
    // After the last piece: the last record, if the text does not end with a line break.
    void Finish(std::vector<Record>& records);

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterCarriageReturn };
    void EndField();
    void EndRecord(std::vector<Record>& records);

    char separator_;
    State state_ = State::FieldStart;
    std::string field_;
    Record record_;
    bool started_ = false;  // whether the current record has any character yet
};

// Every record of a whole text.
std::vector<Record> ReadDelimited(std::string_view text, char separator);

// One record as a line of text with its line break: a field quoted only when it holds the
// separator, a quote or a line break.
std::string DelimitedLine(const Record& record, char separator, std::string_view lineBreak = "\r\n");
