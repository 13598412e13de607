#pragma once

#include <optional>
#include <stdexcept>

#include "platform/base/Event.h"

namespace platform {

// The key codes that the game knows by name. Letters and digits have their upper-case ASCII code,
// and so do the signs below.
namespace KeyCode {
inline constexpr int BACKSPACE = 8;
inline constexpr int ENTER = 13;
// The keypad's own Enter, told apart from the other.
inline constexpr int NUMPAD_ENTER = 108;
inline constexpr int SHIFT = 16;
inline constexpr int SPACE = 32;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int DASH = '-';
inline constexpr int DELETE = 46;
inline constexpr int AT = '@';
inline constexpr int LEFT_BRACKET = '[';
inline constexpr int RIGHT_BRACKET = ']';
inline constexpr int UNDERSCORE = '_';
inline constexpr int F1 = 112;
inline constexpr int BACK = 0x1000016;

// The key that types an ASCII character, in either case; none for a character without a code.
std::optional<int> ofCharacter(char character);
}  // namespace KeyCode

struct KeyEvent {
    int keyCode = 0;
    // What the key typed, in its case, when it arrived as a typed character; 0 otherwise.
    char character = 0;
    // Unless it is prevented, the back key leaves the app.
    bool defaultPrevented = false;

    void preventDefault() { defaultPrevented = true; }
    // The hardware back key, and the two keys that stand for it on a keyboard.
    bool isBack() const {
        return keyCode == KeyCode::BACK || keyCode == KeyCode::BACKSPACE ||
               keyCode == KeyCode::DELETE;
    }
    bool isEnter() const { return keyCode == KeyCode::ENTER || keyCode == KeyCode::NUMPAD_ENTER; }
};

// The app cannot go on. The frame loop survives every other exception; for this one the host
// shows the message and exits with a failure.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The running app as the platform sees it: its frames, its lifecycle and its keys.
// Everything arrives on the one thread; only `onEnterFrame` is part of a frame.
class Application {
public:
    static Application& i();

    // Once a frame, before the GPU framework's tick, and also while that is stopped.
    Event<> onEnterFrame;
    // Between frames: where timers, requests, decodes and sounds deliver what has finished.
    Event<> onPoll;

    Event<> onActivate;
    Event<> onDeactivate;
    Event<> onSuspend;
    Event<> onExiting;
    Event<KeyEvent&> onKeyDown;

    double frameRate = 60;
    // While set, a key that types a character arrives by the character it types, so that Shift and
    // the keyboard's layout count: Shift and 2 may be @.
    bool keysTypeCharacters = false;

    // Asks the host to end the app once the current frame or event is over.
    void exit() { exitRequested = true; }
    bool exitRequested = false;

    // The moment suits a pause: gives freed memory back to the system.
    void requestGarbageCollection();
};

}  // namespace platform
