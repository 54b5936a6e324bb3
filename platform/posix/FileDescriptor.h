#ifndef PLATFORM_POSIX_FILEDESCRIPTOR_H
#define PLATFORM_POSIX_FILEDESCRIPTOR_H

#include <cerrno>
#include <unistd.h>
#include <utility>

// An open file descriptor, closed when it goes out of scope; -1 holds none.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0)
            close(fd);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }

    // Closes now, for the callers that must know whether the data reached the
    // file: returns 0 or the error number.
    int Close() {
        const int result = close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

#endif
