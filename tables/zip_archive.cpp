#include "zip_archive.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <set>

#include "piece.h"

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEntrySignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndBytes = 22;
constexpr std::size_t kEntryBytes = 46;
constexpr std::size_t kLocalBytes = 30;
// The end record stands within its own size and a comment of at most 65535 bytes of the end.
constexpr std::size_t kEndSearch = kEndBytes + 0xFFFF;
// A workbook has tens of parts, a few hundred with pictures; a directory of more is no workbook.
constexpr std::size_t kMaxEntries = 10000;

std::uint16_t Two(const char* at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(at[0]) | static_cast<unsigned char>(at[1])
                                                                              << 8);
}

std::uint32_t Four(const char* at) { return Two(at) | static_cast<std::uint32_t>(Two(at + 2)) << 16; }

bool ReadAll(ByteSource& source, std::uint64_t offset, char* into, std::size_t size) {
    return offset <= source.Size() && size <= source.Size() - offset &&
           source.Read(offset, into, size) == size;
}

}  // namespace

std::size_t MemorySource::Read(std::uint64_t offset, char* into, std::size_t size) {
    if (offset >= bytes_.size()) return 0;
    const std::size_t count = std::min<std::uint64_t>(size, bytes_.size() - offset);
    std::copy_n(bytes_.data() + offset, count, into);
    return count;
}

const ZipEntry* ZipDirectory::Find(std::string_view name) const {
    for (const ZipEntry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

namespace {

// Where the directory stands and how many entries it lists, from the end record; an error where
// there is none, or one no workbook has.
struct DirectoryPlace {
    std::size_t count = 0;
    std::uint32_t bytes = 0, at = 0;
    TableProblem problem;
};

DirectoryPlace FindDirectory(ByteSource& source) {
    DirectoryPlace place;
    const std::uint64_t size = source.Size();
    const std::size_t tail = static_cast<std::size_t>(std::min<std::uint64_t>(size, kEndSearch));
    std::string end(tail, '\0');
    if (tail < kEndBytes || !ReadAll(source, size - tail, end.data(), tail)) {
        place.problem.what = TableFault::NotZip;
        return place;
    }
    std::size_t at = tail - kEndBytes + 1;
    while (at-- > 0 && Four(end.data() + at) != kEndSignature) {
    }
    if (at == static_cast<std::size_t>(-1)) {
        place.problem.what = TableFault::NoZipDirectory;
        return place;
    }
    const char* record = end.data() + at;
    place = {Two(record + 10), Four(record + 12), Four(record + 16), {}};
    if (place.count == 0xFFFF || place.bytes == 0xFFFFFFFF || place.at == 0xFFFFFFFF)
        place.problem.what = TableFault::Zip64;
    else if (place.count > kMaxEntries)
        place.problem = {.what = TableFault::TooManyParts, .number = place.count};
    // The directory stands within the file: its sizes are checked before any memory is taken for it.
    else if (place.at > size || place.bytes > size - place.at)
        place.problem.what = TableFault::DirectoryBeyondFile;
    return place;
}

}  // namespace

ZipDirectory ReadZipDirectory(ByteSource& source) {
    ZipDirectory directory;
    const DirectoryPlace place = FindDirectory(source);
    if (place.problem) {
        directory.problem = place.problem;
        return directory;
    }
    std::string entries(place.bytes, '\0');
    if (!ReadAll(source, place.at, entries.data(), entries.size())) {
        directory.problem.what = TableFault::DirectoryBeyondFile;
        return directory;
    }
    std::size_t offset = 0;
    std::set<std::string> names;
    for (std::size_t i = 0; i < place.count; ++i) {
        const char* entry = entries.data() + offset;
        if (entries.size() - offset < kEntryBytes || Four(entry) != kEntrySignature) {
            directory.problem = {.what = TableFault::EntryUnreadable, .number = i + 1};
            return directory;
        }
        const std::size_t nameBytes = Two(entry + 28), extraBytes = Two(entry + 30),
                          commentBytes = Two(entry + 32);
        if (entries.size() - offset - kEntryBytes < nameBytes + extraBytes + commentBytes) {
            directory.problem = {.what = TableFault::EntryBeyondDirectory, .number = i + 1};
            return directory;
        }
        if (Two(entry + 8) & 1) {
            directory.problem.what = TableFault::Encrypted;
            return directory;
        }
        std::string name(entry + kEntryBytes, nameBytes);
        // Two entries of one name: readers differ on which counts (the first, or the last), so
        // whichever is taken could be the one the writer did not mean.
        if (!names.insert(name).second) {
            directory.problem = {.what = TableFault::PartTwice, .part = name};
            return directory;
        }
        directory.entries.push_back({std::move(name), Two(entry + 10), Four(entry + 16), Four(entry + 20),
                                     Four(entry + 24), Four(entry + 42)});
        offset += kEntryBytes + nameBytes + extraBytes + commentBytes;
    }
    return directory;
}

namespace {

// An entry's data handed on a piece at a time, each piece counted against the size the directory
// states (one that inflates past it lies about itself: a bomb, or damage) and the whole checked
// against the stated size and CRC.
class EntryReader {
public:
    EntryReader(ByteSource& source, const ZipEntry& entry, std::uint64_t at,
                const std::function<bool(std::string_view)>& piece)
        : source_(source),
          entry_(entry),
          piece_(piece),
          at_(at),
          left_(entry.compressedSize),
          in_(kPieceBytes, '\0') {}

    // Stored as it is.
    TableProblem Stored() {
        for (;;) {
            const std::size_t take = left_ == 0 ? 0 : Next();
            if (left_ > 0 && take == 0) return Damaged(TableFault::PartCutShort);
            if (take == 0) return Checked();
            if (!Hand(in_.data(), take)) return problem_;
        }
    }

    // Deflated, inflated through zlib.
    TableProblem Deflated() {
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return Damaged(TableFault::NoInflater);
        std::string out(kPieceBytes, '\0');
        bool ended = false, stopped = false;
        while (!problem_ && !stopped && !ended) {
            if (stream.avail_in == 0) {
                const std::size_t take = left_ == 0 ? 0 : Next();
                if (take == 0) {
                    problem_ = Damaged(TableFault::PartIncomplete);
                    break;
                }
                stream.next_in = reinterpret_cast<Bytef*>(in_.data());
                stream.avail_in = static_cast<uInt>(take);
            }
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END)
                ended = true;
            else if (result != Z_OK)
                problem_ = Damaged(TableFault::PartCorrupt);
            const std::size_t size = out.size() - stream.avail_out;
            if (!problem_ && size > 0) stopped = !Hand(out.data(), size);
        }
        inflateEnd(&stream);
        if (problem_ || !ended) return problem_;
        return Checked();
    }

private:
    // The next piece of the entry's data as the file holds it, into in_: its size, 0 at its end or
    // where it cannot be read.
    std::size_t Next() {
        const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(left_, kPieceBytes));
        if (!ReadAll(source_, at_, in_.data(), take)) return 0;
        at_ += take;
        left_ -= take;
        return take;
    }

    // A piece on to whoever takes it: false where it is past the stated size, or they stop.
    bool Hand(const char* data, std::size_t size) {
        produced_ += size;
        if (produced_ > entry_.size) {
            problem_ = Damaged(TableFault::PartOverlong);
            return false;
        }
        crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size));
        return piece_(std::string_view(data, size));
    }

    // The whole entry read: as large as stated, and its CRC the stated one.
    TableProblem Checked() const {
        return produced_ != entry_.size || crc_ != entry_.crc ? Damaged(TableFault::PartChecksum)
                                                              : TableProblem{};
    }

    TableProblem Damaged(TableFault what) const { return {.what = what, .part = entry_.name}; }

    ByteSource& source_;
    const ZipEntry& entry_;
    const std::function<bool(std::string_view)>& piece_;
    std::uint64_t at_, left_, produced_ = 0;
    uLong crc_ = crc32(0, nullptr, 0);
    TableProblem problem_;
    std::string in_;
};

}  // namespace

TableProblem InflateZipEntry(ByteSource& source, const ZipEntry& entry,
                             const std::function<bool(std::string_view)>& piece) {
    if (entry.size > kMaxEntryBytes)
        return {.what = TableFault::PartTooLarge, .part = entry.name, .number = entry.size};
    if (entry.method != 0 && entry.method != 8)
        return {.what = TableFault::PartMethod, .part = entry.name, .number = entry.method};
    // The data after the entry's local header, which has names and extras of its own lengths.
    std::array<char, kLocalBytes> local{};
    if (!ReadAll(source, entry.localHeader, local.data(), local.size()) ||
        Four(local.data()) != kLocalSignature)
        return {.what = TableFault::PartNoData, .part = entry.name};
    const std::uint64_t at =
        entry.localHeader + kLocalBytes + Two(local.data() + 26) + Two(local.data() + 28);
    if (at > source.Size() || entry.compressedSize > source.Size() - at)
        return {.what = TableFault::PartBeyondFile, .part = entry.name};
    EntryReader reader(source, entry, at, piece);
    return entry.method == 0 ? reader.Stored() : reader.Deflated();
}
