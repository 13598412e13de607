#include "Journey.h"

#include "platform/codec/Json.h"
#include "servers/ScriptedServer.h"

namespace test {
namespace {

void failOnError(const platform::Journal::Entry& entry) {
    if (entry.kind == "error") ADD_FAILURE() << platform::Json::print(entry.fields);
}

}  // namespace

Journey::Journey() : offline(DEAD_SERVER_URL) {
    options.dataFolder = folder.path();
    options.settingsFile = offline.file();
}

void Journey::launch() {
    if (device) device->close();
    device.emplace(game, options);
    platform::Journal::i().onEntry.add(&failOnError);
}

void Journey::launchToMenu() {
    launch();
    stepUntilShown("stateMainGpu");
    stepUntilGone("launch");
}

void Journey::stepUntilShown(std::string_view path, int maxFrames) {
    stepUntil(path, true, maxFrames);
}

void Journey::stepUntilGone(std::string_view path, int maxFrames) {
    stepUntil(path, false, maxFrames);
}

void Journey::stepUntil(std::string_view path, bool shown, int maxFrames) {
    for (int frames = 0; device->find(path).has_value() != shown; ++frames) {
        if (frames == maxFrames) {
            throw drive::CommandError(platform::concat(path, shown ? " never showed" : " stayed"));
        }
        device->stepUndrawn();
    }
}

}  // namespace test
