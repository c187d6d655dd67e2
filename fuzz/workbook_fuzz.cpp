// libFuzzer targets, one for each reader (VARDELIN_FUZZ_ODS chooses .ods, else .xlsx): arbitrary
// bytes as a workbook. The first byte chooses how: as the file itself, so that the zip's directory and entries are fuzzed; or as the texts of a workbook's
// parts, separated by a line "--", stored in a zip made here with their CRCs right, so that the
// XML of each part and what is read from it are fuzzed past the zip's checks. The readers may only
// say what they cannot read; every row they hand over keeps within the bounds of a table.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tables/workbook.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void Little(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A zip of stored entries, as small as the format allows.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string zip, directory;
    for (const auto& [name, data] : entries) {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
        const auto offset = static_cast<std::uint32_t>(zip.size());
        const auto size = static_cast<std::uint32_t>(data.size());
        const auto nameSize = static_cast<std::uint32_t>(name.size());
        zip += "PK\x03\x04";
        Little(zip, 10, 2), Little(zip, 0, 2), Little(zip, 0, 2), Little(zip, 0, 4), Little(zip, crc, 4);
        Little(zip, size, 4), Little(zip, size, 4), Little(zip, nameSize, 2), Little(zip, 0, 2);
        zip += name + data;
        directory += "PK\x01\x02";
        Little(directory, 20, 2), Little(directory, 10, 2), Little(directory, 0, 2), Little(directory, 0, 2);
        Little(directory, 0, 4), Little(directory, crc, 4), Little(directory, size, 4),
            Little(directory, size, 4);
        Little(directory, nameSize, 2), Little(directory, 0, 2), Little(directory, 0, 2),
            Little(directory, 0, 2);
        Little(directory, 0, 2), Little(directory, 0, 4), Little(directory, offset, 4);
        directory += name;
    }
    const auto count = static_cast<std::uint32_t>(entries.size());
    const auto at = static_cast<std::uint32_t>(zip.size());
    zip += directory + "PK\x05\x06";
    Little(zip, 0, 4), Little(zip, count, 2), Little(zip, count, 2);
    Little(zip, static_cast<std::uint32_t>(directory.size()), 4), Little(zip, at, 4), Little(zip, 0, 2);
    return zip;
}

std::vector<std::string> Parts(std::string_view text) {
    std::vector<std::string> parts(1);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t mark = text.find("\n--\n", at);
        parts.back() += text.substr(at, mark == std::string_view::npos ? std::string_view::npos : mark - at);
        if (mark == std::string_view::npos) break;
        parts.emplace_back();
        at = mark + 4;
    }
    return parts;
}

void ReadEverySheet(const std::string& bytes, WorkbookFormat format) {
    MemorySource source(bytes);
    const WorkbookSheets sheets = ReadSheetNames(source, format);
    for (std::size_t sheet = 0; sheet < sheets.names.size() && sheet < 4; ++sheet) {
        std::size_t rows = 0;
        ReadSheetRows(source, format, sheet, [&rows](TableRow row) {
            Require(row.cells.size() <= kMaxSheetColumns);
            std::size_t bytes = 0;
            for (const std::string& cell : row.cells) {
                Require(cell.size() <= kMaxCellBytes);
                bytes += cell.size();
            }
            Require(bytes <= kMaxRowBytes);
            return ++rows < 10000;
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    constexpr bool ods = VARDELIN_FUZZ_ODS;
    const WorkbookFormat format = ods ? WorkbookFormat::Ods : WorkbookFormat::Xlsx;
    if ((data[0] & 1) == 0) {
        ReadEverySheet(std::string(text), format);
        return 0;
    }
    const std::vector<std::string> parts = Parts(text);
    static const char* const kXlsx[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                        "xl/sharedStrings.xml", "xl/styles.xml", "xl/worksheets/sheet1.xml"};
    std::vector<std::pair<std::string, std::string>> entries;
    if (ods)
        entries.emplace_back("content.xml", parts[0]);
    else
        for (std::size_t i = 0; i < parts.size() && i < std::size(kXlsx); ++i)
            entries.emplace_back(kXlsx[i], parts[i]);
    ReadEverySheet(StoredZip(entries), format);
    return 0;
}
