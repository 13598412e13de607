#include "platform/host/Device.h"

#include <algorithm>
#include <array>

#include "platform/base/RunScoped.h"
#include "platform/base/Text.h"

namespace platform {
namespace {

struct Capabilities {
    const char* manufacturer;
    const char* os;
};

// In the order of HostKind.
constexpr std::array<Capabilities, 4> HOSTS = {{
    {"Android Linux", "Linux"},
    {"iOS", "iPhone OS 7.0.4 iPhone5,2"},
    {"Macintosh", "Mac OS"},
    {"Windows", "Windows"},
}};

// Accepts "ko-KR" and the system's own "ko_KR.UTF-8".
std::vector<std::string> subtags(const std::string& localeTag) {
    std::string tag = localeTag.substr(0, localeTag.find_first_of(".@"));
    std::ranges::replace(tag, '_', '-');
    return split(tag, '-');
}

}  // namespace

Device& Device::i() {
    return runScoped<Device>();
}

void Device::setHost(HostKind kind) {
    const Capabilities& host = HOSTS.at(static_cast<size_t>(kind));
    manufacturer = host.manufacturer;
    os = host.os;
}

std::string Device::language() const {
    return toLower(subtags(localeTag).front());
}

std::string Device::region() const {
    const std::vector<std::string> parts = subtags(localeTag);
    // A script ("Hant") has four letters; a region has two letters or three digits.
    const auto found = std::find_if(parts.begin() + 1, parts.end(), [](const std::string& part) {
        return part.size() == 2 || part.size() == 3;
    });
    return found == parts.end() ? "" : toUpper(*found);
}

}  // namespace platform
