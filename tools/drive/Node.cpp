/*
 * Flattens the GPU and the classic display list into one vector by a depth-first walk. Each level
 * hands down a node with the path, opacity, touchability and movement gathered so far, along with
 * the matrix to the screen. A parent is stored before its children and the GPU list before the
 * classic one, so later nodes lie on top; TestDevice::find searches from the back and depends on
 * that order.
 */
#include "drive/Node.h"

#include <algorithm>

#include "drive/App.h"
#include "platform/base/Text.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/Stage.h"
#include "platform/classic/TextField.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"

namespace drive {
namespace {

using platform::Matrix;

class Collector {
public:
    explicit Collector(const App& running) : app(running) {}

    // One walk serves both lists: the type of Sprite decides which overloads of `describe` and
    // `passesTouchesDown` apply. Of `outer`, only the path, alpha, touchable and moving are read.
    template <class Sprite>
    void addChildren(const Sprite& parent, const Node& outer, const Matrix& toScreen) {
        for (int index = 0; index < parent.numChildren(); ++index) {
            const auto& child = parent.getChildAt(index);
            // Skips the whole subtree. The index still counts the hidden child, so the paths of
            // nameless siblings stay the same when it is hidden or shown.
            if (!child->visible()) continue;

            const Matrix transform = child->matrix().then(toScreen);
            Node node;
            node.rect = child->contentBounds(transform);
            // Moving, scaling or mirroring leaves both at zero; only rotation or skew sets them.
            node.turned = transform.b != 0 || transform.c != 0;
            node.moving = outer.moving || app.isMoving(*child);
            // Opacities multiply: 0.5 inside a parent of 0.5 gives 0.25. The clamp keeps an alpha
            // of 2 from making up for a faint parent.
            node.alpha = outer.alpha * std::clamp(child->alpha(), 0.0, 1.0);
            node.touchable = outer.touchable;
            node.object = child;
            describe(*child, node, transform);

            const auto* container = dynamic_cast<const Sprite*>(child.get());
            // A skipped layer leaves its path empty, so its children become the first step of
            // theirs. The classic list starts with a path, so nothing is skipped there.
            const bool isLayer = container && outer.path.empty() && child->name().empty();
            if (!isLayer) {
                // The third child of "menu", if nameless, becomes "menu/2".
                const std::string step =
                    child->name().empty() ? std::to_string(index) : child->name();
                node.path = outer.path.empty() ? step : platform::concat(outer.path, '/', step);
                nodes.push_back(node);
            }
            if (!container) continue;
            // The stored copy keeps its own flag; from here the node only serves as `outer`. It
            // restarts from the parent's flag because a classic sprite can ignore touches itself
            // and still let its children have them.
            node.touchable = outer.touchable && passesTouchesDown(*container);
            addChildren(*container, node, transform);
        }
    }

    std::vector<Node> nodes;

private:
    void describe(const gpu::DisplayObject& object, Node& node, const Matrix& transform) const {
        node.touchable = node.touchable && object.touchable();
        const auto* field = dynamic_cast<const gpu::TextField*>(&object);
        node.text = field ? field->text() : app.textOf(object);
        const auto* image = dynamic_cast<const gpu::Image*>(&object);
        if (!image) return;
        if (!image->texture()->name.empty()) node.picture = image->texture()->name;
        node.texels = platform::Point{image->texture()->width(), image->texture()->height()};
        // A turned image keeps `pixels` empty and `smoothed` false.
        if (node.turned) return;
        node.pixels = image->pixelsOn(transform);
        node.smoothed = image->samplingOn(transform) != gpu::Smoothing::none;
    }

    static void describe(const classic::DisplayObject& object, Node& node, const Matrix&) {
        const auto* interactive = dynamic_cast<const classic::InteractiveObject*>(&object);
        node.touchable = node.touchable && interactive && interactive->mouseEnabled;
        if (const auto* field = dynamic_cast<const classic::TextField*>(&object)) {
            node.text = field->text();
        }
        const auto* bitmap = dynamic_cast<const classic::Bitmap*>(&object);
        if (!bitmap || !bitmap->bitmapData()) return;
        const std::string& name = bitmap->bitmapData()->className;
        if (name != platform::BitmapData::GENERIC_CLASS_NAME) node.picture = name;
    }

    static bool passesTouchesDown(const gpu::Sprite& sprite) { return sprite.touchable(); }
    static bool passesTouchesDown(const classic::Sprite& sprite) { return sprite.mouseChildren; }

    const App& app;
};

}  // namespace

std::vector<Node> visibleNodes(const App& app) {
    Collector collector(app);
    Node top;
    if (gpu::Engine* engine = gpu::Engine::current()) {
        const Matrix toScreen = Matrix::translation(engine->viewPort().x, engine->viewPort().y);
        collector.addChildren<gpu::Sprite>(engine->stage(), top, toScreen);
    }
    // Set only after the GPU walk, whose paths have no such prefix.
    top.path = "classic";
    collector.addChildren<classic::Sprite>(classic::Stage::i(), top, {});
    // A member is not moved on return by itself; without std::move the vector would be copied.
    return std::move(collector.nodes);
}

}  // namespace drive
