/*
 * Escapes malformed UTF-8 first, then hands the line to live listeners, or to standard error
 * without any.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace platform {

void Log::write(std::string_view text) {
    const std::string line = escapeMalformedUtf8(text);
    if (onLine.empty()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    } else {
        onLine.dispatch(line);
    }
}

}  // namespace platform
