#pragma once

// Results written whole or not at all. The bytes go to a new file in the destination's folder,
// which takes the destination's name only once every byte is written and on the disk; until then,
// and after any failure, a file of that name stays as it was. Nothing is created before the first
// byte. A destination that exists and is no regular file (a terminal, /dev/null, a pipe) is
// written as it is, and so is a stream such as standard output.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "table_fault.h"

class ResultsFile {
public:
    // A file by its UTF-8 name.
    explicit ResultsFile(std::string path);
    // A stream already open, written as it is.
    explicit ResultsFile(std::FILE* stream);
    ResultsFile(const ResultsFile&) = delete;
    ResultsFile& operator=(const ResultsFile&) = delete;
    // A temporary file not committed is removed: the destination keeps what it held.
    ~ResultsFile();

    bool Write(std::string_view bytes);
    // True when the destination now holds every byte written; with nothing written, nothing is
    // created and it is true.
    bool Commit();
    // What failed, after a false from Write or Commit.
    const TableProblem& Problem() const { return problem_; }

private:
    bool Open();
    bool Fail(TableProblem what);

    std::string path_;
    std::string temporary_;  // "" when the destination is written as it is
    std::FILE* file_ = nullptr;
    bool ownsFile_ = true;
    bool failed_ = false;
    TableProblem problem_;
};

// Whether two names are one file, also through a link or another spelling of its path; false when
// either does not exist.
bool SameFile(const std::string& a, const std::string& b);
// Whether an open stream reads or writes the file of that name.
bool SameFile(std::FILE* stream, const std::string& path);

// Whether a file of that name exists.
bool FileExists(const std::string& path);
// A whole file by its UTF-8 name, none when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& path);
// The rest of an open file, which it closes; none on a read error.
std::optional<std::string> ReadWholeStream(std::FILE* file);

// What a C library's error number says went wrong with a file written (0: the write failed unsaid).
TableProblem WriteProblem(int code);

// Writes a whole file as ResultsFile does; none when it is written, else what failed.
TableProblem SaveWhole(const std::string& path, std::string_view bytes);

// Platform parts, written once for POSIX and once for Windows.
namespace results_file_platform {
// Opens a new file for writing in the folder of `path`, named after it, and tells its name; or, for
// a destination that exists and is no regular file, the destination itself, `temporary` left "".
// nullptr when it cannot, with what went wrong in `problem`.
std::FILE* OpenFor(const std::string& path, std::string& temporary, TableProblem& problem);
// Puts the written bytes on the disk and gives the temporary file the destination's name.
bool Replace(std::FILE* file, const std::string& temporary, const std::string& path, TableProblem& problem);
void Remove(const std::string& temporary);
}  // namespace results_file_platform
