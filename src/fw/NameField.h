#pragma once

namespace gpu {
class TextField;
}

namespace flitwen {

// Names come from saves and from other players, in any script and of any length. Every field that
// shows one keeps it to one line of its box, in the same way.
class NameField {
public:
    static void fit(gpu::TextField& field);
};

}  // namespace flitwen
