#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The one seed every random source of a run draws from, so that a run repeats from its input:
// pinned through SetOverride or, for a whole process, through the environment variable
// HOLLOWMERE_SEED (a whole number, decimal or 0x-hexadecimal). Unpinned, each source keeps the
// start it has always had: the clock, the system's entropy or the engine's fixed stream.
class RunSeed {
public:
    static constexpr std::string_view kEnvironmentVariable = "HOLLOWMERE_SEED";

    // The pinned seed: SetOverride's, else the environment's; none when unpinned.
    static std::optional<uint64_t> Pinned();
    static void SetOverride(uint64_t seed);
    // Back to the environment's pin, or to none.
    static void ClearOverride();

    // The seed of one named source, mixed from the pinned seed and the name so that no two sources
    // draw one stream; none when unpinned (the source then starts as it always did).
    static std::optional<uint64_t> For(std::string_view source);
    // As For, with the system's entropy when unpinned.
    static uint64_t ForOrEntropy(std::string_view source);

    // Changes with every SetOverride and ClearOverride: a generator that seeded itself once
    // seeds itself again when this is no longer the number it saw.
    static uint64_t Version();
};

}  // namespace engine
