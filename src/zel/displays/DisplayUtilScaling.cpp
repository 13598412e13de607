// The operations of DisplayUtil that measure and scale groups of objects.
#include "platform/classic/TextField.h"
#include "zel/displays/DisplayUtil.h"
#include "zel/displays/LayerHolder.h"

namespace zel {

using classic::DisplayObject;
using platform::Point;
using platform::Rect;

namespace {

// Taken as it stands, whatever the factor: a field without a size gets 6 even when the group
// doubles.
constexpr double FONT_SIZE_WHEN_UNSET = 6;

template <class BoxOf>
Rect unite(const DisplayUtil::Objects& objects, BoxOf boxOf) {
    if (objects.empty()) return {};
    // Starts from a member's box instead of a default Rect, so that only real members can shape
    // the result.
    Rect all = boxOf(*objects.front());
    for (const auto& object : objects) all = all.united(boxOf(*object));
    return all;
}

// The corner of `bound` is the fixed point. With the corner at x 10 and a factor of 2, a point at
// 30 goes to 10 + 20 * 2 = 50.
Point scaledAbout(const Rect& bound, Point point, double factor) {
    return {bound.x + (point.x - bound.x) * factor, bound.y + (point.y - bound.y) * factor};
}

void scaleGroup(const DisplayUtil::Objects& objects, double factor, const Rect& bound,
                void (*grow)(DisplayObject&, double)) {
    for (const auto& object : objects) {
        // The place is computed from the position before `grow` runs and set after it, so whatever
        // growing does to the position is overwritten.
        const Point place = scaledAbout(bound, {object->x(), object->y()}, factor);
        grow(*object, factor);
        object->setPosition(place.x, place.y);
    }
}

void growByScale(DisplayObject& object, double factor) {
    object.setScaleX(object.scaleX() * factor);
    object.setScaleY(object.scaleY() * factor);
}

// A text field's size is that of its box. For anything else, a larger size is a larger scale.
void growBySize(DisplayObject& object, double factor) {
    auto* field = dynamic_cast<classic::TextField*>(&object);
    if (!field) return growByScale(object, factor);
    const Rect box = field->paintedArea();
    field->setSize(box.width * factor, box.height * factor);
}

// Text fields and layer holders keep their transform, so that the factor reaches them only once.
void growByKind(DisplayObject& object, double factor) {
    if (auto* field = dynamic_cast<classic::TextField*>(&object)) {
        growBySize(*field, factor);
        classic::TextFormat format = field->textFormat();
        // Rounded down, so size 11 at a factor of 1.5 becomes 16 and not 16.5.
        format.size = format.size ? std::floor(*format.size * factor) : FONT_SIZE_WHEN_UNSET;
        field->setTextFormat(format);
    } else if (auto* holder = dynamic_cast<LayerHolder*>(&object)) {
        // A scale set here would be lost, since a holder goes back to scale 1 when it is added.
        // The remembered size keeps the factor.
        holder->initialWidth *= factor;
        holder->initialHeight *= factor;
    } else {
        growByScale(object, factor);
    }
}

}  // namespace

Rect DisplayUtil::dcGetBoundsOf(const Objects& objects, const Object& space) {
    return unite(objects, [&space](const Object& object) { return object.boundsIn(space); });
}

Rect DisplayUtil::dcGetSimpleBoundsOf(const Objects& objects, const Object&) {
    return unite(objects, [](const Object& object) {
        return Rect{object.x(), object.y(), object.width(), object.height()};
    });
}

void DisplayUtil::dcScale(const Objects& objects, double factor, const Object& space,
                          std::optional<Rect> bound) {
    // `space` should be the members' parent: the corner is measured in it but applied to their x
    // and y, which are in the parent's coordinates.
    scaleGroup(objects, factor, bound ? *bound : dcGetBoundsOf(objects, space), growByScale);
}

void DisplayUtil::dcSimpleScale(const Objects& objects, double factor, const Object& space,
                                std::optional<Rect> bound) {
    scaleGroup(objects, factor, bound ? *bound : dcGetSimpleBoundsOf(objects, space), growByScale);
}

void DisplayUtil::dcSimpleScaleWH(const Objects& objects, double factor, const Object& space,
                                  std::optional<Rect> bound) {
    scaleGroup(objects, factor, bound ? *bound : dcGetSimpleBoundsOf(objects, space), growBySize);
}

void DisplayUtil::dcSimpleScale2(const Objects& objects, double factor, const Object& space,
                                 std::optional<Rect> bound) {
    scaleGroup(objects, factor, bound ? *bound : dcGetSimpleBoundsOf(objects, space), growByKind);
}

void DisplayUtil::dcSimpleScaleChilds(Sprite& container, double factor, std::optional<Rect> bound) {
    using platform::roundHalfUp;
    // Even a factor of 1 would alter things below, because font sizes are rounded down and the
    // grid is rounded.
    if (factor == 1) return;
    dcSimpleScale2(container.children(), factor, container, bound);

    const std::optional<Rect>& grid = container.scale9Grid();
    if (!grid) return;
    const Point corner = scaledAbout(bound.value_or(Rect()), {grid->x, grid->y}, factor);
    // Corner and size are rounded one by one. With `bound` at 0 and a factor of 1.5, a grid that
    // starts at 5 and is 15 wide then starts at 8 and is 23 wide.
    container.setScale9Grid(Rect{roundHalfUp(corner.x), roundHalfUp(corner.y),
                                 roundHalfUp(grid->width * factor),
                                 roundHalfUp(grid->height * factor)});
}

}  // namespace zel
