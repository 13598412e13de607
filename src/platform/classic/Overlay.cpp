/*
 * Walks the visible tree in drawing order and writes down a mark for each object that paints
 * something, then compares this list with the one kept from the frame before. The pixels where the
 * two lists differ are cleared and the whole tree is drawn again, clipped to them. The picture
 * exists only while there are marks, which `coveredArea` relies on.
 */
#include "platform/classic/Overlay.h"

#include <algorithm>

#include "platform/classic/Canvas.h"
#include "platform/classic/Stage.h"

namespace classic {

using platform::Rect;

Rect Overlay::update(const Stage& stage, int width, int height) {
    // The former frame's marks move to `drawnMarks` and the vectors' storage is reused. This must
    // come before `collect`, which only appends.
    marks.swap(drawnMarks);
    marks.clear();
    collect(stage, {0, 0, {}, 1, platform::BlendMode::normal, {}});
    if (marks.empty()) {
        picture_.reset();
        return {};
    }

    // A new picture holds nothing from before, so its whole area counts as changed whatever the
    // marks say.
    const bool fresh = !picture_ || picture_->width() != width || picture_->height() != height;
    if (fresh) picture_.emplace(width, height, true, 0);
    const Rect area = fresh ? picture_->rect() : changedArea().intersected(picture_->rect());
    if (area.isEmpty()) return {};

    // Without this, translucent pixels would be blended onto their own former drawing and grow
    // denser each time.
    if (!fresh) picture_->fillRect(area, 0);
    Canvas canvas(*picture_, stage.quality);
    const Canvas::Clip clip(canvas, area);
    canvas.drawTree(stage, {});
    return area;
}

Rect Overlay::coveredArea() const {
    if (!picture_) return {};
    Rect all = marks.front().area;
    for (const Mark& mark : marks) all = all.united(mark.area);
    return all.intersected(picture_->rect());
}

void Overlay::collect(const DisplayObject& object, const Mark& outer) {
    // A hidden object leaves out its whole subtree, so hiding one shows up as marks that are
    // missing.
    if (!object.shows()) return;
    const platform::Matrix transform = object.matrix().then(outer.transform);
    const Rect area = transform.apply(object.paintedArea());
    const bool blends = object.blendMode() != platform::BlendMode::normal;
    const Mark mark{object.revision(),
                    object.contentRevision(),
                    transform,
                    outer.alpha * std::min(object.alpha(), 1.0),
                    blends ? object.blendMode() : outer.blendMode,
                    pixelsAround(area)};
    if (area.width > 0 && area.height > 0) marks.push_back(mark);

    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children()) collect(*child, mark);
    }
}

// Whatever lies between the marks that both frames start with and those that both end with.
Rect Overlay::changedArea() const {
    std::span<const Mark> now = marks;
    std::span<const Mark> before = drawnMarks;
    while (!now.empty() && !before.empty() && now.front() == before.front()) {
        now = now.subspan(1);
        before = before.subspan(1);
    }
    // With A, B, C before and A, D, C now, the first loop drops A and this one drops C, which
    // leaves the areas of B and D: where something was, and where something is.
    while (!now.empty() && !before.empty() && now.back() == before.back()) {
        now = now.first(now.size() - 1);
        before = before.first(before.size() - 1);
    }

    Rect all;
    for (const auto& differing : {now, before}) {
        for (const Mark& mark : differing) all = all.isEmpty() ? mark.area : all.united(mark.area);
    }
    return all;
}

}  // namespace classic
