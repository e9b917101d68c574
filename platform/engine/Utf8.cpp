/*
 * Decodes and encodes UTF-8 and cuts text at code point boundaries. Counting and cutting both step
 * through the text with Next, so they agree on malformed input too, where a rejected byte counts
 * as one character. The returned views point into the caller's text and must not outlive it.
 */
#include "platform/engine/Utf8.h"

namespace engine::utf8 {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

char32_t Next(std::string_view text, size_t& at) {
    // The caller must ensure at < text.size(); the loops below test this before each call.
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    char32_t cp = 0;
    // Smallest value that needs this sequence length. C0 80 decodes to 0, below 0x80, so it is
    // refused as overlong.
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    if (at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(c)) {
            ++at;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    // Surrogates and values past the Unicode range have no valid UTF-8 form, so they are written
    // as the replacement character.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string FromCodePoint(char32_t codePoint) {
    std::string out;
    Append(out, codePoint);
    return out;
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) Next(text, at);
    return count;
}

std::string_view Truncate(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t n = 0; n < count && at < text.size(); ++n) Next(text, at);
    return text.substr(0, at);
}

size_t Utf16Length(std::string_view text) {
    size_t at = 0, units = 0;
    while (at < text.size()) units += Next(text, at) > 0xFFFF ? 2 : 1;
    return units;
}

std::string_view TruncateUtf16(std::string_view text, size_t units) {
    size_t at = 0, used = 0;
    while (at < text.size()) {
        size_t next = at;
        const size_t width = Next(text, next) > 0xFFFF ? 2 : 1;
        // Stops before at moves, so a pair is not split: "a" followed by U+1F600 with units 2
        // needs 1 + 2, and only "a" is kept.
        if (used + width > units) break;
        used += width;
        at = next;
    }
    return text.substr(0, at);
}

std::string_view DropLast(std::string_view text) {
    size_t at = 0, last = 0;
    while (at < text.size()) {
        // Trails one step behind at, ending on the start of the final code point.
        last = at;
        Next(text, at);
    }
    return text.substr(0, last);
}

}  // namespace engine::utf8
