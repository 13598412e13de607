/*
 * Replaces every x of a fixed pattern with a random digit and keeps the dashes, giving 36
 * characters.
 */
#include "platform/codec/Guid.h"

#include <string_view>

#include "platform/base/Random.h"

namespace platform {

std::string createGuid() {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = DIGITS[Random::i().nextBits() % DIGITS.size()];
    }
    return guid;
}

}  // namespace platform
