/*
 * Bakes in two phases: the settings, string table, art and sounds are loaded and checked first,
 * and only then is a staging folder made, filled and published over the real one. A bad source
 * therefore stops the bake before it writes anything.
 */
#include "bake/pack/AppFolder.h"

#include "bake/pack/ArtPacks.h"
#include "bake/pack/SoundPack.h"
#include "bake/pack/StagingFolder.h"
#include "bake/source/StringTableCheck.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"
#include "platform/host/Settings.h"

namespace bake {
namespace {

namespace Files = platform::Files;

constexpr std::string_view SETTINGS = "settings.toml";
constexpr std::string_view STRING_TABLE = "localization.csv";
constexpr std::string_view CHECKPOINTS = "flitwen_loading.cp";

}  // namespace

void bakeAppFolder(const std::filesystem::path& assets, const std::filesystem::path& appFolder) {
    platform::Settings::i().loadFile(assets / SETTINGS);
    checkStringTable(assets / STRING_TABLE);
    const ArtPacks art(assets);
    const SoundPack sounds(assets);

    const StagingFolder staging(appFolder);
    // Both packs write to the device's application folder, so this must be set before either
    // write().
    platform::Device::i().applicationFolder = staging.path();
    const auto copy = [&](std::string_view name) {
        Files::write(staging.path() / name, Files::read(assets / name));
    };
    copy(SETTINGS);
    copy(STRING_TABLE);
    // The game records new checkpoints when it is shipped without any.
    const bool hasCheckpoints = Files::exists(assets / CHECKPOINTS);
    if (hasCheckpoints) copy(CHECKPOINTS);
    art.write();
    sounds.write();

    staging.publish();
    // publish() replaces only the names it finds in staging, so checkpoints of an earlier bake
    // would otherwise survive.
    if (!hasCheckpoints) Files::remove(appFolder / CHECKPOINTS);
}

}  // namespace bake
