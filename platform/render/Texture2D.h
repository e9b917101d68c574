#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A texture whose pixels the game reads and writes. Pixels are kept as float colours, so values
// above 1 (an alpha of 1.5 after a blend) survive. Rows run bottom to top: pixel (x, y) is at
// y × width + x. Apply uploads the pixels; with no graphics device the upload is only counted.
class Texture2D {
public:
    Texture2D(std::string name, int width, int height, Color fill = Color::clear());

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // How many times the pixels were uploaded.
    int uploadCount() const { return uploadCount_; }

    // Clear outside the texture.
    Color GetPixel(int x, int y) const;
    // Ignored outside the texture.
    void SetPixel(int x, int y, Color color);
    const std::vector<Color>& GetPixels() const { return pixels_; }
    // The block of blockWidth × blockHeight pixels at (x, y), row by row; clear outside the texture.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Replaces every pixel; an array of another size is refused with a logged error.
    void SetPixels(std::span<const Color> pixels);
    // Writes a block row by row; its pixels outside the texture are dropped, a block whose array
    // is too short is refused with a logged error.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> pixels);
    void Apply() { ++uploadCount_; }

    // Authored form: {"width", "height", "palette": [[r, g, b, a], ...],
    // "runs": [[x, y, length, palette index], ...]} over a clear texture. Null (logged) when
    // unreadable; runs leaving the texture or naming no palette entry are dropped with a log line.
    static std::shared_ptr<Texture2D> FromJson(const std::string& text, const std::string& where);
    std::string ToJson() const;

    // The resource "Textures/<name>", read once: every holder shares (and sees writes to) one
    // texture. Null, with a logged error, when it is missing or unreadable.
    static std::shared_ptr<Texture2D> Load(const std::string& textureName);

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::string name_;
    int width_;
    int height_;
    std::vector<Color> pixels_;
    int uploadCount_ = 0;
};

}  // namespace engine
