/*
 * Maps typed characters to key codes and gives access to the run's Application.
 */
#include "platform/host/Application.h"

#include "platform/base/RunScoped.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

std::optional<int> KeyCode::ofCharacter(char character) {
    // Both 'c' and 'C' give 67.
    if (character >= 'a' && character <= 'z') return 'A' + (character - 'a');
    if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9')) {
        return character;
    }
    // Only the listed signs have a code; the ASCII value of another could collide with a key, as
    // '.' is 46, the code of DELETE.
    switch (character) {
        case ' ': return SPACE;
        case DASH:
        case AT:
        case LEFT_BRACKET:
        case RIGHT_BRACKET:
        case UNDERSCORE: return character;
        default: return std::nullopt;
    }
}

Application& Application::i() {
    return runScoped<Application>();
}

void Application::requestGarbageCollection() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
