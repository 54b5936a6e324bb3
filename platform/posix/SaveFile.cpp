#include "SaveFile.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The message names the file the save writes to and its folder written out in
// full.
[[noreturn]] void Fail(const fs::path& file, const std::string& reason) {
    std::error_code error;
    fs::path folder = fs::absolute(file, error).lexically_normal().parent_path();
    if (error)
        folder = file.parent_path();
    ThrowSaveError(file.filename().string(), folder.string(), reason);
}

// A folder where the file should be is told as on every system; anything
// else in the system's words.
[[noreturn]] void Fail(const fs::path& file, int error) {
    Fail(file, error == EISDIR ? SaveReason::IsFolder : std::strerror(error));
}

// The kernel gives up on a path after this many symbolic links.
constexpr int MaxLinkHops = 40;

// The file a write to `fileName` would reach: symbolic links are followed one
// by one, a relative one from the folder it lives in. A link to nothing gives
// the name it points to, which a write would create.
fs::path LinkTarget(const std::string& fileName) {
    fs::path path = fileName;
    std::error_code error;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
        if (hops == MaxLinkHops)
            Fail(fileName, ELOOP);
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            Fail(fileName, error.value());
        path = path.parent_path() / target;
    }
    return path;
}

// The existing file opened for writing, which answers whether the user may
// write it exactly as a write would; none when there is no such file. The open
// does not block, so a FIFO without a reader fails; the writes later do block.
FileDescriptor OpenExisting(const fs::path& target) {
    FileDescriptor file(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        switch (errno) {
        case ENOENT:
            break;
        case EACCES:
        case EPERM:
            Fail(target, SaveReason::FileReadOnly);
        case EROFS: // the whole file system
            Fail(target, SaveReason::FolderReadOnly);
        default:
            Fail(target, errno);
        }
    }
    if (file && fcntl(file.Get(), F_SETFL, 0) != 0)
        Fail(target, errno);
    return file;
}

// mkstemp creates its file readable by the owner only; a result file gets the
// permissions a plain new file would have.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Returns 0 or the error number.
int WriteAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

// The errors of a folder that takes no new entry, though a file in it may
// still be writable.
bool FolderRefusesNewFiles(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Not atomic: the file is emptied and then filled.
void WriteInPlace(const fs::path& target, FileDescriptor& file, const struct stat& info,
                  const std::string& bytes) {
    int error = S_ISREG(info.st_mode) && ftruncate(file.Get(), 0) != 0 ? errno : 0;
    if (error == 0)
        error = WriteAll(file.Get(), bytes);
    const int closeError = file.Close();
    if (error == 0)
        error = closeError;
    if (error != 0)
        Fail(target, error);
}

} // namespace

// The new content goes to a temporary file in the same folder first, which is
// then renamed over the target. What the user set about the file holds as if
// it were written into:
// - an existing file keeps its permission bits; a new one gets those of a
//   plain new file;
// - a file the user may not write is left alone and the save fails;
// - a symbolic link stays, and the file it leads to gets the content;
// - a device or FIFO takes the bytes itself;
// - when the folder takes no new file but the file itself is writable, the
//   file is written in place: the one case where a file is not replaced
//   whole.
void SaveFileContents(const std::string& fileName, const std::string& bytes) {
    const fs::path target = LinkTarget(fileName);
    FileDescriptor existing = OpenExisting(target);
    struct stat info {};
    if (existing && fstat(existing.Get(), &info) != 0)
        Fail(target, errno);
    // A device or FIFO the user points at takes the bytes; a regular file put
    // in its place would undo that choice.
    if (existing && !S_ISREG(info.st_mode))
        return WriteInPlace(target, existing, info, bytes);

    // Appended piece by piece: GCC 12 warns falsely about "." + a temporary.
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string temporary = (target.parent_path() / hidden).string();
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (!FolderRefusesNewFiles(error))
            Fail(target, error);
        if (!existing)
            Fail(target, SaveReason::FolderReadOnly);
        return WriteInPlace(target, existing, info, bytes);
    }
    const mode_t mode = existing ? info.st_mode & 07777 : NewFileMode();
    int error = fchmod(fd, mode) != 0 ? errno : WriteAll(fd, bytes);
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        Fail(target, error);
    }
}
