#include "platform/host/Timer.h"

#include "platform/base/RunScoped.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"

namespace platform {
namespace {

// Steps of virtual time add up to a hair less than their sum.
constexpr double ROUNDING_SLACK_SECONDS = 1e-9;

}  // namespace

void Timer::start(double delaySeconds, Delegate<void()> callback) {
    onTimer = callback;
    dueSeconds = Clock::i().seconds() + delaySeconds - ROUNDING_SLACK_SECONDS;
    running_ = true;
    Application::i().onPoll.add({this, &Timer::poll});
}

void Timer::stop() {
    running_ = false;
    if (auto* application = findRunScoped<Application>()) {
        application->onPoll.remove({this, &Timer::poll});
    }
}

void Timer::poll() {
    if (Clock::i().seconds() < dueSeconds) return;
    stop();
    std::exchange(onTimer, {})();
}

}  // namespace platform
