/*
 * Switches touch on or off for display objects, moves children between containers while setting
 * their touch flag, and reports which objects take touches. The search and the log both walk the
 * tree by recursion, and the log asks the search whether a container leads to something touchable.
 */
#include "zel/gpu/display/util/GpuDisplayUtil.h"

#include "platform/base/Log.h"
#include "zel/gpu/display/GpuLayer.h"
#include "zel/utils/Misc.h"

namespace zel {
namespace {

void logTouchable(const gpu::DisplayObject& object, size_t depth, int index) {
    const auto* container = dynamic_cast<const gpu::Sprite*>(&object);
    // The root is printed even if nothing under it takes touches. A container that is not
    // touchable itself is printed when a descendant is, so the path down stays readable.
    if (depth == 0 || object.touchable() ||
        (container && GpuDisplayUtil::dcHasTouchableChild(*container, true))) {
        // The indent is the depth rounded up to an even number: depths 1 and 2 give two spaces, 3
        // and 4 give four.
        platform::log(std::string(depth + depth % 2, ' '), "class=", Misc::getPureClassName(object),
                      " name=", object.name(), " idx=", index, " touchable=", object.touchable());
    }
    if (!container) return;
    for (int i = 0; i < container->numChildren(); ++i) {
        logTouchable(*container->getChildAt(i), depth + 1, i);
    }
}

}  // namespace

void GpuDisplayUtil::dobjSetTouchableMultiple(bool value, const Objects& objects) {
    for (const ObjectPtr& object : objects) object->setTouchable(value);
}

void GpuDisplayUtil::dcImport(gpu::Sprite& from, gpu::Sprite& to,
                              const std::vector<std::string>& layerNames, bool touchable,
                              bool ignoreTypeError) {
    importChildren<GpuLayer>(from, to, layerNames, ignoreTypeError,
                             [=](gpu::DisplayObject& child) { child.setTouchable(touchable); });
}

bool GpuDisplayUtil::dcHasTouchableChild(const gpu::Sprite& container, bool recursive) {
    return std::ranges::any_of(container.children(), [=](const ObjectPtr& child) {
        if (child->touchable()) return true;
        const auto* inner = dynamic_cast<const gpu::Sprite*>(child.get());
        return recursive && inner && dcHasTouchableChild(*inner, true);
    });
}

void GpuDisplayUtil::dcLogTouchable(const gpu::Sprite& container) {
    platform::log("[GpuDisplayUtil::dcLogTouchable]");
    logTouchable(container, 0, 0);
}

}  // namespace zel
