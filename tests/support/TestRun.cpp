/*
 * Gives each test a fresh platform: the state of the previous run is ended, then clock, randomness
 * and folders are set to known values. After that, time moves only as step() is called, unless the
 * test asked for the real clock. The temporary folder outlasts the end of the run, and LogCapture
 * restores the log setting it changed.
 */
#include "support/TestRun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/RunScoped.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"
#include "platform/host/Device.h"

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "flitwen-test-XXXXXX") {
    // mkdtemp() replaces the six X in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed deletion from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::operator/(std::string_view name) const {
    return platform::concat(path_, '/', name);
}

LogCapture::LogCapture() : wasVerbose(std::exchange(platform::Log::verbose, true)) {
    platform::Log::onLine.add({this, [this](std::string_view line) { lines.emplace_back(line); }});
}

LogCapture::~LogCapture() {
    platform::Log::verbose = wasVerbose;
}

bool LogCapture::contains(std::string_view text) const {
    return std::ranges::any_of(lines, [&](auto& line) { return line.find(text) != line.npos; });
}

TestRun::TestRun(Time time) {
    // Comes first, or it would undo the settings below.
    platform::endRun();
    if (time == Time::virtualClock) platform::Clock::i().useVirtualTime(CALENDAR_START);
    platform::Random::i().seed(1);
    platform::Device& device = platform::Device::i();
    fs::create_directory(device.applicationFolder = folder / "app");
    fs::create_directory(device.storageFolder = folder / "storage");
    fs::create_directory(device.documentsFolder = folder / "documents");
}

TestRun::~TestRun() {
    // Runs before the member `folder` is destroyed, so the platform lets go while its files still
    // exist.
    platform::endRun();
}

void TestRun::step(int frames, double seconds) {
    for (int frame = 0; frame < frames; ++frame) {
        // Listeners of both events see the new time, and replies delivered by the poll are there
        // for the frame event.
        platform::Clock::i().advance(seconds);
        platform::Application::i().onPoll.dispatch();
        platform::Application::i().onEnterFrame.dispatch();
    }
}

}  // namespace test
