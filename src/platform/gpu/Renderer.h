#pragma once

#include <memory>
#include <optional>

#include "platform/base/BitmapData.h"
#include "platform/base/Delegate.h"
#include "platform/gpu/RenderTarget.h"

struct SDL_Renderer;
struct SDL_Window;

namespace gpu {

class Painter;

// A window's GPU context, or SDL's software renderer where there is no GPU. To recover from a lost
// context, make a new renderer: every texture notices and uploads itself again.
class Renderer : public RenderTarget, public virtual platform::Trackable {
public:
    using Drawing = platform::Delegate<void(Painter&)>;

    // The newest renderer while it exists, else null.
    static Renderer* current();

    // Frames have the given size in pixels, and are fitted into a window that was forced to
    // another. Throws platform::FatalError when the window cannot be drawn on at all.
    Renderer(SDL_Window* window, int width, int height);
    Renderer(const Renderer&) = delete;
    ~Renderer() override;

    // Draws a frame and shows it.
    void present(const Drawing& drawing);
    // Draws into the bitmap instead, which becomes opaque.
    void drawOffscreen(platform::BitmapData& destination, const Drawing& drawing);
    // Of the last frame presented.
    int drawCalls() const { return lastFrameDrawCalls; }

    // For the painter and the texture pages.
    SDL_Renderer* handle() const { return context.get(); }
    // False in software, which only blends straight colours.
    bool premultiplied() const override { return !software; }
    void clear(uint32_t rgb) override;
    void setClip(const std::optional<platform::Rect>& pixels) override;
    void draw(const Batch& batch) override;

private:
    using GlFinish = void (*)();

    void paint(int width, int height, const Drawing& drawing);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> context;
    int frameWidth;
    int frameHeight;
    bool software = false;
    // Set for a window that is never shown.
    GlFinish finish = nullptr;
    int drawCallCount = 0;
    int lastFrameDrawCalls = 0;
};

}  // namespace gpu
