/*
 * Turns the host's pointer and key calls into events on the list. Each pointer call goes through
 * `track`, which finds the target and reports leaving the former one, and then through `send`,
 * which carries the event up the ancestors. `press` remembers which side took the start of a
 * press, until the pointer goes up. Keys go to the focused field first, then to the topmost object
 * that swallows them. Objects are held weakly between calls, so none is kept alive by having been
 * hovered, pressed or focused.
 */
#include "platform/classic/StageInput.h"

#include <utility>
#include <vector>

#include "platform/classic/Sprite.h"
#include "platform/classic/TextField.h"
#include "platform/host/Application.h"

namespace classic {

using platform::Point;

namespace {

// Null for the stage, which nobody shares.
std::shared_ptr<InteractiveObject> share(InteractiveObject* object) {
    if (!object) return nullptr;
    return std::static_pointer_cast<InteractiveObject>(object->weak_from_this().lock());
}

InteractiveObject* topmostKeySwallower(DisplayObject& object) {
    if (!object.visible()) return nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        // Children are asked before their parent, from the top down, so the object drawn last
        // wins.
        for (int index = sprite->numChildren() - 1; index >= 0; --index) {
            if (auto* found = topmostKeySwallower(*sprite->getChildAt(index))) return found;
        }
    }
    auto* interactive = dynamic_cast<InteractiveObject*>(&object);
    return interactive && interactive->swallowsKeys ? interactive : nullptr;
}

}  // namespace

bool StageInput::pointerDown(Point at) {
    // `track` finds nothing during a press that was passed on, so a press whose end never arrived
    // must be forgotten first.
    press = Press::none;
    const Target target = track(at);
    press = target ? Press::taken : Press::passedOn;
    pressed = target;

    auto field = std::dynamic_pointer_cast<TextField>(target);
    if (field && !field->editable) field = nullptr;
    // A press on anything but an editable field passes null here and so ends the editing in
    // progress.
    setFocus(field);
    if (field) field->placeCaret(field->globalToLocal(at));

    send(target, &InteractiveObject::onMouseDown);
    return target != nullptr;
}

bool StageInput::pointerMove(Point at) {
    const Target target = track(at);
    send(target, &InteractiveObject::onMouseMove);
    // A taken press keeps its moves even when the pointer has slid off every object.
    return target || press == Press::taken;
}

bool StageInput::pointerUp(Point at) {
    // This must run while `press` still holds its value: the end of a press that was passed on
    // then finds no target and is left to the other side.
    const Target target = track(at);
    const bool taken = std::exchange(press, Press::none) == Press::taken;
    // Both may be null, which counts as a click, but `send` does nothing without a target.
    const bool clicked = std::exchange(pressed, {}).lock() == target;
    send(target, &InteractiveObject::onMouseUp);
    if (clicked) send(target, &InteractiveObject::onClick);
    return taken || target;
}

bool StageInput::keyDown(int keyCode) {
    namespace KeyCode = platform::KeyCode;
    // F1 means nothing to a text, so it still serves as a shortcut.
    if (const auto field = focus(); field && keyCode != KeyCode::F1) {
        const platform::KeyEvent key{keyCode};
        // Back, or Enter in a single-line field, ends the editing. Either way the key is used up.
        if (keyCode == KeyCode::BACK || (key.isEnter() && !field->multiline)) {
            setFocus(nullptr);
        } else {
            field->pressKey(keyCode);
        }
        return true;
    }
    // Holding a share keeps the object alive while its own listeners run.
    const Target swallower = share(topmostKeySwallower(root));
    if (swallower) swallower->onKeyDown.dispatch(keyCode);
    return swallower != nullptr;
}

bool StageInput::holdsKeys() {
    return focus() || topmostKeySwallower(root);
}

bool StageInput::textInput(std::string_view typed) {
    const auto field = focus();
    if (field) field->type(typed);
    return field != nullptr;
}

std::shared_ptr<TextField> StageInput::focus() {
    if (const auto field = focused.lock(); field && !(field->stage() && field->visibleInTree())) {
        setFocus(nullptr);
    }
    // Read again, because `setFocus` runs `onFocusOut` listeners, and one of them may have given
    // the focus to another field.
    return focused.lock();
}

void StageInput::setFocus(const std::shared_ptr<TextField>& field) {
    // The new focus is in place before any listener runs. Focusing the same field again returns
    // early, so it hears no `onFocusOut`.
    const auto former = std::exchange(focused, field).lock();
    if (former == field) return;
    if (field) field->setCaretVisible(true);
    if (!former) return;
    former->setCaretVisible(false);
    former->onFocusOut.dispatch(*former);
}

// Finds what is under the pointer, and tells what was there before that the pointer has left.
StageInput::Target StageInput::track(Point at) {
    pointer_ = at;
    const Target target = press == Press::passedOn ? nullptr : share(root.mouseTargetAt(at));
    // `hovered` is replaced before the listeners are told, and `target` holds its object through
    // whatever they do.
    const Target former = std::exchange(hovered, target).lock();
    if (former != target) send(former, &InteractiveObject::onMouseOut);
    return target;
}

// The route is fixed beforehand, so listeners are free to change the tree.
void StageInput::send(const Target& target,
                      InteractiveObject::MouseEvents InteractiveObject::*kind) const {
    // The route holds plain pointers, so each comes with a `Lifetime` that tells whether an
    // earlier listener has destroyed the object.
    std::vector<std::pair<InteractiveObject*, platform::Lifetime>> route;
    for (InteractiveObject* object = target.get(); object; object = object->parent()) {
        route.emplace_back(object, platform::Lifetime(*object));
    }

    MouseEvent event{.target = target.get(), .stageX = pointer_.x, .stageY = pointer_.y};
    for (const auto& [object, lifetime] : route) {
        // Checked between objects: after `stopPropagation`, the remaining listeners of the current
        // object still hear the event, but no ancestor does.
        if (event.propagationStopped) return;
        if (lifetime.ended()) continue;
        const Target keptAlive = share(object);
        event.currentTarget = object;
        (object->*kind)
            .dispatchUntil([&event] { return event.immediatePropagationStopped; }, event);
    }
}

}  // namespace classic
