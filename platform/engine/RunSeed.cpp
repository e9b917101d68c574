#include "platform/engine/RunSeed.h"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>

#include "platform/engine/Log.h"

namespace engine {
namespace {

std::mutex seedMutex;
std::optional<uint64_t> overrideSeed;
std::atomic<uint64_t> version{1};
bool warnedAboutEnvironment = false;

std::optional<uint64_t> ParseSeed(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<uint64_t> EnvironmentPin() {
    const char* value = std::getenv(std::string(RunSeed::kEnvironmentVariable).c_str());
    if (!value || !*value) return std::nullopt;
    auto parsed = ParseSeed(value);
    if (!parsed && !warnedAboutEnvironment) {
        warnedAboutEnvironment = true;
        Log::Error(std::string(RunSeed::kEnvironmentVariable) + " holds '" + value +
                   "', which is no whole number; the random sources are not pinned");
    }
    return parsed;
}

// SplitMix64's finaliser: nearby inputs give unrelated outputs.
uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t HashName(std::string_view name) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return hash;
}

}  // namespace

std::optional<uint64_t> RunSeed::Pinned() {
    const std::lock_guard lock(seedMutex);
    if (overrideSeed) return overrideSeed;
    return EnvironmentPin();
}

void RunSeed::SetOverride(uint64_t seed) {
    const std::lock_guard lock(seedMutex);
    overrideSeed = seed;
    ++version;
}

void RunSeed::ClearOverride() {
    const std::lock_guard lock(seedMutex);
    overrideSeed.reset();
    ++version;
}

std::optional<uint64_t> RunSeed::For(std::string_view source) {
    const auto seed = Pinned();
    if (!seed) return std::nullopt;
    return Mix(*seed ^ Mix(HashName(source)));
}

uint64_t RunSeed::ForOrEntropy(std::string_view source) {
    if (const auto seed = For(source)) return *seed;
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

uint64_t RunSeed::Version() {
    return version.load();
}

}  // namespace engine
