/*
 * Fetches a one-number text file from the configured server and compares it with the build's own
 * version.
 */
#include "app/VersionChecker.h"

#include "app/G.h"
#include "platform/base/Log.h"
#include "platform/host/Settings.h"

namespace flitwen {

namespace {

constexpr const char* VERSION_FILE = "flitwen_version_android.txt";

}  // namespace

void VersionChecker::startCheck() {
    loader.onComplete.add({this, &VersionChecker::loaderOnComplete});
    loader.onError.add({this, &VersionChecker::loaderOnError});
    // The two parts are joined without a separator, so the configured address has to end in its
    // own slash.
    loader.load(platform::Settings::i().text("config_server.url") + VERSION_FILE);
}

void VersionChecker::loaderOnComplete(std::string_view body) {
    const int newest = platform::toInt(platform::textToNumber(body));
    platform::log("[VersionChecker::loaderOnComplete] newest=", newest);
    // An equal or older number leaves the flag as it was; nothing here clears it.
    if (G::VERSION < newest) G::i().needToUpdate = true;
}

void VersionChecker::loaderOnError(std::string_view reason) {
    platform::log("[VersionChecker::loaderOnError] ", reason);
}

}  // namespace flitwen
