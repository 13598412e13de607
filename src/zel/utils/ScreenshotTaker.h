#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zel {

// STUB: only what the shell calls.
class ScreenshotTaker {
public:
    template <class... A>
    ScreenshotTaker(A&&...) {}
};

}  // namespace zel
