#include <cstddef>
#include <cstdint>
#include <span>

#include "core/save/SaveFileFormat.h"

// Whatever the save reader takes, the game writes back and reads again to the very same bytes;
// whatever it refuses comes with a reason, the same either way the file is read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = SaveFileFormat::Read(std::span<const uint8_t>(data, size));
    // Files of the game's own shape skip the generic graph; the graph reader gives the same.
    const auto graph = SaveFileFormat::ReadThroughGraph(std::span<const uint8_t>(data, size));
    if (read.IsOk() != graph.IsOk()) __builtin_trap();
    if (!read.IsOk()) {
        if (read.Error().empty() || read.Error() != graph.Error()) __builtin_trap();
        return 0;
    }
    const auto written = SaveFileFormat::Write(*read.Get());
    if (!written.IsOk()) __builtin_trap();
    const auto writtenFromGraph = SaveFileFormat::Write(*graph.Get());
    if (!writtenFromGraph.IsOk() || writtenFromGraph.Get() != written.Get()) __builtin_trap();
    const auto again = SaveFileFormat::Read(written.Get());
    if (!again.IsOk()) __builtin_trap();
    const auto rewritten = SaveFileFormat::Write(*again.Get());
    if (!rewritten.IsOk() || rewritten.Get() != written.Get()) __builtin_trap();
    return 0;
}
