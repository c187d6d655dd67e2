// Results files on Windows: a temporary file beside the destination, flushed to the disk, moved
// over it in one step.

#include <windows.h>
// The headers below build on windows.h.
#include <io.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "results_file.h"
#include "wide_text_windows.h"

namespace {

TableProblem WindowsProblem(DWORD code) {
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return {.what = TableFault::DiskFull};
    case ERROR_ACCESS_DENIED: return {.what = TableFault::NoPermission};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return {.what = TableFault::FileInUse};
    case ERROR_WRITE_PROTECT: return {.what = TableFault::WriteProtected};
    case ERROR_PATH_NOT_FOUND: return {.what = TableFault::NoFolder};
    default: break;
    }
    return {.what = TableFault::SystemError, .number = code};
}

// The identity of a file: its volume and its index on it.
bool Identity(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
    const HANDLE file =
        CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    return known;
}

bool SameIdentity(const BY_HANDLE_FILE_INFORMATION& first, const BY_HANDLE_FILE_INFORMATION& second) {
    return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

}  // namespace

namespace results_file_platform {

std::FILE* OpenFor(const std::string& path, std::string& temporary, TableProblem& problem) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DEVICE)) {
        std::FILE* file = _wfopen(Wide(path).c_str(), L"wb");
        if (!file) problem = WriteProblem(errno);
        return file;
    }
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary =
            path + ".~" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt) + ".tmp";
        const HANDLE handle = CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) continue;
            problem = WindowsProblem(GetLastError());
            break;
        }
        const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
        std::FILE* file = descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
        if (file) return file;
        problem = WriteProblem(errno);
        if (descriptor < 0)
            CloseHandle(handle);
        else
            _close(descriptor);
        Remove(temporary);
        break;
    }
    temporary.clear();
    if (!problem) problem = WindowsProblem(ERROR_FILE_EXISTS);
    return nullptr;
}

bool Replace(std::FILE* file, const std::string& temporary, const std::string& path, TableProblem& problem) {
    bool written = _commit(_fileno(file)) == 0;
    if (!written) problem = WriteProblem(errno);
    if (std::fclose(file) != 0 && written) {
        written = false;
        problem = WriteProblem(errno);
    }
    if (!written) return false;
    if (!MoveFileExW(Wide(temporary).c_str(), Wide(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        problem = WindowsProblem(GetLastError());
        return false;
    }
    return true;
}

void Remove(const std::string& temporary) { DeleteFileW(Wide(temporary).c_str()); }

}  // namespace results_file_platform

bool SameFile(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION first{}, second{};
    return Identity(a, first) && Identity(b, second) && SameIdentity(first, second);
}

bool SameFile(std::FILE* stream, const std::string& path) {
    BY_HANDLE_FILE_INFORMATION first{}, second{};
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    return handle != INVALID_HANDLE_VALUE && GetFileInformationByHandle(handle, &first) &&
           Identity(path, second) && SameIdentity(first, second);
}

bool FileExists(const std::string& path) {
    return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::FILE* file = _wfopen(Wide(path).c_str(), L"rb");
    return file ? ReadWholeStream(file) : std::nullopt;
}
