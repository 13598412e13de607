#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// Stands in for the fifteen geolocation services, at /geo1 to /geo15: each has its own path and
// shape of reply, and all place the caller in the same country. Nothing for any other path.
std::optional<std::string> geolocationReply(std::string_view path, std::string_view country);

}  // namespace server
