#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

namespace engine::ui {
namespace {

constexpr std::string_view kKnownTags[] = {
    "align",       "allcaps",  "alpha",     "b",         "br",          "color",       "cspace", "font",
    "font-weight", "gradient", "i",         "indent",    "line-height", "line-indent", "link",   "lowercase",
    "margin",      "mark",     "material",  "mspace",    "nobr",        "noparse",     "page",   "pos",
    "rotate",      "s",        "size",      "smallcaps", "space",       "sprite",      "style",  "sub",
    "sup",         "u",        "uppercase", "voffset",   "width"};

struct Tag {
    size_t end = 0;  // one past '>'
    bool closing = false;
    std::string name;
    std::string_view body;  // between '<' and '>'
};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A known tag starting at text[at] == '<', or none when the text there is literal.
std::optional<Tag> ReadTag(std::string_view text, size_t at) {
    const size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const size_t nextOpen = text.find('<', at + 1);
    if (nextOpen < close) return std::nullopt;
    Tag tag;
    tag.end = close + 1;
    tag.body = text.substr(at + 1, close - at - 1);
    size_t i = 0;
    if (!tag.body.empty() && tag.body[0] == '/') {
        tag.closing = true;
        i = 1;
    }
    size_t j = i;
    while (j < tag.body.size() && (std::isalpha(static_cast<unsigned char>(tag.body[j])) || tag.body[j] == '-')) ++j;
    tag.name = Lower(tag.body.substr(i, j - i));
    if (tag.name.empty()) return std::nullopt;
    if (j < tag.body.size() && tag.body[j] != '=' && tag.body[j] != ' ') return std::nullopt;
    if (std::find(std::begin(kKnownTags), std::end(kKnownTags), tag.name) == std::end(kKnownTags)) return std::nullopt;
    return tag;
}

// The value after "key=" inside a tag body, quoted or bare.
std::string AttributeValue(std::string_view body, std::string_view key) {
    size_t pos = 0;
    while ((pos = body.find(key, pos)) != std::string_view::npos) {
        const bool startsWord = pos == 0 || body[pos - 1] == ' ' || body[pos - 1] == '<';
        const size_t eq = pos + key.size();
        if (startsWord && eq < body.size() && body[eq] == '=') {
            size_t v = eq + 1;
            if (v < body.size() && (body[v] == '"' || body[v] == '\'')) {
                const char quote = body[v];
                const size_t endQuote = body.find(quote, v + 1);
                return std::string(
                    body.substr(v + 1, endQuote == std::string_view::npos ? std::string_view::npos : endQuote - v - 1));
            }
            const size_t end = body.find(' ', v);
            return std::string(body.substr(v, end == std::string_view::npos ? std::string_view::npos : end - v));
        }
        pos = eq;
    }
    return {};
}

enum class SpriteMode { Omit, Name };

template <class OnTag>
std::string Walk(std::string_view text, OnTag&& onTag) {
    std::string out;
    out.reserve(text.size());
    bool noparse = false;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text, i); tag && (!noparse || (tag->closing && tag->name == "noparse"))) {
                if (tag->name == "noparse")
                    noparse = !tag->closing;
                else
                    onTag(*tag, out);
                i = tag->end;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

std::string RichText::StripTags(std::string_view text) {
    return Walk(text, [](const Tag&, std::string&) {});
}

std::string RichText::VisibleText(std::string_view text) {
    return Walk(text, [](const Tag& tag, std::string& out) {
        if (tag.closing) return;
        if (tag.name == "br") {
            out += '\n';
        } else if (tag.name == "sprite") {
            std::string name = AttributeValue(tag.body, "name");
            if (name.empty()) name = AttributeValue(tag.body, "sprite");
            out += "[" + name + "]";
        }
    });
}

std::vector<RichText::SpriteTag> RichText::SpriteTags(std::string_view text) {
    std::vector<SpriteTag> tags;
    Walk(text, [&tags](const Tag& tag, std::string&) {
        if (!tag.closing && tag.name == "sprite")
            tags.push_back({AttributeValue(tag.body, "sprite"), AttributeValue(tag.body, "name")});
    });
    return tags;
}

}  // namespace engine::ui
