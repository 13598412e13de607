/*
 * Carries out a painter's batches with SDL, on a GPU or in software. Both present and
 * drawOffscreen run the caller's drawing through paint, whose painter calls back into clear,
 * setClip and draw here; the first then shows the frame, the second reads the pixels back into a
 * bitmap. The software flag, set in the constructor, decides the blend modes, whether colours are
 * premultiplied, and whether textured quads are copied one by one or sent as triangles.
 */
#include "platform/gpu/Renderer.h"

#include <cmath>
#include <string_view>

#include <SDL.h>

#include "platform/base/Text.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/TexturePage.h"
#include "platform/host/Application.h"

namespace gpu {

using platform::BlendMode;
using platform::toInt;

namespace {

// Not owned: the constructor sets it and the destructor clears it.
Renderer* newest = nullptr;

constexpr int MIN_SYNCED_REFRESH_RATE = 59;

constexpr std::array<uint16_t, 6> QUAD_TRIANGLES = {0, 1, 2, 0, 2, 3};
constexpr auto INDICES = [] {
    std::array<uint16_t, Batch::MAX_QUADS * QUAD_TRIANGLES.size()> indices{};
    for (size_t i = 0; i < indices.size(); ++i) {
        // Four corners and six indices to a quad: index 7 gives 7 / 6 * 4 + 1 = 5, the second
        // corner of the second quad. The cast loses nothing as long as MAX_QUADS is at most 16384.
        indices[i] = static_cast<uint16_t>(i / 6 * 4 + QUAD_TRIANGLES[i % 6]);
    }
    return indices;
}();

// Waiting for the monitor prevents tearing, but a slow one must not set the pace.
Uint32 syncFlag(SDL_Window* window) {
    // Stays zero when the query fails, which leaves syncing off.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate >= MIN_SYNCED_REFRESH_RATE ? SDL_RENDERER_PRESENTVSYNC : 0;
}

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source,
                                      destination, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode toSdl(BlendMode mode, bool software) {
    constexpr SDL_BlendFactor ONE = SDL_BLENDFACTOR_ONE;
    constexpr SDL_BlendFactor UNCOVERED = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (mode) {
        // On the GPU the source colour already carries its alpha, so it is added in full; the
        // built-in modes would multiply by alpha again.
        case BlendMode::normal: return software ? SDL_BLENDMODE_BLEND : blending(ONE, UNCOVERED);
        case BlendMode::add: return software ? SDL_BLENDMODE_ADD : blending(ONE, ONE);
        case BlendMode::multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::none: break;
    }
    return SDL_BLENDMODE_NONE;
}

// The software renderer gets turned and mirrored triangles wrong, but copies rectangles well.
void copyQuad(SDL_Renderer* renderer, SDL_Texture* texture, const platform::BitmapData& page,
              const Batch::Corners& quad) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad;
    const platform::Point across{topRight.x - topLeft.x, topRight.y - topLeft.y};
    const platform::Point down{bottomLeft.x - topLeft.x, bottomLeft.y - topLeft.y};
    // The sign of the cross product tells: an upright quad with a width of -10 and a height of 20
    // gives -200 < 0, so it is mirrored.
    const bool mirrored = across.x * down.y < across.y * down.x;
    // Taken from the left side, which a horizontal flip leaves pointing the same way. A quad that
    // is upside down thus becomes a flip and half a turn.
    const double degrees = std::atan2(-down.x, down.y) * 180 / platform::PI;
    const auto whole = [](double value) { return toInt(platform::roundHalfUp(value)); };

    const SDL_Rect from{whole(topLeft.u * page.width()), whole(topLeft.v * page.height()),
                        whole((bottomRight.u - topLeft.u) * page.width()),
                        whole((bottomRight.v - topLeft.v) * page.height())};
    // SDL turns the rectangle about its middle, so it is laid out unturned around the quad's
    // centre.
    const SDL_Rect to{whole((topLeft.x + bottomRight.x - across.length()) / 2),
                      whole((topLeft.y + bottomRight.y - down.length()) / 2),
                      whole(across.length()), whole(down.length())};
    // The painter gives all four corners the same colour.
    const auto [red, green, blue, alpha] = topLeft.rgba;
    SDL_SetTextureColorMod(texture, red, green, blue);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopyEx(renderer, texture, &from, &to, degrees, nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace

Renderer* Renderer::current() {
    return newest;
}

Renderer::Renderer(SDL_Window* window, int width, int height)
    : context(SDL_CreateRenderer(window, -1, syncFlag(window)), &SDL_DestroyRenderer),
      frameWidth(width),
      frameHeight(height) {
    SDL_RendererInfo info;
    if (!context || SDL_GetRendererInfo(handle(), &info) != 0) {
        throw platform::FatalError(platform::concat("Cannot draw: ", SDL_GetError()));
    }
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!software && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // Stays null if the function is not found, and present then skips the call.
        finish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
    }
    SDL_RenderSetLogicalSize(handle(), width, height);
    newest = this;
}

Renderer::~Renderer() {
    // An older renderer may go after its successor was made, and must not unset it.
    if (newest == this) newest = nullptr;
}

void Renderer::present(const Drawing& drawing) {
    drawCallCount = 0;
    paint(frameWidth, frameHeight, drawing);
    // Copied only now, so a drawing that asks during the frame gets the count of the one before.
    lastFrameDrawCalls = drawCallCount;
    SDL_RenderPresent(handle());
    // Without a screen to swap with, the driver only lets go of a frame's buffers once told that
    // it is done with them: every frame drawn would be kept.
    if (finish) finish();
}

void Renderer::drawOffscreen(platform::BitmapData& destination, const Drawing& drawing) {
    // Destroying the target also makes the window the target again.
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target(
        SDL_CreateTexture(handle(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          destination.width(), destination.height()),
        &SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(handle(), target.get()) != 0) {
        throw std::runtime_error(platform::concat("cannot draw into a bitmap: ", SDL_GetError()));
    }
    paint(destination.width(), destination.height(), drawing);

    // The pixels must be read while the texture is still the target, before it is destroyed on
    // return.
    const std::span<uint32_t> pixels = destination.editPixels();
    SDL_RenderReadPixels(handle(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         destination.width() * int{sizeof(uint32_t)});
    for (uint32_t& pixel : pixels) pixel |= 0xFF000000;
}

void Renderer::paint(int width, int height, const Drawing& drawing) {
    Painter painter(*this, width, height);
    drawing(painter);
    painter.flush();
}

void Renderer::clear(uint32_t rgb) {
    SDL_SetRenderDrawColor(handle(), rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF, 0xFF);
    SDL_RenderClear(handle());
}

void Renderer::setClip(const std::optional<platform::Rect>& pixels) {
    const platform::Rect area = pixels.value_or(platform::Rect());
    const SDL_Rect clip{toInt(area.x), toInt(area.y), toInt(area.width), toInt(area.height)};
    SDL_RenderSetClipRect(handle(), pixels ? &clip : nullptr);
}

void Renderer::draw(const Batch& batch) {
    const auto& [page, smoothing, blendMode] = batch.material;
    SDL_Texture* texture = page ? page->prepare(*this, smoothing) : nullptr;
    // A page that yields no texture drops its whole batch, uncounted.
    if (page && !texture) return;
    if (texture) {
        SDL_SetTextureBlendMode(texture, toSdl(blendMode, software));
    } else {
        SDL_SetRenderDrawBlendMode(handle(), toSdl(blendMode, software));
    }
    ++drawCallCount;

    if (software && texture) {
        for (const Batch::Corners& quad : std::span(batch.quads.data(), size_t(batch.count))) {
            copyQuad(handle(), texture, page->pixels(), quad);
        }
        return;
    }
    constexpr int STRIDE = sizeof(Batch::Vertex);
    // SDL steps through the batch's own vertices by the stride, so they need no rearranging. Three
    // quads are 12 vertices and 18 indices.
    const Batch::Vertex& first = batch.quads[0][0];
    SDL_RenderGeometryRaw(handle(), texture, &first.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(first.rgba.data()), STRIDE, &first.u,
                          STRIDE, batch.count * 4, INDICES.data(), batch.count * 6,
                          sizeof(INDICES[0]));
}

}  // namespace gpu
