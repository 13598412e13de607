/*
 * Writes analytics calls to the debug log and turns timed events into ordinary ones.
 * stopTimedEvent hands its measured length to logEvent, which makes it the one route by which
 * events reach the Journal; sessions and errors stay in the log.
 */
#include "platform/extensions/AnalyticsStandIn.h"

#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/host/Clock.h"
#include "platform/host/Journal.h"

namespace platform {
namespace {

std::string describe(const Value::Object& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        // The leading space lets the text follow the event's name directly: "mode" with the text
        // "easy" gives " mode=easy".
        text += concat(' ', name, '=', value.asText(numberToText(value.asNumber())));
    }
    return text;
}

}  // namespace

Analytics& Analytics::i() {
    return AnalyticsStandIn::i();
}

AnalyticsStandIn& AnalyticsStandIn::i() {
    return runScoped<AnalyticsStandIn>();
}

void AnalyticsStandIn::startSession() {
    inSession = true;
    log("[AnalyticsStandIn::startSession] version=", appVersion);
}

void AnalyticsStandIn::stopSession() {
    inSession = false;
    log("[AnalyticsStandIn::stopSession]");
}

void AnalyticsStandIn::logEvent(std::string_view name, const Value::Object& parameters) {
    log("[AnalyticsStandIn::logEvent] ", name, describe(parameters));
    Journal::i().record("analytics", "name", name, "params", parameters);
}

void AnalyticsStandIn::logError(std::string_view name, std::string_view message) {
    log("[AnalyticsStandIn::logError] ", name, ": ", message);
}

void AnalyticsStandIn::startTimedEvent(std::string_view name) {
    // Starting a name that is already running overwrites its start, so the time counts from the
    // latest call.
    timedEventStartSeconds[std::string(name)] = Clock::i().seconds();
}

void AnalyticsStandIn::stopTimedEvent(std::string_view name) {
    const auto start = timedEventStartSeconds.find(name);
    // A stop without a start logs nothing. Erasing the entry below makes a second stop end here as
    // well.
    if (start == timedEventStartSeconds.end()) return;
    logEvent(name, {{"seconds", Clock::i().seconds() - start->second}});
    timedEventStartSeconds.erase(start);
}

}  // namespace platform
