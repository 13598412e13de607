#include "support/StandIns.h"

#include <filesystem>
#include <utility>

#include "platform/classic/Stage.h"
#include "platform/host/Files.h"
#include "platform/host/Journal.h"
#include "support/Paths.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Searches depth first, the object itself before its children, so the first of several equal names
// wins. Only sprites are searched further.
const classic::DisplayObject* find(const classic::DisplayObject& object, std::string_view name) {
    if (object.name() == name) return &object;
    if (const auto* sprite = dynamic_cast<const classic::Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            if (const auto* found = find(*child, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace

StandIns::StandIns() {
    const fs::path folder = platform::Files::applicationPath("standins");
    // The folder must exist before the loop, or fs::copy would take its path for the name of the
    // new file.
    fs::create_directories(folder);
    for (const auto& entry : fs::recursive_directory_iterator(sourcePath("assets/art"))) {
        const fs::path& file = entry.path();
        // Pictures from subfolders all land in this one folder, so their file names must differ:
        // fs::copy throws rather than overwrite.
        if (file.filename().string().starts_with("standin_")) fs::copy(file, folder);
    }

    platform::Journal::i().onEntry.add(
        {this, [this](const platform::Journal::Entry& entry) {
             const platform::Value fields = entry.fields;
             // Entries of other kinds are passed over.
             if (entry.kind == "ad") {
                 events.push_back(fields["placement"].asText() + ' ' + fields["action"].asText());
             } else if (entry.kind == "share") {
                 events.push_back(fields["service"].asText() + ' ' + fields["message"].asText());
             } else if (entry.kind == "url") {
                 events.push_back(fields["url"].asText());
             }
         }});
}

std::vector<std::string> StandIns::takeEvents() {
    return std::exchange(events, {});
}

bool StandIns::has(std::string_view name) {
    return find(classic::Stage::i(), name) != nullptr;
}

platform::Rect StandIns::boundsOf(std::string_view name) {
    const classic::DisplayObject* object = find(classic::Stage::i(), name);
    if (!object) throw std::runtime_error(platform::concat("not on the stage: ", name));
    // In the stage's own coordinates, which are those that tapAt() takes.
    return object->boundsIn(classic::Stage::i());
}

void StandIns::tap(std::string_view name) {
    tapAt(boundsOf(name).center());
}

bool StandIns::tapAt(platform::Point at) {
    classic::StageInput& input = classic::Stage::i().input;
    const bool taken = input.pointerDown(at);
    // Sent even when the press was not taken, so that no pointer stays down for the next tap.
    input.pointerUp(at);
    return taken;
}

}  // namespace test
