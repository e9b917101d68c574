#include "platform/storage/PersistentData.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct SharedState {
    std::mutex mutex;
    fs::path folderOverride;
    PersistentData::WriterFactory writerFactory;
};

SharedState& Shared() {
    static SharedState state;
    return state;
}

const char* NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

fs::path DefaultFolder() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = NonEmptyEnvironment("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "Hollowmere";
    const char* home = NonEmptyEnvironment("HOME");
    if (home == nullptr) {
        if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
            home = user->pw_dir;
    }
    if (home != nullptr) return fs::path(home) / ".local" / "share" / "Hollowmere";
    std::error_code ec;
    return fs::current_path(ec) / "Hollowmere";
}

fs::path ChosenFolder() {
    {
        std::lock_guard lock(Shared().mutex);
        if (!Shared().folderOverride.empty()) return Shared().folderOverride;
    }
    if (const char* env = NonEmptyEnvironment(PersistentData::kEnvironmentVariable.data())) {
        std::error_code ec;
        const fs::path absolute = fs::absolute(env, ec);
        return ec ? fs::path(env) : absolute;
    }
    return DefaultFolder();
}

std::unique_ptr<FileWriter> MakeWriter() {
    PersistentData::WriterFactory factory;
    {
        std::lock_guard lock(Shared().mutex);
        factory = Shared().writerFactory;
    }
    std::unique_ptr<FileWriter> writer = factory ? factory() : nullptr;
    return writer ? std::move(writer) : std::make_unique<PosixFileWriter>();
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// After the rename the new content is safe in the file; syncing the folder only makes the
// rename itself survive a power cut, so a failure here is not worth failing the write for.
void SyncFolder(const fs::path& folder) {
    const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

std::string ReadError(const fs::path& path, std::string_view reason) {
    return "Could not read " + path.string() + ": " + std::string(reason);
}

std::optional<std::string> ReadDescriptor(int fd, const fs::path& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        Log::Error(ReadError(path, std::strerror(errno)));
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        Log::Error(ReadError(path, "it is a folder"));
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > PersistentData::kMaxReadBytes) {
        Log::Error(ReadError(path, "the file is too large"));
        return std::nullopt;
    }
    std::string data;
    data.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            Log::Error(ReadError(path, std::strerror(errno)));
            return std::nullopt;
        }
        if (got == 0) return data;
        if (data.size() + static_cast<std::size_t>(got) > PersistentData::kMaxReadBytes) {
            Log::Error(ReadError(path, "the file is too large"));
            return std::nullopt;
        }
        data.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace

fs::path PersistentData::FolderPath() {
    const fs::path folder = ChosenFolder();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) Log::Error("Could not create the persistent-data folder " + folder.string() + ": " + ec.message());
    }
    return folder;
}

void PersistentData::SetFolder(const fs::path& folder) {
    std::error_code ec;
    fs::path absolute = folder.empty() ? fs::path() : fs::absolute(folder, ec);
    if (ec) absolute = folder;
    std::lock_guard lock(Shared().mutex);
    Shared().folderOverride = std::move(absolute);
}

fs::path PersistentData::Resolve(const fs::path& path) {
    return path.is_absolute() ? path : FolderPath() / path;
}

bool PersistentData::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(Resolve(path), ec);
}

std::optional<std::string> PersistentData::ReadAll(const fs::path& path) {
    const fs::path full = Resolve(path);
    const FileDescriptor file(::open(full.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno != ENOENT) Log::Error(ReadError(full, std::strerror(errno)));
        return std::nullopt;
    }
    return ReadDescriptor(file.Get(), full);
}

bool PersistentData::Delete(const fs::path& path) {
    const fs::path full = Resolve(path);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(full, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (ec) {
        Log::Error("Could not delete " + full.string() + ": " + ec.message());
        return false;
    }
    if (fs::is_directory(status)) {
        Log::Error("Could not delete " + full.string() + ": it is a folder");
        return false;
    }
    fs::remove(full, ec);
    if (ec) {
        Log::Error("Could not delete " + full.string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<fs::path> PersistentData::List(std::string_view pattern) {
    const fs::path folder = FolderPath();
    std::vector<fs::path> matches;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (MatchesPattern(it->path().filename().string(), pattern)) matches.push_back(it->path());
    }
    if (ec) Log::Error("Could not list " + folder.string() + ": " + ec.message());
    std::sort(matches.begin(), matches.end());
    return matches;
}

bool PersistentData::Rename(const fs::path& from, const fs::path& to) {
    const fs::path source = Resolve(from);
    const fs::path target = Resolve(to);
    std::error_code ec;
    fs::rename(source, target, ec);
    if (ec) {
        Log::Error("Could not rename " + source.string() + " to " + target.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool PersistentData::WriteAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path target = Resolve(path);
    const fs::path temporary = TemporaryPathFor(target);
    std::error_code ec;
    fs::remove(temporary, ec);  // left behind by a write that crashed

    const std::unique_ptr<FileWriter> writer = MakeWriter();
    std::string failure;
    if (!writer->Open(temporary)) {
        failure = writer->Error();
    } else {
        if (!writer->Write(bytes) || !writer->Sync()) failure = writer->Error();
        if (!writer->Close() && failure.empty()) failure = writer->Error();
    }
    if (failure.empty()) {
        fs::rename(temporary, target, ec);
        if (ec) failure = "rename: " + ec.message();
    }
    if (!failure.empty()) {
        fs::remove(temporary, ec);
        Log::Error("Could not write " + target.string() + " (" + failure + "); any earlier file there is unchanged");
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

bool PersistentData::WriteAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void PersistentData::SetWriterFactory(WriterFactory factory) {
    std::lock_guard lock(Shared().mutex);
    Shared().writerFactory = std::move(factory);
}

bool PersistentData::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy match with one backtrack point: linear in practice, never recursive.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t starMatched = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starMatched = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++starMatched;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

fs::path PersistentData::TemporaryPathFor(const fs::path& path) {
    const fs::path target = Resolve(path);
    return target.parent_path() / ("." + target.filename().string() + ".tmp");
}

}  // namespace engine
