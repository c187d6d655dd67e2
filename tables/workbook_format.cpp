#include <algorithm>

#include "workbook.h"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

}  // namespace

WorkbookFormat WorkbookFormatOf(std::string_view fileName, std::string_view firstBytes) {
    const std::string name = Lower(fileName);
    // An OpenDocument file starts with its media type, stored first in its zip.
    if (firstBytes.starts_with("PK\x03\x04") || firstBytes.starts_with("PK\x05\x06"))
        return firstBytes.find("opendocument.spreadsheet") != std::string_view::npos || name.ends_with(".ods")
                   ? WorkbookFormat::Ods
                   : WorkbookFormat::Xlsx;
    // The compound file of Excel 97-2003 and of WPS; a "report.xls" that is text is read as text.
    if (firstBytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return WorkbookFormat::Xls;
    // A workbook by its name that is no zip: damaged, and said so.
    if (name.ends_with(".xlsx") || name.ends_with(".xlsm")) return WorkbookFormat::Xlsx;
    if (name.ends_with(".ods")) return WorkbookFormat::Ods;
    return WorkbookFormat::None;
}
