#pragma once

// What went wrong with a table's file, as a value: what, and where (the sheet, the row, the column,
// the workbook's part). Whoever shows it to a person words it; this part speaks no sentence.

#include <cstddef>
#include <cstdint>
#include <string>

enum class TableFault {
    None,
    // The file as a whole.
    NotWorkbook,     // neither .xlsx nor .ods
    BinaryWorkbook,  // .xlsb
    NoSuchSheet,     // `sheet`
    // Its zip container.
    NotZip,
    NoZipDirectory,
    Zip64,
    TooManyParts,         // `number` of them
    DirectoryBeyondFile,  // the central directory stands past the file's end
    EntryUnreadable,      // the directory's entry `number`
    EntryBeyondDirectory,
    Encrypted,
    PartTwice,  // `part`
    PartMissing,
    PartTooLarge,  // `number` bytes stated
    PartMethod,    // compression method `number`
    PartNoData,
    PartBeyondFile,
    PartCutShort,
    PartIncomplete,
    PartCorrupt,
    PartOverlong,
    PartChecksum,
    NoInflater,
    // A part's XML.
    DocumentType,
    XmlTooLong,    // a name, attribute or nesting past `number` bytes
    XmlMalformed,  // at line `number`, in the parser's words in `detail`
    // A sheet's cells.
    RowOutOfOrder,   // `row`
    CellOutOfOrder,  // `row`, `column`
    TooManyColumns,  // `row`, past `number` columns
    TooManyRows,     // past `number`
    TooManyBytes,    // past `number` bytes
    SharedStringsTooLarge,
    TooManyMerges,
    // A file written.
    DiskFull,
    QuotaFull,
    NoPermission,
    ReadOnlyDisk,
    WriteProtected,
    NoFolder,
    IsFolder,
    NameTooLong,
    FileInUse,
    WriteFailed,
    SystemError,  // the system's error `number`, in its own words in `detail` where it has some
};

struct TableProblem {
    TableFault what = TableFault::None;
    std::string part{};               // the workbook's part: "xl/worksheets/sheet1.xml"
    std::size_t sheet = 0;            // from 1
    std::size_t row = 0, column = 0;  // from 1
    std::uint64_t number = 0;         // a count, a bound, a method, a line, an error code
    std::string detail{};

    explicit operator bool() const { return what != TableFault::None; }
    bool operator==(const TableProblem&) const = default;
};
