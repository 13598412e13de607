#pragma once

#include "platform/classic/Sprite.h"

namespace flitwen {

// The entry object: once it is on the stage it puts Main there and leaves.
class Main_Android : public classic::Sprite {
public:
    Main_Android();

private:
    void handOver();
};

}  // namespace flitwen
