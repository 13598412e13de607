#include "platform/host/Links.h"

#include <algorithm>
#include <array>
#include <memory>

#include <gio/gio.h>

#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/host/Clock.h"
#include "platform/host/Journal.h"

namespace platform {
namespace {

// The schemes of the sites and of the store app, whose pages the game itself opens.
constexpr std::array<std::string_view, 3> WEB_AND_STORE_SCHEMES = {"http", "https", "market"};

// In lower case. Empty for a text that is no URL, and for a local file.
std::string openableScheme(std::string_view url) {
    const char* scheme = g_uri_peek_scheme(std::string(url).c_str());
    return scheme && std::string_view(scheme) != "file" ? scheme : "";
}

// The scheme must be followed by "://", as in every address that the game itself opens.
bool isWebOrStore(std::string_view url) {
    const std::string scheme = openableScheme(url);
    return std::ranges::find(WEB_AND_STORE_SCHEMES, scheme) != WEB_AND_STORE_SCHEMES.end() &&
           url.substr(scheme.size()).starts_with("://");
}

bool systemHandles(const std::string& scheme) {
    const std::unique_ptr<GAppInfo, decltype(&g_object_unref)> handler(
        g_app_info_get_default_for_uri_scheme(scheme.c_str()), g_object_unref);
    return handler != nullptr;
}

}  // namespace

Links& Links::i() {
    return runScoped<Links>();
}

void Links::open(const std::string& url) {
    const std::string scheme = openableScheme(url);
    if (scheme.empty())
        return logError("[Links::open] refused a link that is not to a site or app");
    Journal::i().record("url", "url", url);
    if (Clock::i().isVirtual()) return;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, nullptr)) {
        logError("[Links::open] nothing on this system opens ", scheme, " links");
    }
}

void Links::openFromServer(const std::string& url) {
    if (!isWebOrStore(url)) {
        return logError("[Links::openFromServer] refused a link that is not to a site or store");
    }
    open(url);
}

bool Links::canOpen(std::string_view url) const {
    if (probe) return probe(url);
    const std::string scheme = openableScheme(url);
    if (Clock::i().isVirtual()) return scheme == "http" || scheme == "https";
    return !scheme.empty() && systemHandles(scheme);
}

}  // namespace platform
