/*
 * Checks how key and text events queued in SDL become the key codes and characters that the
 * application's key-down listeners receive. Each test hands its inputs to deliver(), which queues
 * them, has deliverWindowEvents() pass them on and returns the codes that the fixture's listener
 * recorded, while the characters gather beside them. One test leaves the application's
 * keysTypeCharacters as it is, the other turns it on.
 */
#include <variant>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/host/Application.h"
#include "platform/host/WindowEvents.h"
#include "support/TestHost.h"

namespace platform {
namespace {

using testing::ElementsAre;

// What the window reports: a key going down, with Shift held or not, or the text that it typed.
struct Press {
    SDL_Keycode key;
    bool shift = false;
};
using WindowInput = std::variant<Press, const char*>;

void push(const WindowInput& input) {
    SDL_Event event{};
    if (const auto* press = std::get_if<Press>(&input)) {
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = press->key;
        event.key.keysym.mod = press->shift ? KMOD_LSHIFT : KMOD_NONE;
    } else {
        event.type = SDL_TEXTINPUT;
        // An SDL text event holds a buffer of fixed size, so longer text is cut to fit, with its
        // closing null kept.
        SDL_strlcpy(event.text.text, std::get<const char*>(input), sizeof event.text.text);
    }
    SDL_PushEvent(&event);
}

class WindowEventsTest : public testing::Test {
protected:
    WindowEventsTest() {
        Application::i().onKeyDown.add([this](KeyEvent& event) {
            codes.push_back(event.keyCode);
            characters += event.character ? event.character : '.';
        });
    }

    std::vector<int> deliver(std::initializer_list<WindowInput> inputs) {
        codes.clear();
        characters.clear();
        for (const WindowInput& input : inputs) push(input);
        deliverWindowEvents(device.host, 0);
        return codes;
    }

    test::TestHost device{{8, 8}};
    std::vector<int> codes;
    // What each key typed, '.' where it typed nothing.
    std::string characters;
};

TEST_F(WindowEventsTest, KeysArriveByTheirNamesAndTypedTextGoesNowhere) {
    // Nine inputs give seven codes: the text "@" and the period key leave none, and Shift with 2
    // is still '2'.
    EXPECT_THAT(
        deliver({Press{SDLK_a}, Press{SDLK_2, true}, "@", Press{SDLK_MINUS}, Press{SDLK_LSHIFT},
                 Press{SDLK_ESCAPE}, Press{SDLK_PERIOD}, Press{SDLK_RETURN}, Press{SDLK_KP_ENTER}}),
        ElementsAre('A', '2', '-', KeyCode::SHIFT, KeyCode::BACK, KeyCode::ENTER,
                    KeyCode::NUMPAD_ENTER));
}

TEST_F(WindowEventsTest, WhileKeysTypeCharactersTheTextSaysWhichKeyWasPressedAndInWhichCase) {
    Application::i().keysTypeCharacters = true;
    // Shift and 2, then Shift and minus, as a keyboard with that layout types them.
    EXPECT_THAT(deliver({Press{SDLK_LSHIFT}, Press{SDLK_2, true}, "@", Press{SDLK_MINUS, true}, "_",
                         Press{SDLK_b}, "b", Press{SDLK_LEFTBRACKET}, "[", "Z9 ", "\xC3\xA9.",
                         Press{SDLK_BACKSPACE}, Press{SDLK_RETURN}}),
                ElementsAre(KeyCode::SHIFT, '@', '_', 'B', '[', 'Z', '9', KeyCode::SPACE,
                            KeyCode::BACKSPACE, KeyCode::ENTER));
    // One character for each of the ten codes: Shift, Backspace and Enter typed nothing and show
    // as '.', while the key with the code 'B' typed a small 'b'. The accented letter and the
    // period after it leave neither code nor character.
    EXPECT_EQ(characters, ".@_b[Z9 ..");
}

}  // namespace
}  // namespace platform
