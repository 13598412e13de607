#include "platform/host/Links.h"

#include <memory>

#include <gio/gio.h>

#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/host/Clock.h"
#include "platform/host/Journal.h"

namespace platform {
namespace {

// In lower case. Empty for a text that is no URL, and for a local file.
std::string openableScheme(std::string_view url) {
    const char* scheme = g_uri_peek_scheme(std::string(url).c_str());
    return scheme && std::string_view(scheme) != "file" ? scheme : "";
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

void Links::open(const std::string& url, Schemes schemes) {
    if (!isWebAddress(url, schemes)) {
        return logError(
            "[Links::open] refused a link that is not a well-formed address of its kind");
    }
    const std::string scheme = openableScheme(url);
    Journal::i().record("url", "url", url);
    if (Clock::i().isVirtual()) return;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, nullptr)) {
        logError("[Links::open] nothing on this system opens ", scheme, " links");
    }
}

bool Links::canOpen(std::string_view url) const {
    if (probe) return probe(url);
    const std::string scheme = openableScheme(url);
    if (Clock::i().isVirtual()) return scheme == "http" || scheme == "https";
    return !scheme.empty() && systemHandles(scheme);
}

}  // namespace platform
