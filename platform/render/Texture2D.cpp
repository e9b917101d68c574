#include "platform/render/Texture2D.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"

namespace engine {

namespace {
NamedAssets<Texture2D>& Cache() {
    static NamedAssets<Texture2D> cache("Textures/", "Texture2D: no texture");
    return cache;
}

// Ordered for the palette map: exact float comparison, as the runs store palette entries.
struct ColorLess {
    bool operator()(const Color& a, const Color& b) const {
        if (a.r != b.r) return a.r < b.r;
        if (a.g != b.g) return a.g < b.g;
        if (a.b != b.b) return a.b < b.b;
        return a.a < b.a;
    }
};
}  // namespace

Texture2D::Texture2D(std::string name, int width, int height, Color fill)
    : name_(std::move(name)),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

Color Texture2D::GetPixel(int x, int y) const {
    return Inside(x, y) ? pixels_[static_cast<size_t>(y) * width_ + x] : Color::clear();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (Inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> block;
    if (blockWidth <= 0 || blockHeight <= 0) return block;
    block.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    for (int row = 0; row < blockHeight; ++row) {
        const int py = y + row;
        if (py >= 0 && py < height_ && x >= 0 && x + blockWidth <= width_) {
            const auto start = pixels_.begin() + static_cast<std::ptrdiff_t>(py) * width_ + x;
            block.insert(block.end(), start, start + blockWidth);
            continue;
        }
        for (int column = 0; column < blockWidth; ++column) block.push_back(GetPixel(x + column, py));
    }
    return block;
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error(Concat("Texture2D ", name_, ": ", pixels.size(), " pixels given for a texture of ", pixels_.size(),
                          "; the texture is unchanged"));
        return;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> pixels) {
    if (blockWidth <= 0 || blockHeight <= 0) return;
    const size_t needed = static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight);
    if (pixels.size() < needed) {
        Log::Error(Concat("Texture2D ", name_, ": a block of ", blockWidth, " x ", blockHeight, " given ",
                          pixels.size(), " pixels; the texture is unchanged"));
        return;
    }
    for (int row = 0; row < blockHeight; ++row) {
        const int py = y + row;
        const Color* source = pixels.data() + static_cast<size_t>(row) * blockWidth;
        if (py >= 0 && py < height_ && x >= 0 && x + blockWidth <= width_) {
            std::copy(source, source + blockWidth, pixels_.begin() + static_cast<std::ptrdiff_t>(py) * width_ + x);
            continue;
        }
        for (int column = 0; column < blockWidth; ++column) SetPixel(x + column, py, source[column]);
    }
}

std::shared_ptr<Texture2D> Texture2D::FromJson(const std::string& text, const std::string& where) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.value("width", nlohmann::json()).is_number_integer() ||
        !document.value("height", nlohmann::json()).is_number_integer()) {
        Log::Error(where + ": a texture must be a JSON object with a whole width and height");
        return nullptr;
    }
    const int width = document["width"].get<int>();
    const int height = document["height"].get<int>();
    constexpr int kLargestSide = 8192;
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
        Log::Error(Concat(where, ": a texture of ", width, " x ", height, " is not accepted"));
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(where, width, height);
    std::vector<Color> palette;
    if (const auto it = document.find("palette"); it != document.end() && it->is_array()) {
        for (const nlohmann::json& entry : *it) {
            float channel[4] = {0, 0, 0, 1};
            if (entry.is_array())
                for (size_t i = 0; i < 4 && i < entry.size(); ++i)
                    if (entry[i].is_number()) channel[i] = entry[i].get<float>();
            palette.emplace_back(channel[0], channel[1], channel[2], channel[3]);
        }
    }
    size_t dropped = 0;
    if (const auto it = document.find("runs"); it != document.end() && it->is_array()) {
        for (const nlohmann::json& run : *it) {
            if (!run.is_array() || run.size() != 4 || !run[0].is_number_integer() || !run[1].is_number_integer() ||
                !run[2].is_number_integer() || !run[3].is_number_integer()) {
                ++dropped;
                continue;
            }
            const int64_t x = run[0].get<int64_t>(), y = run[1].get<int64_t>(), length = run[2].get<int64_t>();
            const int64_t colour = run[3].get<int64_t>();
            if (x < 0 || y < 0 || length <= 0 || y >= height || x + length > width || colour < 0 ||
                colour >= static_cast<int64_t>(palette.size())) {
                ++dropped;
                continue;
            }
            const auto start = texture->pixels_.begin() + static_cast<std::ptrdiff_t>(y * width + x);
            std::fill(start, start + length, palette[static_cast<size_t>(colour)]);
        }
    }
    if (dropped > 0) Log::Error(Concat(where, ": ", dropped, " runs outside the texture or its palette were dropped"));
    return texture;
}

std::string Texture2D::ToJson() const {
    std::map<Color, size_t, ColorLess> indexOf;
    nlohmann::json palette = nlohmann::json::array();
    nlohmann::json runs = nlohmann::json::array();
    for (int y = 0; y < height_; ++y) {
        int x = 0;
        while (x < width_) {
            const Color colour = GetPixel(x, y);
            int end = x + 1;
            while (end < width_ && GetPixel(end, y) == colour) ++end;
            if (colour != Color::clear()) {
                auto [it, added] = indexOf.emplace(colour, indexOf.size());
                if (added) palette.push_back({colour.r, colour.g, colour.b, colour.a});
                runs.push_back({x, y, end - x, it->second});
            }
            x = end;
        }
    }
    nlohmann::json document = {{"width", width_}, {"height", height_}, {"palette", palette}, {"runs", runs}};
    return document.dump();
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& textureName) {
    return Cache().Load(textureName, [&](const std::string& text, const std::string& path) {
        std::shared_ptr<Texture2D> texture = FromJson(text, path);
        if (texture) texture->name_ = textureName;
        return texture;
    });
}

}  // namespace engine
