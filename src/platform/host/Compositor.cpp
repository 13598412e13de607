/*
 * Puts the screen together: the engine's stage, or a plain background without an engine, with the
 * classic stage's overlay on top. `draw` and `capture` both refresh the overlay first and then
 * paint through `paintScreen`. The `stale` flag carries a needed repaint over until `draw`
 * presents it, even when `capture` was the one to take in the change.
 */
#include "platform/host/Compositor.h"

#include "platform/classic/Stage.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/Texture.h"
#include "platform/host/Window.h"

namespace platform {

Compositor::Compositor(Window& target) : window(target) {
    classic::Stage::i().drawScene = {this, &Compositor::captureScene};
}

void Compositor::draw() {
    updateOverlay();
    const gpu::Engine* engine = gpu::Engine::current();
    // An engine that is not rendering needs no new frame unless something is stale; without an
    // engine, each call presents.
    if (!stale && engine && !engine->isRendering()) return;
    stale = false;
    window.renderer().present({this, &Compositor::paintScreen});
}

BitmapData Compositor::capture() {
    updateOverlay();
    BitmapData picture(window.size().width, window.size().height, false);
    window.renderer().drawOffscreen(picture, {this, &Compositor::paintScreen});
    return picture;
}

void Compositor::updateOverlay() {
    const Rect changed =
        overlay.update(classic::Stage::i(), window.size().width, window.size().height);
    const BitmapData* picture = overlay.picture();
    // Compared before the page changes below: one present and the other missing means that the
    // overlay has just appeared or gone.
    if (!changed.isEmpty() || !picture != !overlayPage) stale = true;

    if (!picture) {
        overlayPage = nullptr;
    } else if (overlayPage) {
        // Called even when nothing changed, since it also records the picture's revision;
        // otherwise `prepare` could send all of it.
        overlayPage->markChanged(changed);
    } else {
        // The page only borrows the picture, and goes when that does.
        const std::shared_ptr<const BitmapData> borrowed(BitmapDataPtr(), picture);
        overlayPage = std::make_shared<gpu::TexturePage>(borrowed);
    }
}

void Compositor::paintScene(gpu::Painter& painter) {
    const uint32_t background = classic::Stage::i().color;
    if (gpu::Engine* engine = gpu::Engine::current()) {
        engine->stage().drawInto(painter, engine->viewPort(), background);
    } else {
        painter.clear(background);
    }
}

void Compositor::paintScreen(gpu::Painter& painter) {
    paintScene(painter);
    if (!overlayPage) return;
    const Rect area = overlay.coveredArea();
    painter.draw({}, area, gpu::Texture(overlayPage, area), gpu::Smoothing::none);
}

void Compositor::captureScene(BitmapData& picture) {
    // Painting the scene alone leaves the overlay out, unlike `capture`.
    window.renderer().drawOffscreen(picture, {this, &Compositor::paintScene});
}

}  // namespace platform
