#include "platform/inventory/InvSerializationRecord.h"

#include <charconv>
#include <mutex>

#include "platform/engine/Utf8.h"

namespace engine::inv {

namespace {

// UTF-16 code units of a UTF-8 text; malformed bytes count as U+FFFD.
template <class F>
void ForEachUtf16Unit(std::string_view s, F&& unit) {
    size_t at = 0;
    while (at < s.size()) {
        char32_t cp = utf8::Next(s, at);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            unit(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            unit(static_cast<uint16_t>(cp));
        }
    }
}

}  // namespace

int32_t StringHash(std::string_view utf8) {
    if (utf8.empty()) return 0;
    static std::mutex cacheLock;
    static std::unordered_map<std::string, int32_t> cache;
    std::lock_guard lock(cacheLock);
    if (auto it = cache.find(std::string(utf8)); it != cache.end()) return it->second;
    uint32_t h = 23;
    ForEachUtf16Unit(utf8, [&](uint16_t c) { h = h * 31u + c; });
    const auto result = static_cast<int32_t>(h);
    cache.emplace(std::string(utf8), result);
    return result;
}

int32_t EntryHash(const std::string& fullTypeName, std::string_view fieldName, int32_t prefix) {
    const uint32_t sum = static_cast<uint32_t>(StringHash(fullTypeName)) + static_cast<uint32_t>(StringHash(fieldName));
    return static_cast<int32_t>(sum ^ (static_cast<uint32_t>(prefix) * 397u));
}

int CompareVersions(std::string_view a, std::string_view b) {
    auto next = [](std::string_view& s) {
        long value = 0;
        const char* end = s.data() + s.size();
        auto [ptr, ec] = std::from_chars(s.data(), end, value);
        if (ec != std::errc()) value = 0;
        s.remove_prefix(static_cast<size_t>(ptr - s.data()));
        if (!s.empty() && s.front() == '.')
            s.remove_prefix(1);
        else
            s = {};
        return value;
    };
    while (!a.empty() || !b.empty()) {
        const long x = a.empty() ? 0 : next(a);
        const long y = b.empty() ? 0 : next(b);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

namespace detail {

bool EntryTable::Build(const InvSerializationRecord& record, std::string& error) {
    const auto& hashes = record.m_ValueHashes;
    const auto& positions = record.m_ValuePositions;
    if (hashes.size() != positions.size()) {
        error = "m_ValueHashes and m_ValuePositions differ in length";
        return false;
    }
    const auto total = static_cast<int64_t>(record.m_Values.size());
    for (size_t i = 0; i < hashes.size(); ++i) {
        const int64_t begin = positions[i];
        const int64_t end = i + 1 < positions.size() ? positions[i + 1] : total;
        if (begin < 0 || end < begin || end > total) {
            error = "entry " + std::to_string(i) + " lies outside m_Values";
            return false;
        }
        std::vector<uint8_t> bytes(record.m_Values.begin() + begin, record.m_Values.begin() + end);
        if (!entries_.emplace(hashes[i], std::move(bytes)).second) {
            error = "two entries share the hash " + std::to_string(hashes[i]);
            return false;
        }
    }
    return true;
}

}  // namespace detail
}  // namespace engine::inv
