#include "delimited_text.h"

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
    for (const char c : text) {
        if (state_ == State::AfterCarriageReturn) {
            state_ = State::FieldStart;
            if (c == '\n') continue;  // CR LF is one line break
        }
        if (state_ == State::Quoted) {
            if (c == '"')
                state_ = State::QuoteInQuoted;
            else
                field_ += c;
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
        } else {
            field_ += c;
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
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0) line += separator;
        const std::string& field = record[i];
        if (field.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos) {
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
