#include "platform/storage/PersistentData.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>

#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct SharedState {
    std::mutex mutex;
    fs::path folderOverride;
    PersistentData::WriterFactory writerFactory;
    std::atomic<bool> readOnly{false};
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

bool SimulatedReadOnly() {
    return Shared().readOnly.load();
}

const char* ReadOnlyReason() {
    return std::strerror(EROFS);
}

// 0, or why the file could not be moved; EEXIST when a file stands at to.
int MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // The file system cannot rename without replacing: a second name first, then the first goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno != EPERM && errno != ENOTSUP) return errno;
        // Nor has it links (FAT): a look first, open only to a writer taking the name at once.
        struct stat info {};
        if (::lstat(to.c_str(), &info) == 0) return EEXIST;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

fs::path NumberedName(const fs::path& base, int number) {
    return number == 0 ? base : fs::path(base.string() + "." + std::to_string(number));
}

// The process ID in a temporary name of the file called target, or 0 when the name is not one.
pid_t TemporaryOwner(const std::string& name, const std::string& target) {
    const std::string prefix = "." + target + ".";
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - suffix.size();
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(first, last, pid);
    return error == std::errc() && end != first && end != last && *end == '-' && pid > 0 ? pid : 0;
}

// Temporaries of target left behind by a writer that crashed; those of running processes
// (this one included) are being written and stay.
void RemoveAbandonedTemporaries(const fs::path& target) {
    const std::string name = target.filename().string();
    std::error_code ec;
    fs::directory_iterator it(target.parent_path(), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const pid_t owner = TemporaryOwner(it->path().filename().string(), name);
        if (owner == 0 || owner == ::getpid()) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        fs::remove(it->path(), removeError);
    }
}

// Writes bytes to a new temporary beside target; its path, or empty with failure set.
fs::path WriteTemporary(const fs::path& target, std::string_view bytes, std::string& failure) {
    const fs::path temporary = PersistentData::TemporaryPathFor(target);
    const std::unique_ptr<FileWriter> writer = MakeWriter();
    if (!writer->Open(temporary)) {
        failure = writer->Error();
        return {};
    }
    if (!writer->Write(bytes) || !writer->Sync()) failure = writer->Error();
    if (!writer->Close() && failure.empty()) failure = writer->Error();
    if (failure.empty()) return temporary;
    std::error_code ec;
    fs::remove(temporary, ec);
    return {};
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
    if (SimulatedReadOnly()) {
        Log::Error("Could not delete " + full.string() + ": " + ReadOnlyReason());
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
    if (SimulatedReadOnly())
        ec = std::make_error_code(std::errc::read_only_file_system);
    else
        fs::rename(source, target, ec);
    if (ec) {
        Log::Error("Could not rename " + source.string() + " to " + target.string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::optional<fs::path> PersistentData::MoveToFreeName(const fs::path& from, const fs::path& base) {
    const fs::path source = Resolve(from);
    const fs::path first = Resolve(base);
    int error = EROFS;
    if (!SimulatedReadOnly()) {
        for (int number = 0; number < kMaxFreeNames; ++number) {
            const fs::path name = NumberedName(first, number);
            error = MoveWithoutReplacing(source, name);
            if (error == 0) {
                SyncFolder(first.parent_path());
                return name;
            }
            if (error != EEXIST) break;
        }
    }
    Log::Error("Could not move " + source.string() + " to a free name beside " + first.string() + ": " +
               std::strerror(error));
    return std::nullopt;
}

std::optional<fs::path> PersistentData::WriteToFreeName(const fs::path& base, std::string_view bytes) {
    const fs::path first = Resolve(base);
    std::string failure = SimulatedReadOnly() ? ReadOnlyReason() : "";
    const fs::path temporary = failure.empty() ? WriteTemporary(first, bytes, failure) : fs::path();
    if (!failure.empty()) {
        Log::Error("Could not write a new file beside " + first.string() + " (" + failure + ")");
        return std::nullopt;
    }
    auto taken = MoveToFreeName(temporary, first);
    std::error_code ec;
    if (!taken) fs::remove(temporary, ec);
    return taken;
}

bool PersistentData::WriteAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path target = Resolve(path);
    std::string failure = SimulatedReadOnly() ? ReadOnlyReason() : "";
    if (failure.empty()) RemoveAbandonedTemporaries(target);
    const fs::path temporary = failure.empty() ? WriteTemporary(target, bytes, failure) : fs::path();
    std::error_code ec;
    if (failure.empty()) {
        fs::rename(temporary, target, ec);
        if (ec) {
            failure = "rename: " + ec.message();
            fs::remove(temporary, ec);
        }
    }
    if (!failure.empty()) {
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

void PersistentData::SimulateReadOnly(bool readOnly) {
    Shared().readOnly = readOnly;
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
    static std::atomic<unsigned long> counter{0};
    thread_local std::mt19937 generator(std::random_device{}());
    const fs::path target = Resolve(path);
    return target.parent_path() /
           Concat(".", target.filename().string(), ".", ::getpid(), "-", ++counter, "-", generator(), ".tmp");
}

}  // namespace engine
