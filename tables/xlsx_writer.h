#pragma once

// A workbook written as it goes, as Excel 2007 and later, WPS and LibreOffice open it (.xlsx): sheets
// of rows streamed through zlib into a zip whose entries carry their sizes after their data, so that
// no sheet is held whole. A cell is a text, or a number kept with the decimals it is shown with
// (9.375 as 0.000, 7 as 0), so that a spreadsheet shows the program's digits and still computes with
// the number.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct XlsxCell {
    std::string text;     // a number's text ("9.375", "7") where `number`
    bool number = false;  // stored as a number, with as many decimals as the text shows
    bool bold = false;
};

class XlsxWriter {
public:
    // `out` takes the bytes as they come and returns false when it cannot.
    explicit XlsxWriter(std::function<bool(std::string_view)> out);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // A sheet begins, its first `frozenRows` rows kept in sight as the rest scroll; `landscape`, it
    // prints across landscape pages as wide as its columns.
    void StartSheet(const std::string& name, std::size_t frozenRows = 0, bool landscape = false);
    void Row(const std::vector<XlsxCell>& cells);
    void EndSheet();
    // The workbook's own parts and the zip's directory; false when any byte could not be written.
    bool Finish();

private:
    struct Zip;
    Zip* zip_;
    std::vector<std::string> sheets_;
    std::size_t rows_ = 0;
    bool landscape_ = false;
    std::string pending_;
};

// Whether a text is a number as the program writes one ("9.375", "7", "-0.5", " 14.616" with its
// blank for the sign): plain decimal digits, nothing a spreadsheet would read otherwise.
bool IsPlainDecimal(std::string_view text);
