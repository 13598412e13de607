#include "platform/host/WebAddress.h"

#include <algorithm>
#include <string>

#include <arpa/inet.h>

#include "platform/base/Text.h"

namespace platform {
namespace {

constexpr size_t MAX_HOST_BYTES = 253;
constexpr size_t MAX_LABEL_BYTES = 63;
constexpr int MAX_PORT = 65535;
constexpr size_t MAX_PORT_DIGITS = 5;
constexpr std::string_view SECURE_SCHEMES[] = {"https"};

bool isVisibleAscii(char c) {
    return c > ' ' && c < '\x7F';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetterOrDigit(char c) {
    return isDigit(c) || isLetter(c);
}

bool hasWellFormedEscapes(std::string_view text) {
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        if (at + 2 >= text.size() || !isHexDigit(text[at + 1]) || !isHexDigit(text[at + 2])) {
            return false;
        }
    }
    return true;
}

bool isAddressOf(int family, std::string_view text) {
    unsigned char parsed[16];
    return inet_pton(family, std::string(text).c_str(), parsed) == 1;
}

// Letters, digits and inner hyphens.
bool isLabel(std::string_view label) {
    return !label.empty() && label.size() <= MAX_LABEL_BYTES && label.front() != '-' &&
           label.back() != '-' &&
           std::ranges::all_of(label, [](char c) { return isLetterOrDigit(c) || c == '-'; });
}

// Decimal, or hexadecimal after "0x": browsers and the system's name lookup both read a host that
// ends in such a label as an IPv4 address, "0x7f000001" as well as "127.0.0.0x1".
bool isNumber(std::string_view label) {
    if (label.size() >= 2 && label[0] == '0' && (label[1] == 'x' || label[1] == 'X')) {
        return std::ranges::all_of(label.substr(2), isHexDigit);
    }
    return std::ranges::all_of(label, isDigit);
}

// A name whose last label is a number can only be an IPv4 address, in four decimal parts.
bool isHostName(std::string_view host) {
    if (host.size() > MAX_HOST_BYTES) return false;
    const std::vector<std::string> labels = split(host, '.');
    if (!std::ranges::all_of(labels, isLabel)) return false;
    return !isNumber(labels.back()) || isAddressOf(AF_INET, host);
}

bool isPort(std::string_view digits) {
    if (digits.empty() || digits.size() > MAX_PORT_DIGITS) return false;
    if (!std::ranges::all_of(digits, isDigit)) return false;
    const int port = std::stoi(std::string(digits));
    return port >= 1 && port <= MAX_PORT;
}

// host, [IPv6], host:port or [IPv6]:port; never a user part.
bool isAuthority(std::string_view authority) {
    std::string_view host = authority;
    std::string_view rest;
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == authority.npos || !isAddressOf(AF_INET6, authority.substr(1, close - 1))) {
            return false;
        }
        rest = authority.substr(close + 1);
    } else {
        const size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != authority.npos) rest = authority.substr(colon);
        if (!isHostName(host)) return false;
    }
    return rest.empty() || (rest.starts_with(':') && isPort(rest.substr(1)));
}

bool hasScheme(std::string_view address, Schemes schemes) {
    const size_t colon = address.find(':');
    if (colon == address.npos || !address.substr(colon).starts_with("://")) return false;
    const std::string scheme = toLower(address.substr(0, colon));
    return std::ranges::find(schemes, scheme) != schemes.end();
}

// A reference that begins with a scheme, a letter and then letters, digits, "+", "-" or "." up to
// a colon, is whole; any other is read against the address that it came from.
bool namesScheme(std::string_view reference) {
    const size_t colon = reference.find(':');
    if (colon == reference.npos || colon == 0 || !isLetter(reference.front())) return false;
    return std::ranges::all_of(reference.substr(0, colon), [](char c) {
        return isLetterOrDigit(c) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

bool isWebAddress(std::string_view address, Schemes schemes) {
    if (address.size() > MAX_WEB_ADDRESS_BYTES || !std::ranges::all_of(address, isVisibleAscii) ||
        !hasWellFormedEscapes(address) || !hasScheme(address, schemes)) {
        return false;
    }
    const std::string_view afterScheme = address.substr(address.find("://") + 3);
    return isAuthority(afterScheme.substr(0, afterScheme.find_first_of("/?#")));
}

// A whole target, or one that names its own host after "//", is checked as the reply wrote it and
// not as the library read it: the library writes "2130706433" or "0x7f.1" as "127.0.0.1", which
// the rule would pass. Some readers take a backslash for a slash, and so for the start of a host.
std::optional<std::string> redirectTarget(std::string_view from, std::string_view location,
                                          std::string_view resolved) {
    const Schemes schemes = hasScheme(from, SECURE_SCHEMES) ? Schemes(SECURE_SCHEMES) : WEB_SCHEMES;
    if (location.find('\\') != location.npos) return std::nullopt;
    std::string target(resolved);
    if (namesScheme(location)) {
        target = location;
    } else if (location.starts_with("//")) {
        target = concat(from.substr(0, from.find(':') + 1), location);
    }
    if (!isWebAddress(target, schemes)) return std::nullopt;
    return target;
}

}  // namespace platform
