#pragma once

#include <map>

#include "platform/extensions/Analytics.h"

namespace platform {

// Analytics that reach no service: everything goes to the debug log, and events to the Journal too.
class AnalyticsStandIn : public Analytics {
public:
    static AnalyticsStandIn& i();

    void setAppVersion(std::string version) override { appVersion = std::move(version); }
    void setApiKey(std::string key) override { hasApiKey = !key.empty(); }
    void setSendEventsOnPause(bool enabled) override { sendsOnPause = enabled; }

    void startSession() override;
    void stopSession() override;

    void logEvent(std::string_view name, const Value::Object& parameters = {}) override;
    void logError(std::string_view name, std::string_view message) override;
    void startTimedEvent(std::string_view name) override;
    void stopTimedEvent(std::string_view name) override;

    std::string appVersion;
    // The key itself is not kept, so it cannot end up in a log.
    bool hasApiKey = false;
    bool sendsOnPause = false;
    bool inSession = false;

private:
    std::map<std::string, double, std::less<>> timedEventStartSeconds;
};

}  // namespace platform
