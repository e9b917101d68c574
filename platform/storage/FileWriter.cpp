#include "platform/storage/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

PosixFileWriter::~PosixFileWriter() {
    if (fd_ >= 0) ::close(fd_);
}

bool PosixFileWriter::Fail(std::string_view step) {
    error_ = std::string(step) + ": " + std::strerror(errno);
    return false;
}

bool PosixFileWriter::Open(const std::filesystem::path& path) {
    if (fd_ >= 0) {
        error_ = "open: already open";
        return false;
    }
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return fd_ >= 0 || Fail("open");
}

bool PosixFileWriter::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail("write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool PosixFileWriter::Sync() {
    return ::fsync(fd_) == 0 || Fail("fsync");
}

bool PosixFileWriter::Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 || Fail("close");
}

}  // namespace engine
