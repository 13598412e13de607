#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classic/Sprite.h"
#include "zel/displays/DisplayTreeUtil.h"

namespace zel {

// Stacking, mouse input, group scaling and importing on the classic display list. An object that
// is not where an operation needs it throws.
class DisplayUtil : public DisplayTreeUtil<classic::DisplayObject, classic::Sprite> {
    using Object = classic::DisplayObject;
    using Sprite = classic::Sprite;
    using Rect = platform::Rect;

public:
    static void dobjRemoveFromParentMultiple(Objects objects);
    static ObjectPtr dobjContainerGetChild(const Sprite& container, std::string_view name);
    static bool dcHasChild(const Sprite& container, const Object& object);
    static bool dobjContainerSafeRemoveChild(Sprite& container, const Object& object);
    template <class... Children>
    static void dcRemoveChildren2(Sprite& container, const Children&... objects) {
        dcRemoveChildren(container, {objects...});
    }
    static void dcSafeRemoveChildren(Sprite& container, Objects objects);
    static void dcRemoveAllChildren(Sprite& container);
    static void dobjContainerRemoveAllChildren(Sprite& container);
    static void dobjContainerReverseChildren(Sprite& container);
    // From `start` to `end`, both included.
    static void dobjContainerMoveChildren(Sprite& from, int start, int end, Sprite& to, int index);
    static Sprite& dcAddChildrenAdjustingPosition(Sprite& to, Objects objects);
    static bool dobjCheckVisibilityRecursive(const Object& object);

    // An interactive object's own mouse input, and a container's for its children. Null is allowed.
    static Object* iobjEnableMouse(Object* object);
    static Object* iobjDisableMouse(Object* object);
    static void iobjEnableMouseMultiple(const Objects& objects);
    static void iobjDisableMouseMultiple(const Objects& objects);
    static void dcDisableChildrensMouse(Sprite& container);
    // Those that the pointer can reach, depth first.
    static Objects dcFindAllInteractiveObjects(const Sprite& container);

    static Rect dcGetBoundsOf(const Objects& objects, const Object& space);
    // From each member's position and size alone.
    static Rect dcGetSimpleBoundsOf(const Objects& objects, const Object& space);
    // These scale about the top-left corner of `bound`, or else of the members' own bounds.
    static void dcScale(const Objects& objects, double factor, const Object& space,
                        std::optional<Rect> bound = std::nullopt);
    static void dcSimpleScale(const Objects& objects, double factor, const Object& space,
                              std::optional<Rect> bound = std::nullopt);
    static void dcSimpleScaleWH(const Objects& objects, double factor, const Object& space,
                                std::optional<Rect> bound = std::nullopt);
    // Text fields grow by font size and box, layer holders by their initial size.
    static void dcSimpleScale2(const Objects& objects, double factor, const Object& space,
                               std::optional<Rect> bound = std::nullopt);
    // The children and the nine-slice grid.
    static void dcSimpleScaleChilds(Sprite& container, double factor,
                                    std::optional<Rect> bound = std::nullopt);

    // Moves every child of `from` into `to`, and into its member of the child's name. A child named
    // in `layerNames` becomes an empty Layer.
    static void dcImport(Sprite& from, Sprite& to, const std::vector<std::string>& layerNames = {},
                         bool mouseEnabled = true, bool ignoreTypeError = false);

    static void flipHorizontal(Object& object);
    static void flipVertical(Object& object);

    static void dcLogChildren(const Sprite& container);
    static void dcLogChildrenMouseEnabled(const Sprite& container, bool full = false,
                                          int level = 0);
};

}  // namespace zel
