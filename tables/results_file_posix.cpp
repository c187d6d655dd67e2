// Results files on POSIX: a temporary file beside the destination, fsync, rename.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "results_file.h"

namespace {

// The file a name stands for: a link's target, so that the link stays a link.
std::string Resolved(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

namespace results_file_platform {

std::FILE* OpenFor(const std::string& name, std::string& temporary, TableProblem& problem) {
    const std::string path = Resolved(name);
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) problem = WriteProblem(errno);
        return file;
    }
    const std::size_t slash = path.rfind('/');
    temporary = FolderOf(path) + "/." + path.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        problem = WriteProblem(errno);
        temporary.clear();
        return nullptr;
    }
    // The permissions the destination has, or those a new file gets.
    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(descriptor, mode);
    std::FILE* file = fdopen(descriptor, "wb");
    if (!file) {
        problem = WriteProblem(errno);
        close(descriptor);
        Remove(temporary);
        temporary.clear();
    }
    return file;
}

bool Replace(std::FILE* file, const std::string& temporary, const std::string& name, TableProblem& problem) {
    const std::string path = Resolved(name);
    bool written = fsync(fileno(file)) == 0;
    if (!written) problem = WriteProblem(errno);
    if (std::fclose(file) != 0 && written) {
        written = false;
        problem = WriteProblem(errno);
    }
    if (!written) return false;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        problem = WriteProblem(errno);
        return false;
    }
    // The new name on the disk too.
    if (const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

void Remove(const std::string& temporary) { unlink(temporary.c_str()); }

}  // namespace results_file_platform

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool SameFile(std::FILE* stream, const std::string& path) {
    struct stat first {
    }, second{};
    return fstat(fileno(stream), &first) == 0 && stat(path.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool FileExists(const std::string& path) {
    struct stat existing {};
    return stat(path.c_str(), &existing) == 0;
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    return file ? ReadWholeStream(file) : std::nullopt;
}
