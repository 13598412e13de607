/*
 * Turns SDL's queued events into calls on the host. Each call first brings text input in line with
 * what the app wants, then waits for the first event at most and drains the rest without waiting.
 * The outer deliver picks by event type and passes window, key and text events to the overloads
 * for them; types it does not list are dropped.
 */
#include "platform/host/WindowEvents.h"

#include <cmath>
#include <optional>

#include <SDL.h>

#include "platform/classic/Stage.h"
#include "platform/host/Application.h"
#include "platform/host/Host.h"

namespace platform {
namespace {

// SDL names a key that types a character by what it types without Shift.
bool typesCharacter(SDL_Keycode key) {
    // Delete is 0x7F and so falls outside, as do Return, Escape and Backspace below the space;
    // they are left to the switch in keyCodeOf.
    return key >= ' ' && key < 0x7F;
}

std::optional<int> keyCodeOf(SDL_Keycode key) {
    if (typesCharacter(key)) return KeyCode::ofCharacter(static_cast<char>(key));
    // The twelve keycodes are consecutive, so F3 becomes KeyCode::F1 + 2.
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode::F1 + (key - SDLK_F1);
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::BACK;
        case SDLK_RETURN: return KeyCode::ENTER;
        case SDLK_KP_ENTER: return KeyCode::NUMPAD_ENTER;
        case SDLK_BACKSPACE: return KeyCode::BACKSPACE;
        case SDLK_DELETE: return KeyCode::DELETE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return KeyCode::SHIFT;
        case SDLK_LEFT: return KeyCode::LEFT;
        case SDLK_UP: return KeyCode::UP;
        case SDLK_RIGHT: return KeyCode::RIGHT;
        case SDLK_DOWN: return KeyCode::DOWN;
        default: return std::nullopt;
    }
}

template <class MouseEvent>
Point positionOf(const MouseEvent& event) {
    return {static_cast<double>(event.x), static_cast<double>(event.y)};
}

void deliver(Host& host, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return host.activate();
        case SDL_WINDOWEVENT_FOCUS_LOST: return host.deactivate();
        case SDL_WINDOWEVENT_MINIMIZED: return host.suspend();
        // What the window showed may be gone, so the compositor is invalidated before the draw and
        // not after it.
        case SDL_WINDOWEVENT_EXPOSED: host.compositor().invalidate(); return host.draw();
    }
}

bool isEditingField() {
    return classic::Stage::i().input.focus() != nullptr;
}

void deliver(Host& host, const SDL_KeyboardEvent& event) {
    // Holding a key down counts as one press.
    if (event.repeat) return;
    // Its character follows as text, in the case that Shift or Caps Lock gave it.
    if (Host::takesCharactersAsKeys() && typesCharacter(event.keysym.sym)) return;
    if (const auto code = keyCodeOf(event.keysym.sym)) host.keyDown(*code);
}

void deliver(Host& host, const SDL_TextInputEvent& event) {
    host.textInput(event.text);
}

void deliver(Host& host, const SDL_Event& event) {
    switch (event.type) {
        // SDL also reports SIGINT and SIGTERM as this.
        case SDL_QUIT: return Application::i().exit();
        case SDL_WINDOWEVENT: return deliver(host, event.window);
        case SDL_MOUSEMOTION: return host.pointerMove(positionOf(event.motion));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) host.pointerDown(positionOf(event.button));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) host.pointerUp(positionOf(event.button));
            return;
        case SDL_KEYDOWN: return deliver(host, event.key);
        case SDL_TEXTINPUT: return deliver(host, event.text);
        case SDL_RENDER_DEVICE_RESET:
            // The old renderer's textures are lost with its device, so the new renderer comes
            // first and the compositor is invalidated after it.
            host.window().renewRenderer();
            return host.compositor().invalidate();
    }
}

// An input method may keep keys to itself, so it is on only while the app asks for characters.
void followInputFocus() {
    const bool editing = isEditingField() || Application::i().keysTypeCharacters;
    // Asks SDL for its present state, so that starting and stopping happen only on a change.
    if (editing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (editing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

void deliverWindowEvents(Host& host, double waitSeconds) {
    followInputFocus();
    SDL_Event event;
    // Rounds up, since 0.4 ms cut to 0 would return at once and could keep the caller spinning
    // until its time came. Zero or less only polls.
    const int waitMillis = waitSeconds > 0 ? toInt(std::ceil(waitSeconds * 1000)) : 0;
    for (int got = SDL_WaitEventTimeout(&event, waitMillis); got; got = SDL_PollEvent(&event)) {
        deliver(host, event);
    }
}

}  // namespace platform
