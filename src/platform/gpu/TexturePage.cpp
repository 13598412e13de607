/*
 * Keeps a GPU copy of a picture in step with its pixels. `prepare` creates the copy when the
 * renderer is another one, uploads the rows that changed and sets the scale mode. The picture's
 * revision tells it whether `markChanged` has accounted for the latest edit; if not, it sends the
 * whole picture.
 */
#include "platform/gpu/TexturePage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/gpu/Renderer.h"

namespace gpu {

using platform::BitmapData;
using platform::Rect;
using platform::toInt;

TexturePage::TexturePage(std::shared_ptr<const BitmapData> picture)
    : pixels_(std::move(picture)), texel_{1.0 / pixels_->width(), 1.0 / pixels_->height()} {}

TexturePage::~TexturePage() {
    release();
}

void TexturePage::markChanged(const Rect& area) {
    if (!area.isEmpty()) changedArea = changedArea.isEmpty() ? area : changedArea.united(area);
    // Vouches for all edits so far: one that no call has marked would not reach the copy.
    accountedRevision = pixels_->revision();
}

SDL_Texture* TexturePage::prepare(Renderer& renderer, Smoothing smoothing) {
    // `create` records the renderer even when it fails, so a failed copy is not tried again for
    // the same renderer.
    const bool isNew = !(holder == platform::Lifetime(renderer));
    if (isNew) create(renderer);
    if (!copy || pixels_->pixels().empty()) return copy;

    if (isNew || accountedRevision != pixels_->revision()) markChanged(pixels_->rect());
    if (!changedArea.isEmpty()) upload(std::exchange(changedArea, {}), renderer.premultiplied());
    // `smoothed` may describe a destroyed texture, so a new one gets its mode set regardless.
    if (const bool smooth = smoothing != Smoothing::none; isNew || smooth != smoothed) {
        // The mode belongs to the texture, so it would also change the calls still in SDL's queue.
        SDL_RenderFlush(renderer.handle());
        SDL_SetTextureScaleMode(copy, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        smoothed = smooth;
    }
    return copy;
}

void TexturePage::create(Renderer& renderer) {
    // Has to run while `holder` still stands for the old renderer, which decides whether the copy
    // may be destroyed.
    release();
    holder = platform::Lifetime(renderer);
    copy = SDL_CreateTexture(renderer.handle(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                             pixels_->width(), pixels_->height());
    if (!copy) platform::logError("[TexturePage::create] ", SDL_GetError());
}

void TexturePage::upload(const Rect& area, bool premultiplied) {
    const int width = pixels_->width();
    // Full rows lie in one piece in memory, so the area's x and width are not used. In a picture
    // 100 wide, y 10 and height 5 start at pixel 1000 and take 500.
    const SDL_Rect rows{0, toInt(area.y), width, toInt(area.height)};
    std::span<const uint32_t> source = pixels_->pixels().subspan(
        static_cast<size_t>(rows.y * width), static_cast<size_t>(rows.h * width));
    std::vector<uint32_t> straight;
    if (!premultiplied) {
        straight.resize(source.size());
        std::ranges::transform(source, straight.begin(), &BitmapData::unpremultiply);
        source = straight;
    }
    SDL_UpdateTexture(copy, &rows, source.data(), width * int{sizeof(uint32_t)});
}

// A renderer takes its textures with it when it goes.
void TexturePage::release() {
    if (copy && !holder.ended()) SDL_DestroyTexture(copy);
    copy = nullptr;
}

}  // namespace gpu
