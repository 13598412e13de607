#pragma once

#include <cstdint>

#include "platform/base/BitmapData.h"
#include "platform/base/Trackable.h"
#include "platform/gpu/Smoothing.h"

struct SDL_Texture;

namespace gpu {

class Renderer;

// A whole picture and its copy on the GPU. The copy is made when it is first needed, and again when
// the pixels change or the renderer that held it is gone.
class TexturePage {
public:
    explicit TexturePage(std::shared_ptr<const platform::BitmapData> picture);
    TexturePage(const TexturePage&) = delete;
    ~TexturePage();

    const platform::BitmapData& pixels() const { return *pixels_; }
    // The size of a pixel in texture coordinates.
    platform::Point texel() const { return texel_; }

    // Tells which whole pixels an edit touched, so that the rest need not be sent again.
    void markChanged(const platform::Rect& area);

    // The copy, set up for the very next draw call; null when the GPU cannot hold it.
    SDL_Texture* prepare(Renderer& renderer, Smoothing smoothing);

private:
    void create(Renderer& renderer);
    void upload(const platform::Rect& area, bool premultiplied);
    void release();

    std::shared_ptr<const platform::BitmapData> pixels_;
    platform::Point texel_;
    SDL_Texture* copy = nullptr;
    platform::Lifetime holder;
    // The pixels of that revision differ from the copy only inside `changedArea`.
    uint64_t accountedRevision = 0;
    platform::Rect changedArea;
    bool smoothed = false;
};

}  // namespace gpu
