#pragma once

#include <optional>
#include <string>

#include "platform/codec/Value.h"

namespace gpu {
class DisplayObject;
}
namespace platform {
class DisplayState;
}

namespace drive {

// What a test device must know about the app that it runs.
class App {
public:
    virtual ~App() = default;

    virtual void launch() = 0;
    // The app's own members of the answer to `state`.
    virtual platform::Value::Object state() const = 0;
    virtual void setCollisions(bool on) = 0;
    // What an object reads as that shows a text without being a text field.
    virtual std::optional<std::string> textOf(const gpu::DisplayObject& object) const = 0;
    // Whether the app is animating the object itself; an app without animations never is.
    virtual bool isMoving(const platform::DisplayState&) const { return false; }
};

}  // namespace drive
