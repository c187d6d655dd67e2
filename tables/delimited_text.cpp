#include "delimited_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace {

// What a stored cell costs beyond its characters, so that a row of countless empty cells is bounded
// too.
constexpr std::size_t kCellOverhead = 32;

}  // namespace

char DetectSeparator(std::string_view head, HeaderTest isHeader) {
    struct Reading {
        char separator;
        std::vector<TableRow> rows;
    };
    std::array<Reading, 2> readings = {Reading{',', ReadTable(head, ',')},
                                       Reading{'\t', ReadTable(head, '\t')}};
    const bool cut = !head.empty() && head.back() != '\n' && head.back() != '\r';
    for (Reading& reading : readings)
        if (cut && reading.rows.size() > 1) reading.rows.pop_back();  // a line the head ends inside

    if (isHeader) {
        std::array<std::optional<std::size_t>, 2> header;
        for (std::size_t i = 0; i < readings.size(); ++i)
            for (std::size_t row = 0; row < readings[i].rows.size() && !header[i]; ++row)
                if (readings[i].rows[row].flaw == RowFlaw::None && isHeader(readings[i].rows[row].cells))
                    header[i] = row;
        if (header[0] || header[1]) {
            if (!header[1]) return ',';
            if (!header[0]) return '\t';
            if (*header[0] != *header[1]) return *header[0] < *header[1] ? ',' : '\t';
            return readings[1].rows[*header[1]].cells.size() > readings[0].rows[*header[0]].cells.size()
                       ? '\t'
                       : ',';
        }
    }

    // How many rows share the commonest width of two cells or more, and that width.
    const auto agreement = [](const std::vector<TableRow>& rows) {
        std::map<std::size_t, std::size_t> widths;
        for (const TableRow& row : rows)
            if (row.flaw == RowFlaw::None && row.cells.size() > 1) ++widths[row.cells.size()];
        std::pair<std::size_t, std::size_t> best{0, 0};
        for (const auto& [width, count] : widths) best = std::max(best, std::pair{count, width});
        return best;
    };
    return agreement(readings[1].rows) > agreement(readings[0].rows) ? '\t' : ',';
}

void DelimitedReader::Flaw(RowFlaw flaw) {
    if (row_.flaw != RowFlaw::None) return;
    row_.flaw = flaw;
    row_.flawColumn = row_.cells.size();
}

void DelimitedReader::Append(std::string_view text) {
    if (fieldTooLong_) return;
    if (field_.size() + text.size() > kMaxCellBytes) {
        fieldTooLong_ = true;
        field_.clear();
        field_.shrink_to_fit();
        return;
    }
    field_.append(text);
}

void DelimitedReader::EndField() {
    if (fieldTooLong_) Flaw(RowFlaw::CellTooLong);
    if (separatorAfterBreak_) Flaw(RowFlaw::QuoteAcrossRows);
    quotedBreak_ = separatorAfterBreak_ = false;
    rowBytes_ += field_.size() + kCellOverhead;
    if (rowBytes_ > kMaxRowBytes) Flaw(RowFlaw::RowTooLong);
    if (row_.flaw != RowFlaw::RowTooLong) row_.cells.push_back(std::move(field_));
    field_.clear();
    fieldTooLong_ = false;
}

void DelimitedReader::EndRow(std::vector<TableRow>& rows) {
    EndField();
    row_.separator = separator_;
    rows.push_back(std::move(row_));
    row_ = TableRow{};
    rowBytes_ = 0;
    started_ = false;
}

// A line break inside quotes is LF, CR LF or CR alone, as the lines around it are.
void DelimitedReader::CountLineBreaks(std::string_view quoted) {
    for (std::size_t at = quoted.find_first_of("\r\n"); at != std::string_view::npos;
         at = quoted.find_first_of("\r\n", at + 1)) {
        const bool crLf = quoted[at] == '\n' && (at > 0 ? quoted[at - 1] == '\r' : quotedAfterCr_);
        if (!crLf) ++row_.lines;
    }
    if (!quoted.empty()) {
        quotedAfterCr_ = quoted.back() == '\r';
        quotedAfterBreak_ = quoted.back() == '\r' || quoted.back() == '\n';
    }
}

void DelimitedReader::Feed(std::string_view text, std::vector<TableRow>& rows) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (state_ == State::AfterCarriageReturn) {
            state_ = State::FieldStart;
            if (c == '\n') continue;  // CR LF is one line break
        }
        if (state_ == State::Quoted) {  // everything up to the next quote at once
            const std::size_t quote = text.find('"', i);
            const std::size_t end = quote == std::string_view::npos ? text.size() : quote;
            const std::string_view quoted = text.substr(i, end - i);
            CountLineBreaks(quoted);
            const std::size_t lineBreak = quotedBreak_ ? 0 : quoted.find_first_of("\r\n");
            if (lineBreak != std::string_view::npos) {
                quotedBreak_ = true;
                separatorAfterBreak_ =
                    separatorAfterBreak_ || quoted.find(separator_, lineBreak) != std::string_view::npos;
            }
            Append(quoted);
            i = end;
            if (quote != std::string_view::npos) state_ = State::QuoteInQuoted;
            continue;
        }
        if (state_ == State::QuoteInQuoted) {
            if (c == '"') {  // a doubled quote stands for one
                Append("\"");
                quotedAfterCr_ = quotedAfterBreak_ = false;
                state_ = State::Quoted;
                continue;
            }
            state_ = State::Unquoted;  // what follows a closing quote is kept as it stands
        }
        started_ = true;
        if (c == separator_) {
            EndField();
            state_ = State::FieldStart;
        } else if (c == '\n' || c == '\r') {
            EndRow(rows);
            state_ = c == '\r' ? State::AfterCarriageReturn : State::FieldStart;
        } else if (c == '"' && state_ == State::FieldStart) {
            state_ = State::Quoted;
            quotedAfterCr_ = quotedAfterBreak_ = false;
        } else {  // a run of plain characters, a quote among them kept as it stands
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != separator_ && text[end] != '\n' && text[end] != '\r')
                ++end;
            Append(text.substr(i, end - i));
            i = end - 1;
            state_ = State::Unquoted;
        }
    }
}

void DelimitedReader::Finish(std::vector<TableRow>& rows) {
    if (state_ == State::Quoted) {
        // The cell that swallowed the rest of the text is the flaw, whatever else befell the row.
        row_.flaw = RowFlaw::None;
        Flaw(RowFlaw::UnclosedQuote);
        if (quotedAfterBreak_) --row_.lines;  // the text's own last line break ends no line of the cell
        fieldTooLong_ = false;
        field_.clear();
    }
    if (started_ || !field_.empty() || row_.flaw != RowFlaw::None) EndRow(rows);
    state_ = State::FieldStart;
}

std::vector<TableRow> ReadTable(std::string_view text, char separator) {
    std::vector<TableRow> rows;
    DelimitedReader reader(separator);
    reader.Feed(text, rows);
    reader.Finish(rows);
    return rows;
}

std::vector<Cells> ReadDelimited(std::string_view text, char separator) {
    std::vector<Cells> cells;
    for (TableRow& row : ReadTable(text, separator)) cells.push_back(std::move(row.cells));
    return cells;
}

std::string DelimitedLine(const Cells& cells, char separator, std::string_view lineBreak) {
    std::string line;
    std::size_t size = lineBreak.size() + cells.size();
    for (const std::string& field : cells) size += field.size() + 2;
    line.reserve(size);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += separator;
        const std::string& field = cells[i];
        const bool plain = std::none_of(field.begin(), field.end(), [separator](char c) {
            return c == separator || c == '"' || c == '\n' || c == '\r';
        });
        if (plain) {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    line += lineBreak;
    return line;
}
