#include "Journey.h"

#include <filesystem>

#include "platform/base/RunScoped.h"
#include "platform/codec/Json.h"
#include "platform/host/Device.h"
#include "platform/host/Settings.h"
#include "servers/ScriptedServer.h"
#include "support/Paths.h"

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

void Journey::presetSave(const std::function<void(flitwen::Disk&)>& edit) {
    if (device) device->close();
    device.reset();
    platform::Device::i().storageFolder = folder / "storage";
    platform::Settings::i().loadFile(sourcePath("assets/settings.toml"));
    flitwen::Disk disk;
    disk.load();
    edit(disk);
    disk.save();
    platform::endRun();
}

platform::Value Journey::saveOnDisk() {
    flitwen::Disk disk;
    disk.load();
    return disk.dict;
}

std::string Journey::useOwnAppFolder() {
    options.applicationFolder = folder / "app";
    std::filesystem::remove_all(options.applicationFolder);
    std::filesystem::copy(buildPath("app"), options.applicationFolder,
                          std::filesystem::copy_options::recursive);
    return options.applicationFolder;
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
