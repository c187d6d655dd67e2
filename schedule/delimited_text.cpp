#include "delimited_text.h"

#include <algorithm>

char DetectSeparator(std::string_view text) {
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\t') return '\t';
        if (c == '\n' || c == '\r') break;
    }
    return ',';
}

void DelimitedReader::EndField() {
    record_.push_back(std::move(field_));
    field_.clear();
}

void DelimitedReader::EndRecord(std::vector<Record>& records) {
    EndField();
    records.push_back(std::move(record_));
    record_.clear();
    started_ = false;
}

void DelimitedReader::Feed(std::string_view text, std::vector<Record>& records) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (state_ == State::AfterCarriageReturn) {
            state_ = State::FieldStart;
            if (c == '\n') continue;  // CR LF is one line break
        }
        if (state_ == State::Quoted) {  // everything up to the next quote at once
            const std::size_t quote = text.find('"', i);
            const std::size_t end = quote == std::string_view::npos ? text.size() : quote;
            field_.append(text.substr(i, end - i));
            i = end;
            if (quote != std::string_view::npos) state_ = State::QuoteInQuoted;
            continue;
        }
        if (state_ == State::QuoteInQuoted) {
            if (c == '"') {  // a doubled quote stands for one
                field_ += c;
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
            EndRecord(records);
            state_ = c == '\r' ? State::AfterCarriageReturn : State::FieldStart;
        } else if (c == '"' && state_ == State::FieldStart) {
            state_ = State::Quoted;
        } else {  // a run of plain characters, a quote among them kept as it stands
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != separator_ && text[end] != '\n' && text[end] != '\r')
                ++end;
            field_.append(text.substr(i, end - i));
            i = end - 1;
            state_ = State::Unquoted;
        }
    }
}

void DelimitedReader::Finish(std::vector<Record>& records) {
    if (started_ || !field_.empty()) EndRecord(records);
    state_ = State::FieldStart;
}

std::vector<Record> ReadDelimited(std::string_view text, char separator) {
    std::vector<Record> records;
    DelimitedReader reader(separator);
    reader.Feed(text, records);
    reader.Finish(records);
    return records;
}

std::string DelimitedLine(const Record& record, char separator, std::string_view lineBreak) {
    std::string line;
    std::size_t size = lineBreak.size() + record.size();
    for (const std::string& field : record) size += field.size() + 2;
    line.reserve(size);
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0) line += separator;
        const std::string& field = record[i];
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
