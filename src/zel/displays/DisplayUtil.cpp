/*
 * Works on trees of classic display objects: it removes, reorders and moves children, switches
 * their mouse input, mirrors them and logs them. The functions keep no state of their own;
 * whatever they change is held by the objects passed in. The mouse functions share one helper that
 * finds out at run time what an object supports, and the searching and logging ones walk the tree
 * by the same kind of test.
 */
#include "zel/displays/DisplayUtil.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "zel/displays/Layer.h"

namespace zel {

using classic::DisplayObject;
using classic::DisplayObjectPtr;
using classic::InteractiveObject;
using classic::Sprite;

namespace {

// A null object fails both casts and is returned as it came, as is an object that takes no mouse
// input. A sprite has both flags switched, its own and the one for its children.
DisplayObject* switchMouse(DisplayObject* object, bool on) {
    if (auto* interactive = dynamic_cast<InteractiveObject*>(object))
        interactive->mouseEnabled = on;
    if (auto* container = dynamic_cast<Sprite*>(object)) container->mouseChildren = on;
    return object;
}

// Negates the one matrix entry that `entry` points to, so a second call undoes the first. The
// position stays, which makes the object turn over about its own origin: unrotated content
// reaching from 0 to 100 then reaches from -100 to 0.
void mirror(DisplayObject& object, double platform::Matrix::*entry) {
    platform::Matrix matrix = object.matrix();
    matrix.*entry = -(matrix.*entry);
    object.setMatrix(matrix);
}

std::string describe(const DisplayObject& object) {
    return platform::concat(object.name(), " (", object.className, ')');
}

std::string describeMouse(const DisplayObject& object) {
    std::string text;
    if (const auto* interactive = dynamic_cast<const InteractiveObject*>(&object)) {
        text += platform::concat(" mouseEnabled=", interactive->mouseEnabled);
    }
    if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        text += platform::concat(" mouseChildren=", container->mouseChildren);
    }
    return text;
}

}  // namespace

// Null entries are skipped by dobjRemoveFromParent.
void DisplayUtil::dobjRemoveFromParentMultiple(Objects objects) {
    for (const ObjectPtr& object : objects) dobjRemoveFromParent(object.get());
}

DisplayObjectPtr DisplayUtil::dobjContainerGetChild(const Sprite& container,
                                                    std::string_view name) {
    return container.getChildByName(name);
}

// True for a direct child only, not for one deeper in the tree.
bool DisplayUtil::dcHasChild(const Sprite& container, const Object& object) {
    return object.parent() == &container;
}

bool DisplayUtil::dobjContainerSafeRemoveChild(Sprite& container, const Object& object) {
    if (!dcHasChild(container, object)) return false;
    container.removeChild(object);
    return true;
}

// Objects that are not children of the container are passed over, but each entry is dereferenced
// and so must not be null.
void DisplayUtil::dcSafeRemoveChildren(Sprite& container, Objects objects) {
    for (const ObjectPtr& object : objects) dobjContainerSafeRemoveChild(container, *object);
}

void DisplayUtil::dcRemoveAllChildren(Sprite& container) {
    while (container.numChildren() > 0) container.removeChildAt(0);
}

void DisplayUtil::dobjContainerRemoveAllChildren(Sprite& container) {
    dcRemoveAllChildren(container);
}

void DisplayUtil::dobjContainerReverseChildren(Sprite& container) {
    const int top = container.numChildren() - 1;
    // Sends each child to the top in turn, starting with the topmost: A B C becomes A C B, then C
    // B A. An empty container gives a top of -1 and skips the loop.
    for (int index = top; index >= 0; --index)
        container.setChildIndex(*container.getChildAt(index), top);
}

void DisplayUtil::dobjContainerMoveChildren(Sprite& from, int start, int end, Sprite& to,
                                            int index) {
    // `end` is included. Going backward leaves the indices of the children still to move
    // unchanged, and inserting each at the same index pushes up those placed before it, so B and C
    // arrive as B, C.
    for (int moved = end; moved >= start; --moved) to.addChildAt(from.getChildAt(moved), index);
}

Sprite& DisplayUtil::dcAddChildrenAdjustingPosition(Sprite& to, Objects objects) {
    for (const ObjectPtr& object : objects) {
        // Has to be measured before addChild changes the parent. With an unscaled `to` at x 30, an
        // object whose origin was seen at 50 jumps to 80 and is then moved back by 30.
        const platform::Point before = object->localToGlobal({});
        to.addChild(object);
        const platform::Point after = object->localToGlobal({});
        object->setPosition(object->x() - (after.x - before.x), object->y() - (after.y - before.y));
    }
    return to;
}

bool DisplayUtil::dobjCheckVisibilityRecursive(const Object& object) {
    return object.visibleInTree();
}

DisplayObject* DisplayUtil::iobjEnableMouse(Object* object) {
    return switchMouse(object, true);
}

DisplayObject* DisplayUtil::iobjDisableMouse(Object* object) {
    return switchMouse(object, false);
}

void DisplayUtil::iobjEnableMouseMultiple(const Objects& objects) {
    for (const ObjectPtr& object : objects) iobjEnableMouse(object.get());
}

void DisplayUtil::iobjDisableMouseMultiple(const Objects& objects) {
    for (const ObjectPtr& object : objects) iobjDisableMouse(object.get());
}

// The container's own flags stay as they are. Child sprites lose mouseChildren as well, which
// shuts off everything inside them.
void DisplayUtil::dcDisableChildrensMouse(Sprite& container) {
    iobjDisableMouseMultiple(container.children());
}

// Goes depth first, listing a sprite before its contents. The two flags are tested apart, so a
// sprite with its own mouse input off is still searched while its mouseChildren is on.
DisplayUtil::Objects DisplayUtil::dcFindAllInteractiveObjects(const Sprite& container) {
    Objects found;
    for (const ObjectPtr& child : container.children()) {
        const auto* interactive = dynamic_cast<const InteractiveObject*>(child.get());
        if (interactive && interactive->mouseEnabled) found.push_back(child);
        const auto* inner = dynamic_cast<const Sprite*>(child.get());
        if (inner && inner->mouseChildren) {
            std::ranges::copy(dcFindAllInteractiveObjects(*inner), std::back_inserter(found));
        }
    }
    return found;
}

void DisplayUtil::dcImport(Sprite& from, Sprite& to, const std::vector<std::string>& layerNames,
                           bool mouseEnabled, bool ignoreTypeError) {
    importChildren<Layer>(from, to, layerNames, ignoreTypeError, [mouseEnabled](Object& member) {
        // Turns input off when asked, but never on: with mouseEnabled true the members keep the
        // flags they had. The empty layers put in place of named children pass through here too.
        if (!mouseEnabled) iobjDisableMouse(&member);
    });
}

void DisplayUtil::flipHorizontal(Object& object) {
    mirror(object, &platform::Matrix::a);
}

void DisplayUtil::flipVertical(Object& object) {
    mirror(object, &platform::Matrix::d);
}

void DisplayUtil::dcLogChildren(const Sprite& container) {
    constexpr std::string_view TAG = "[DisplayUtil::dcLogChildren] ";
    platform::log(TAG, "width=", container.width(), " height=", container.height());
    int index = 0;
    for (const ObjectPtr& child : container.children()) {
        platform::log(TAG, index++, ' ', describe(*child), " x=", child->x(), " y=", child->y(),
                      " width=", child->width(), " height=", child->height(),
                      describeMouse(*child));
    }
}

// Unlike dcFindAllInteractiveObjects, this also enters sprites whose mouseChildren is off. The
// level sets the indent and grows by one with each nesting.
void DisplayUtil::dcLogChildrenMouseEnabled(const Sprite& container, bool full, int level) {
    constexpr std::string_view TAG = "[DisplayUtil::dcLogChildrenMouseEnabled] ";
    const std::string indent(static_cast<size_t>(std::max(level, 0)), ' ');
    for (const ObjectPtr& child : container.children()) {
        const auto* interactive = dynamic_cast<const InteractiveObject*>(child.get());
        if (interactive && (full || interactive->mouseEnabled)) {
            platform::log(TAG, indent, describe(*child), " in ", describe(container),
                          describeMouse(*child));
        }
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) {
            dcLogChildrenMouseEnabled(*inner, full, level + 1);
        }
    }
    // Marks the end of the outermost call only, so a caller has to start at level 0 to get it.
    if (level == 0) platform::log(TAG, "end");
}

}  // namespace zel
