#include "platform/host/Links.h"

#include <memory>

#include <gio/gio.h>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/RunScoped.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"
#include "platform/host/Journal.h"

namespace platform {
namespace {

// A tap this soon after the one that opened a link belongs to the same burst. Opening a link
// sends a phone's app away; what the burst left queued may come in on its return, so the time
// then runs again from there.
constexpr int32_t BURST_MILLIS = 1000;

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
    if (repeatsLast(url)) return log("[Links::open] the same link again in one burst of taps");
    lastUrl = url;
    lastOpenedAt = Clock::i().millis();
    Application::i().onDeactivate.add({this, &Links::app_onDeactivate});
    Application::i().onActivate.add({this, &Links::app_onActivate});

    const std::string scheme = openableScheme(url);
    Journal::i().record("url", "url", url);
    if (Clock::i().isVirtual()) return;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, nullptr)) {
        logError("[Links::open] nothing on this system opens ", scheme, " links");
    }
}

bool Links::repeatsLast(std::string_view url) const {
    return lastOpenedAt && url == lastUrl &&
           wrappingSub(Clock::i().millis(), *lastOpenedAt) < BURST_MILLIS;
}

void Links::app_onDeactivate() {
    if (repeatsLast(lastUrl)) awayAfterOpening = true;
}

void Links::app_onActivate() {
    if (!awayAfterOpening) return;
    awayAfterOpening = false;
    lastOpenedAt = Clock::i().millis();
}

bool Links::canOpen(std::string_view url) const {
    if (probe) return probe(url);
    const std::string scheme = openableScheme(url);
    if (Clock::i().isVirtual()) return scheme == "http" || scheme == "https";
    return !scheme.empty() && systemHandles(scheme);
}

}  // namespace platform
