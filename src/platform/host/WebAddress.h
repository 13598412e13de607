#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The schemes that a caller means, in lower case.
using Schemes = std::span<const std::string_view>;
inline constexpr std::string_view WEB_SCHEMES[] = {"http", "https"};
// The store app's pages of the apps it sells.
inline constexpr std::string_view STORE_SCHEMES[] = {"market"};
inline constexpr std::string_view WEB_AND_STORE_SCHEMES[] = {"http", "https", "market"};

// The one rule for an address that the game opens or fetches, wherever it came from: one of those
// schemes (in any case) followed by "://", a host name or an IP address, no user part, a port
// from 1 to 65535 when there is one, well-formed percent escapes, visible ASCII only, and no
// more than `MAX_WEB_ADDRESS_BYTES`.
bool isWebAddress(std::string_view address, Schemes schemes = WEB_SCHEMES);

// Where a reply to a request for `from` may send it on, or nothing when it may not go there:
// `location` as the reply put it, `resolved` as the HTTP library made it whole against `from`.
// The target passes the same rule as an address that a caller names, and a request over https
// stays on https.
std::optional<std::string> redirectTarget(std::string_view from, std::string_view location,
                                          std::string_view resolved);

// Far longer than a link to a page or a picture needs to be.
inline constexpr size_t MAX_WEB_ADDRESS_BYTES = 1024;

}  // namespace platform
