/*
 * Supports the packing templates of the header: it hashes names, indexes a payload's entries and
 * converts payloads to and from JSON text. On the way out, CheckHashesDistinct refuses a record
 * whose entries collide, then ToJson writes the text. On the way in, ReadPayloadJson tries a fast
 * scanner and falls back to the general reader; EntryTable::Build then checks and sorts the
 * entries, and Find serves them to the decoder. Both directions depend on the same hashes, so a
 * change to StringHash or EntryHash makes stored payloads unreadable.
 */
#include "platform/inventory/InvSerializationRecord.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/engine/Utf8.h"
#include "platform/serialization/json/JsonText.h"

namespace engine::inv {

namespace {

// UTF-16 code units of a UTF-8 text; malformed bytes count as U+FFFD.
template <class F>
void ForEachUtf16Unit(std::string_view s, F&& unit) {
    size_t at = 0;
    while (at < s.size()) {
        char32_t cp = utf8::Next(s, at);
        if (cp >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give
            // 0xD83D and whose lower ten bits 0x200 give 0xDE00.
            cp -= 0x10000;
            unit(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            unit(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            unit(static_cast<uint16_t>(cp));
        }
    }
}

// Sorts by key(element) taken as a signed number, stably: four byte-wide counting passes, so a
// payload of many thousand entries does not pay for comparisons.
template <class T, class Key>
void SortBySignedKey(std::vector<T>& values, Key key) {
    // Both paths are stable and give the same order, so the threshold affects only speed.
    if (values.size() < 512) {
        std::stable_sort(values.begin(), values.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
        return;
    }
    std::vector<T> buffer(values.size());
    for (int shift = 0; shift < 32; shift += 8) {
        // Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7FFFFFFF and
        // 0 becomes 0x80000000, so negative keys come first.
        auto digit = [&](const T& v) { return ((static_cast<uint32_t>(key(v)) ^ 0x80000000u) >> shift) & 0xFFu; };
        size_t start[257] = {};
        // Counts go one slot up, so that after the running sum start[d] is the number of elements
        // with a smaller digit. For digits 2, 0, 2 the sums give start[0] = 0 and start[2] = 1, so
        // the 0 lands at index 0 and the 2s at 1 and 2.
        for (const T& v : values) ++start[digit(v) + 1];
        for (int d = 0; d < 256; ++d) start[d + 1] += start[d];
        // Walking the values in order keeps equal digits in the order of the previous pass, which
        // the later, higher bytes rely on.
        for (const T& v : values) buffer[start[digit(v)]++] = v;
        values.swap(buffer);
    }
}

}  // namespace

int32_t StringHash(std::string_view utf8) {
    if (utf8.empty()) return 0;
    uint32_t h = 23;
    // An ASCII byte equals its UTF-16 unit, so decoding starts only at the first other byte. "ab"
    // gives 23 * 31 + 97 = 810, then 810 * 31 + 98 = 25208.
    size_t ascii = 0;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80)
        h = h * 31u + static_cast<unsigned char>(utf8[ascii++]);
    if (ascii < utf8.size()) ForEachUtf16Unit(utf8.substr(ascii), [&](uint16_t c) { h = h * 31u + c; });
    return static_cast<int32_t>(h);
}

int32_t EntryHash(int32_t typeHash, std::string_view fieldName, int32_t prefix) {
    // The prefix is the hash of the enclosing entry, or 0 at the top level, so equal field names
    // in different nested records get different hashes. With type hash 1000 and field "ab" the sum
    // is 26208; prefix 0 leaves it, prefix 1 turns it into 26605. Unsigned arithmetic makes the
    // wrapping well defined.
    const uint32_t sum = static_cast<uint32_t>(typeHash) + static_cast<uint32_t>(StringHash(fieldName));
    return static_cast<int32_t>(sum ^ (static_cast<uint32_t>(prefix) * 397u));
}

int32_t EntryHash(const std::string& fullTypeName, std::string_view fieldName, int32_t prefix) {
    return EntryHash(StringHash(fullTypeName), fieldName, prefix);
}

int CompareVersions(std::string_view a, std::string_view b) {
    // Takes one number off the front. A part that does not parse counts as 0, and text after the
    // digits other than a dot drops the rest, so "3.1b" compares like "3.1".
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
    // Missing parts count as 0, so "3.1" equals "3.1.0", while "3.10" is newer than "3.1" because
    // parts compare as numbers.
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
    entries_.clear();
    written_.clear();
    sortedAt_.clear();
    next_ = 0;
    entries_.reserve(hashes.size());
    for (size_t i = 0; i < hashes.size(); ++i) {
        const int64_t begin = positions[i];
        // An entry runs to the start of the next one, the last to the end of the values: positions
        // 0, 4, 4 over 10 bytes give sizes 4, 0 and 6. Positions may therefore repeat but never go
        // down.
        const int64_t end = i + 1 < positions.size() ? positions[i + 1] : total;
        if (begin < 0 || end < begin || end > total) {
            error = "entry " + std::to_string(i) + " lies outside m_Values";
            return false;
        }
        // The entry points into m_Values without copying, so the record must not be changed while
        // the table is in use. The pointer is formed only after the range check.
        entries_.push_back(
            {hashes[i], static_cast<uint32_t>(i), {record.m_Values.data() + begin, static_cast<size_t>(end - begin)}});
    }
    SortBySignedKey(entries_, [](const Entry& e) { return e.hash; });
    // Sorting has put equal hashes side by side. Repeats are refused because a lookup by hash
    // could not tell the two apart.
    const auto repeat = std::adjacent_find(entries_.begin(), entries_.end(),
                                           [](const Entry& a, const Entry& b) { return a.hash == b.hash; });
    if (repeat != entries_.end()) {
        error = "two entries share the hash " + std::to_string(repeat->hash);
        return false;
    }
    written_ = hashes;
    sortedAt_.resize(entries_.size());
    // Inverts the sort. Hashes 7, 3 sort to 3, 7, so sortedAt_[0] is 1 and sortedAt_[1] is 0.
    for (size_t k = 0; k < entries_.size(); ++k) sortedAt_[entries_[k].position] = static_cast<uint32_t>(k);
    next_ = 0;
    return true;
}

const EntryBytes* EntryTable::Find(int32_t hash) const {
    // Hashes are distinct, so a hit here is the same entry the binary search would find. Since
    // next_ moves even in this const method, two threads must not share a table.
    if (next_ < written_.size() && written_[next_] == hash) return &entries_[sortedAt_[next_++]].bytes;
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), hash, [](const Entry& e, int32_t h) { return e.hash < h; });
    // A miss leaves next_ alone, so asking for a field the payload lacks does not lose the place
    // in the written order.
    if (it == entries_.end() || it->hash != hash) return nullptr;
    next_ = it->position + 1;
    return &it->bytes;
}

void CheckHashesDistinct(const InvSerializationRecord& record) {
    // Sorts a copy, because the record's hashes must stay lined up with m_ValuePositions.
    std::vector<int32_t> hashes = record.m_ValueHashes;
    SortBySignedKey(hashes, [](int32_t h) { return h; });
    const auto repeat = std::adjacent_find(hashes.begin(), hashes.end());
    if (repeat != hashes.end())
        throw InvPayloadError("a " + record.m_ObjectType + " record cannot be stored: two of its " +
                              std::to_string(hashes.size()) + " entries share the hash " + std::to_string(*repeat) +
                              ", so it would not read back");
}

}  // namespace detail

// ---- the payload's JSON text ----

namespace {

// "0" .. "255", for the byte list that makes up most of a payload's text.
struct ByteTexts {
    // The digits take at most three characters; the fourth lets AppendBytes copy a fixed four
    // bytes and then advance by the real length.
    char text[256][4] = {};
    uint8_t length[256];
    ByteTexts() {
        for (int b = 0; b < 256; ++b) {
            const auto end = std::to_chars(text[b], text[b] + 4, b).ptr;
            length[b] = static_cast<uint8_t>(end - text[b]);
        }
    }
};

void AppendInts(std::string& out, const std::vector<int32_t>& values) {
    out += '[';
    char buffer[16];
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, values[i]).ptr);
    }
    out += ']';
}

void AppendBytes(std::string& out, const std::vector<uint8_t>& values) {
    static const ByteTexts texts;
    out += '[';
    if (!values.empty()) {
        const size_t at = out.size();
        // Room for the longest case, three digits and a comma each, which also keeps the four-byte
        // copies inside the string. For 7 and 255 it adds 8 characters, uses 6 and the final
        // resize keeps the 5 of "7,255".
        out.resize(at + values.size() * 4);
        char* p = out.data() + at;
        for (size_t i = 0; i < values.size(); ++i) {
            const uint8_t b = values[i];
            std::memcpy(p, texts.text[b], 4);
            p += texts.length[b];
            *p++ = ',';
        }
        // The extra one removed is the trailing comma; the check for an empty list keeps this from
        // cutting off the bracket.
        out.resize(static_cast<size_t>(p - out.data()) - 1);
    }
    out += ']';
}

// A scanner for the text ToJson writes (whitespace allowed). Anything else it hands back to
// the general JSON reader, which decides what the text means and how it is wrong.
class PayloadScanner {
public:
    explicit PayloadScanner(std::string_view text) : text_(text) {}

    bool Scan(InvSerializationRecord& out) {
        // Works on a copy, so a scan that gives up halfway leaves the caller's record as it was
        // for the general reader. Members missing from the text keep their present values.
        InvSerializationRecord read = out;
        if (!Take('{')) return false;
        SkipSpace();
        if (Peek() == '}') {
            ++at_;
        } else {
            for (;;) {
                std::string_view key;
                if (!String(key) || !Take(':') || !Member(key, read)) return false;
                SkipSpace();
                if (Peek() == ',') {
                    ++at_;
                    continue;
                }
                if (!Take('}')) return false;
                break;
            }
        }
        SkipSpace();
        if (at_ != text_.size()) return false;
        out = std::move(read);
        return true;
    }

private:
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    bool Take(char c) {
        SkipSpace();
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    // Plain ASCII without escapes only.
    bool String(std::string_view& out) {
        if (!Take('"')) return false;
        const size_t begin = at_;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                out = text_.substr(begin, at_ - begin);
                ++at_;
                return true;
            }
            // The view is taken as the string's value without decoding, so escapes, control
            // characters and non-ASCII bytes are left to the general reader.
            if (c < 0x20 || c >= 0x80 || c == '\\') return false;
            ++at_;
        }
        return false;
    }
    template <class N>
    bool Integers(std::vector<N>& out) {
        if (!Take('[')) return false;
        std::vector<N> values;
        SkipSpace();
        if (Peek() == ']') {
            ++at_;
            out = std::move(values);
            return true;
        }
        for (;;) {
            SkipSpace();
            const char* begin = text_.data() + at_;
            const char* end = text_.data() + text_.size();
            // JSON's own integer spelling: no plus, no leading zeros, no minus zero.
            const char* digits = begin < end && *begin == '-' ? begin + 1 : begin;
            if (digits == end || *digits < '0' || *digits > '9') return false;
            if (*digits == '0' && (digits + 1 < end && digits[1] >= '0' && digits[1] <= '9')) return false;
            if (*digits == '0' && digits != begin) return false;
            int64_t value = 0;
            const auto [ptr, ec] = std::from_chars(begin, end, value);
            // The number is parsed as 64 bits and checked against N, so 256 in a byte list is
            // declined instead of narrowing to 0.
            if (ec != std::errc() || value < std::numeric_limits<N>::min() || value > std::numeric_limits<N>::max())
                return false;
            // from_chars stops at the dot of 1.5 and would report 1, so fractions and exponents
            // have to be caught here.
            if (ptr < end && (*ptr == '.' || *ptr == 'e' || *ptr == 'E')) return false;
            values.push_back(static_cast<N>(value));
            at_ = static_cast<size_t>(ptr - text_.data());
            SkipSpace();
            if (Peek() == ',') {
                ++at_;
                continue;
            }
            if (!Take(']')) return false;
            out = std::move(values);
            return true;
        }
    }
    bool Member(std::string_view key, InvSerializationRecord& r) {
        std::string_view text;
        if (key == "m_ObjectType") {
            if (!String(text)) return false;
            r.m_ObjectType.assign(text);
            return true;
        }
        if (key == "m_Version") {
            if (!String(text)) return false;
            r.m_Version.assign(text);
            return true;
        }
        if (key == "m_ValueHashes") return Integers(r.m_ValueHashes);
        if (key == "m_ValuePositions") return Integers(r.m_ValuePositions);
        if (key == "m_Values") return Integers(r.m_Values);
        if (key == "m_VelumObjects") return Integers(r.m_VelumObjects);
        // An unknown member only ends the fast path. A member added to the record belongs here, in
        // Visit and in ToJson.
        return false;
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

bool ReadPayloadJson(std::string_view text, InvSerializationRecord& payload, std::string& error) {
    if (PayloadScanner(text).Scan(payload)) return true;
    // Runs only when the scanner declined, so the error text comes from the general reader and is
    // not touched on success.
    const json::ReadResult read = json::FromJson(text, payload);
    if (!read) error = read.error;
    return static_cast<bool>(read);
}

}  // namespace engine::inv

namespace engine {

std::string InvSerializationRecord::ToJson() const {
    std::string out;
    // An estimate to avoid regrowth: 12 covers the longest int32 (11 characters) and its comma, 4
    // a byte and its comma. Escapes in the strings can still make the text grow past it.
    out.reserve(m_ObjectType.size() + m_Version.size() + 12 * (m_ValueHashes.size() + m_ValuePositions.size()) +
                4 * m_Values.size() + 12 * m_VelumObjects.size() + 120);
    // Member names and order follow Visit, which keeps the text equal to that of json::ToJson.
    out += "{\"m_ObjectType\":";
    json::AppendString(out, m_ObjectType);
    out += ",\"m_ValueHashes\":";
    inv::AppendInts(out, m_ValueHashes);
    out += ",\"m_ValuePositions\":";
    inv::AppendInts(out, m_ValuePositions);
    out += ",\"m_Values\":";
    inv::AppendBytes(out, m_Values);
    out += ",\"m_VelumObjects\":";
    inv::AppendInts(out, m_VelumObjects);
    out += ",\"m_Version\":";
    json::AppendString(out, m_Version);
    out += '}';
    return out;
}

}  // namespace engine
