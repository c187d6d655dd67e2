#include "results_file.h"

#include <cerrno>
#include <cstring>

#include "piece.h"

namespace platform = results_file_platform;

TableProblem WriteProblem(int code) {
    switch (code) {
    case 0: return {.what = TableFault::WriteFailed};
    case ENOSPC: return {.what = TableFault::DiskFull};
#ifdef EDQUOT
    case EDQUOT: return {.what = TableFault::QuotaFull};
#endif
    case EACCES:
    case EPERM: return {.what = TableFault::NoPermission};
    case EROFS: return {.what = TableFault::ReadOnlyDisk};
    case ENOENT: return {.what = TableFault::NoFolder};
    case EISDIR: return {.what = TableFault::IsFolder};
    case ENAMETOOLONG: return {.what = TableFault::NameTooLong};
    default: break;
    }
    return {.what = TableFault::SystemError,
            .number = static_cast<std::uint64_t>(code),
            .detail = std::strerror(code)};
}

ResultsFile::ResultsFile(std::string path) : path_(std::move(path)) {}

ResultsFile::ResultsFile(std::FILE* stream) : file_(stream), ownsFile_(false) {}

ResultsFile::~ResultsFile() {
    if (!ownsFile_ || !file_) return;
    std::fclose(file_);
    if (!temporary_.empty()) platform::Remove(temporary_);
}

bool ResultsFile::Fail(TableProblem what) {
    failed_ = true;
    problem_ = std::move(what);
    return false;
}

bool ResultsFile::Open() {
    TableProblem problem;
    file_ = platform::OpenFor(path_, temporary_, problem);
    return file_ ? true : Fail(problem);
}

bool ResultsFile::Write(std::string_view bytes) {
    if (failed_) return false;
    if (!file_ && !Open()) return false;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return Fail(WriteProblem(errno));
    return true;
}

bool ResultsFile::Commit() {
    if (failed_) return false;
    if (!file_) return true;
    errno = 0;
    if (std::fflush(file_) != 0) return Fail(WriteProblem(errno));
    if (!ownsFile_) return true;
    TableProblem problem;
    bool replaced = true;
    if (temporary_.empty()) {
        replaced = std::fclose(file_) == 0;
        if (!replaced) problem = WriteProblem(errno);
    } else {
        replaced = platform::Replace(file_, temporary_, path_, problem);
    }
    file_ = nullptr;
    if (!replaced) {
        if (!temporary_.empty()) platform::Remove(temporary_);
        return Fail(problem);
    }
    temporary_.clear();
    return true;
}

TableProblem SaveWhole(const std::string& path, std::string_view bytes) {
    ResultsFile file(path);
    if (file.Write(bytes) && file.Commit()) return {};
    return file.Problem();
}

std::optional<std::string> ReadWholeStream(std::FILE* file) {
    std::string bytes;
    char piece[kPieceBytes];
    for (std::size_t read; (read = std::fread(piece, 1, sizeof piece, file)) > 0;) bytes.append(piece, read);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}
