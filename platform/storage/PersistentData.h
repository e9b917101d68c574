#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FileWriter.h"

namespace engine {

// The per-user folder the game keeps its save files and preferences in. Chosen, in order: the
// folder set by SetFolder (the executable's --data flag), the environment variable
// HOLLOWMERE_DATA_DIR, then $XDG_DATA_HOME/Hollowmere or ~/.local/share/Hollowmere. It is
// created when first used.
//
// Paths given to the operations below may be absolute or relative to the folder. Failures are
// logged as errors and reported by the return value; nothing here throws.
class PersistentData {
public:
    static constexpr std::string_view kEnvironmentVariable = "HOLLOWMERE_DATA_DIR";

    static std::filesystem::path FolderPath();
    // An empty path removes the override.
    static void SetFolder(const std::filesystem::path& folder);

    static std::filesystem::path Resolve(const std::filesystem::path& path);

    // True for an existing regular file (not a folder).
    static bool Exists(const std::filesystem::path& path);
    // The whole file; nullopt when it is missing (silently) or unreadable (logged).
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    // True when no file is left at path, also when there was none. Refuses folders.
    static bool Delete(const std::filesystem::path& path);
    // Files at the top level of the folder whose names match pattern ('*' any run of characters,
    // '?' one character), as full paths sorted by name.
    static std::vector<std::filesystem::path> List(std::string_view pattern);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    // Moves the file to the first free name among base, base + ".1", base + ".2", ... (at most
    // kMaxFreeNames of them), never replacing a file that is there, also when another process
    // takes a name at the same moment. The name taken, or nullopt (logged) when nothing moved.
    static std::optional<std::filesystem::path> MoveToFreeName(const std::filesystem::path& from,
                                                               const std::filesystem::path& base);
    // Writes bytes as a new, complete file under the first free name of the same kind.
    static std::optional<std::filesystem::path> WriteToFreeName(const std::filesystem::path& base,
                                                                std::string_view bytes);
    static constexpr int kMaxFreeNames = 1000;

    // Writes a temporary file beside the target, syncs it and renames it over the target, so the
    // target holds either its old or its new content, whatever fails or crashes on the way.
    // Several writers (threads or processes) may write one target at once: each has its own
    // temporary, and the last rename wins. Temporaries left by a process that no longer runs
    // are removed.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
    static bool WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    // Replaces the writer of new files (nullptr restores the real one); tests inject faults.
    using WriterFactory = std::function<std::unique_ptr<FileWriter>()>;
    static void SetWriterFactory(WriterFactory factory);

    // Every change to a file (write, delete, rename) fails as on a read-only file system, while
    // reads go on; for tests of a folder the game cannot change (its owner, or root, is not
    // stopped by the folder's permissions).
    static void SimulateReadOnly(bool readOnly);

    static bool MatchesPattern(std::string_view name, std::string_view pattern);
    // A new temporary name beside path, never given twice: "." + the file name + "." + this
    // process's ID + "-" + a counter + "-" + a random number + ".tmp".
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

    // Reads larger than this are refused: no file of the game comes near it.
    static constexpr std::uintmax_t kMaxReadBytes = 256u * 1024u * 1024u;
};

}  // namespace engine
