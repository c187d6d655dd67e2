#pragma once

// A table's bytes as rows, in pieces as a file or a pipe delivers them, in any encoding spreadsheets
// save in: the encoding told by the first piece, each piece cut after its last whole character and
// converted, the separator told by the first lines. Memory stays flat whatever the pieces, the lines
// or their ends.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "delimited_text.h"
#include "text_encoding.h"

class TableDecoder {
public:
    // `isHeader` tells the separator, as DetectSeparator takes it.
    explicit TableDecoder(HeaderTest isHeader = nullptr) : isHeader_(isHeader) {}

    // Takes the next bytes; the rows they complete are appended to `rows`.
    void Feed(std::string_view bytes, std::vector<TableRow>& rows);
    // After the last bytes: the rest.
    void Finish(std::vector<TableRow>& rows);

private:
    void Decode(bool end, std::vector<TableRow>& rows);

    HeaderTest isHeader_;
    std::string bytes_, text_;
    std::optional<TextEncoding> encoding_;
    std::optional<DelimitedReader> reader_;
};
