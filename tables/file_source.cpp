#include "file_source.h"

namespace {

// Offsets beyond 2 GB on every C library: a workbook's zip states them in 32 bits.
bool SeekTo(std::FILE* file, std::uint64_t offset, int whence = SEEK_SET) {
#ifdef _WIN32
    return _fseeki64(file, static_cast<__int64>(offset), whence) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), whence) == 0;
#endif
}

std::uint64_t Tell(std::FILE* file) {
#ifdef _WIN32
    return static_cast<std::uint64_t>(_ftelli64(file));
#else
    return static_cast<std::uint64_t>(ftello(file));
#endif
}

}  // namespace

FileSource::FileSource(std::FILE* file) : file_(file) {
    if (SeekTo(file_, 0, SEEK_END)) size_ = Tell(file_);
}

std::size_t FileSource::Read(std::uint64_t offset, char* into, std::size_t size) {
    if (!SeekTo(file_, offset)) return 0;
    return std::fread(into, 1, size, file_);
}
