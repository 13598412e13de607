#pragma once

#include "drive/App.h"

namespace drive {

// The game, as the app of a test device: the only part of the driver that knows its classes.
class Flitwen : public App {
public:
    void launch() override;
    platform::Value::Object state() const override;
    void setCollisions(bool on) override;
    std::optional<std::string> textOf(const gpu::DisplayObject& object) const override;
    bool isMoving(const platform::DisplayState& object) const override;
};

}  // namespace drive
