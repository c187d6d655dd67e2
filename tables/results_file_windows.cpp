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

std::string SystemError(DWORD code) {
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "磁盘已满";
    case ERROR_ACCESS_DENIED: return "没有写入权限";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "该文件正被其他程序打开";
    case ERROR_WRITE_PROTECT: return "磁盘有写保护";
    case ERROR_PATH_NOT_FOUND: return "找不到该文件夹";
    default: break;
    }
    return "Windows 错误 " + std::to_string(code);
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

std::FILE* OpenFor(const std::string& path, std::string& temporary, std::string& error) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DEVICE)) {
        std::FILE* file = _wfopen(Wide(path).c_str(), L"wb");
        if (!file) error = ErrorText(errno);
        return file;
    }
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary =
            path + ".~" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt) + ".tmp";
        const HANDLE handle = CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) continue;
            error = SystemError(GetLastError());
            break;
        }
        const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
        std::FILE* file = descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
        if (file) return file;
        error = ErrorText(errno);
        if (descriptor < 0)
            CloseHandle(handle);
        else
            _close(descriptor);
        Remove(temporary);
        break;
    }
    temporary.clear();
    if (error.empty()) error = SystemError(ERROR_FILE_EXISTS);
    return nullptr;
}

bool Replace(std::FILE* file, const std::string& temporary, const std::string& path, std::string& error) {
    bool written = _commit(_fileno(file)) == 0;
    if (!written) error = ErrorText(errno);
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = ErrorText(errno);
    }
    if (!written) return false;
    if (!MoveFileExW(Wide(temporary).c_str(), Wide(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = SystemError(GetLastError());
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
