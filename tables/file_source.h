#pragma once

// A file on disk as a ByteSource, read at any offset, for the workbooks' zip.

#include <cstdio>

#include "zip_archive.h"

class FileSource : public ByteSource {
public:
    // `file` stays the caller's, open for reading in binary.
    explicit FileSource(std::FILE* file);
    std::uint64_t Size() const override { return size_; }
    std::size_t Read(std::uint64_t offset, char* into, std::size_t size) override;

private:
    std::FILE* file_;
    std::uint64_t size_ = 0;
};
