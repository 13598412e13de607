#pragma once

#include <string>
#include <string_view>

#include "platform/codec/Value.h"

namespace platform {

// The analytics service: sessions, and named events with parameters.
class Analytics {
public:
    // The run's service. On the desktop that is an AnalyticsStandIn.
    static Analytics& i();

    virtual ~Analytics() = default;

    virtual void setAppVersion(std::string version) = 0;
    virtual void setApiKey(std::string key) = 0;
    virtual void setSendEventsOnPause(bool enabled) = 0;

    virtual void startSession() = 0;
    virtual void stopSession() = 0;

    virtual void logEvent(std::string_view name, const Value::Object& parameters = {}) = 0;
    virtual void logError(std::string_view name, std::string_view message) = 0;
    virtual void startTimedEvent(std::string_view name) = 0;
    virtual void stopTimedEvent(std::string_view name) = 0;
};

}  // namespace platform
