#pragma once

#include <memory>
#include <string_view>

#include "platform/classic/InteractiveObject.h"

namespace classic {

class TextField;

// Where the host hands in the pointer and the keyboard. Each call tells whether the classic list
// took the event; what it leaves goes on to the GPU scene or the application. A press stays with
// the side that got its start.
class StageInput {
public:
    explicit StageInput(Sprite& stageRoot) : root(stageRoot) {}

    // In device pixels.
    bool pointerDown(platform::Point at);
    bool pointerMove(platform::Point at);
    bool pointerUp(platform::Point at);
    bool keyDown(int keyCode);
    bool textInput(std::string_view typed);

    platform::Point pointer() const { return pointer_; }
    // Whether a key would stay here: a field is being edited, or something shown swallows keys.
    bool holdsKeys();

    // The input field being edited, or null. One that is hidden or removed loses the focus.
    std::shared_ptr<TextField> focus();
    void setFocus(const std::shared_ptr<TextField>& field);

private:
    using Target = std::shared_ptr<InteractiveObject>;
    enum class Press { none, taken, passedOn };

    Target track(platform::Point at);
    void send(const Target& target, InteractiveObject::MouseEvents InteractiveObject::*kind) const;

    Sprite& root;
    platform::Point pointer_;
    Press press = Press::none;
    std::weak_ptr<InteractiveObject> hovered;
    std::weak_ptr<InteractiveObject> pressed;
    std::weak_ptr<TextField> focused;
};

}  // namespace classic
