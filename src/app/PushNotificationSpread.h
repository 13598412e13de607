#pragma once

#include <memory>
#include <optional>
#include <string>

namespace flitwen {

// STUB: only what the shell calls.
class PushNotificationSpread {
public:
};

}  // namespace flitwen
