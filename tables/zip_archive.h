#pragma once

// The zip container a workbook is: its central directory read from the end of the file, and an
// entry inflated piece by piece with zlib, never held whole. What a file says of itself is checked
// before it is believed: an entry stops at the size it states and must come out with its CRC, and
// no entry may state more than a workbook's part ever holds.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "table_fault.h"

// The bytes of a file, read at any offset: a file on disk, or bytes held in memory (a test's, the
// page's).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Up to `size` bytes from `offset`; fewer only at the end or on a read error.
    virtual std::size_t Read(std::uint64_t offset, char* into, std::size_t size) = 0;
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    std::size_t Read(std::uint64_t offset, char* into, std::size_t size) override;

private:
    std::string_view bytes_;
};

struct ZipEntry {
    std::string name;          // "xl/worksheets/sheet1.xml"
    std::uint16_t method = 0;  // 0 stored, 8 deflated
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0, size = 0, localHeader = 0;
};

// The most an entry may state it inflates to: a sheet of a million rows is a few hundred MB of XML.
constexpr std::uint64_t kMaxEntryBytes = std::uint64_t{1} << 30;

struct ZipDirectory {
    std::vector<ZipEntry> entries;
    TableProblem problem;  // why the file is no zip, or a damaged one: none when it was read
    const ZipEntry* Find(std::string_view name) const;
};
ZipDirectory ReadZipDirectory(ByteSource& source);

// Inflates an entry, handing each piece to `piece` as it comes; `piece` returns false to stop. The
// problem, or none when the entry came out whole, with its size and CRC, or was stopped.
TableProblem InflateZipEntry(ByteSource& source, const ZipEntry& entry,
                             const std::function<bool(std::string_view)>& piece);
