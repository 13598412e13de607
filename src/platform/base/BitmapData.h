#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

// A picture in memory, shared by the codecs and both display lists. Single pixels go in and out
// as plain ARGB; the store is premultiplied, so every fully transparent pixel is 0.
class BitmapData {
public:
    static constexpr int MAX_SIDE = 8192;
    static constexpr std::string_view GENERIC_CLASS_NAME = "BitmapData";

    // Throws std::invalid_argument for a side outside 1 to MAX_SIDE.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
    bool transparent() const { return transparent_; }

    // Outside the picture, a read gives 0 and a write does nothing.
    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rect& area, uint32_t argb);
    // Replaces pixels, without blending; whatever lies outside either picture is left out.
    void copyPixels(const BitmapData& source, const Rect& area, Point to);

    // Premultiplied ARGB, row after row without padding.
    std::span<const uint32_t> pixels() const { return pixels_; }
    std::span<uint32_t> editPixels();
    // Grows with every edit, so that whoever shows the picture can tell that it changed.
    uint64_t revision() const { return revision_; }

    // Frees the pixels; the picture is 0 by 0 from then on.
    void dispose();

    static uint32_t premultiply(uint32_t argb);
    static uint32_t unpremultiply(uint32_t pixel);

    // The name of the library picture that these pixels are.
    std::string className{GENERIC_CLASS_NAME};

private:
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    size_t indexOf(int x, int y) const { return static_cast<size_t>(y * width_ + x); }
    uint32_t toStored(uint32_t argb) const;

    int width_;
    int height_;
    bool transparent_;
    std::vector<uint32_t> pixels_;
    uint64_t revision_ = 0;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace platform
