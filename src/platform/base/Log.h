#pragma once

#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/Text.h"

namespace platform {

// Where log lines go: to standard error, or to the listeners of `onLine` while there are any.
// Bytes that are not UTF-8 go as "\xNN", so the log is always UTF-8.
class Log {
public:
    static inline bool verbose = false;
    static inline Event<std::string_view> onLine;

    static void write(std::string_view line);
};

// A debug line, by custom starting with "[Class::method]". Free unless the log is verbose.
template <class... Pieces>
void log(const Pieces&... pieces) {
    if (Log::verbose) Log::write(concat(pieces...));
}

// Something went wrong that the game survives; always written.
template <class... Pieces>
void logError(const Pieces&... pieces) {
    Log::write(concat(pieces...));
}

}  // namespace platform
