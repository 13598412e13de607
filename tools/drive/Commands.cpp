/*
 * Runs the text commands that drive a test device and turns the results into values. One table
 * holds each command's name, help and function, and serves both the lookup and the help text. The
 * functions share one signature: they read their arguments, act on the device and return the
 * members of the answer, which are none for a plain action. They report failure by throwing, and
 * the dispatcher turns that into an "error" member.
 */
#include "drive/Commands.h"

#include <algorithm>

#include "drive/Arguments.h"
#include "drive/ContactSheet.h"
#include "drive/TestDevice.h"
#include "platform/codec/Picture.h"
#include "platform/host/Application.h"
#include "platform/host/Files.h"

namespace drive {
namespace {

using platform::concat;
using platform::Value;
using Answer = Value::Object;

// The column at which the effects line up in the help text.
constexpr size_t USAGE_COLUMN = 20;
// Some thirty years, which keeps every clock far inside its range.
constexpr double LONGEST_FRAME_SECONDS = 1e9;

// Optional members are left out when they have nothing to say, so a reader must take a missing
// "turned" or "moving" as false. "smoothed" comes only along with "pixels".
Value toValue(const Node& node) {
    const platform::Rect& box = node.rect;
    Answer members{{"path", node.path},
                   {"rect", Value::Array{box.x, box.y, box.width, box.height}},
                   {"alpha", node.alpha},
                   {"touchable", node.touchable}};
    if (node.text) members["text"] = *node.text;
    if (node.picture) members["picture"] = *node.picture;
    if (node.texels) members["texels"] = Value::Array{node.texels->x, node.texels->y};
    if (const auto& drawn = node.pixels) {
        members["pixels"] = Value::Array{drawn->x, drawn->y, drawn->width, drawn->height};
        members["smoothed"] = node.smoothed;
    }
    if (node.turned) members["turned"] = true;
    if (node.moving) members["moving"] = true;
    return members;
}

Value toValue(const TestDevice::Event& event) {
    Answer members = event.fields;
    // Set after the copy, so it wins over a field that is also called "kind".
    members["kind"] = event.kind;
    return members;
}

// The item type picks the toValue overload, which must be declared above.
template <class Item>
Answer listOf(const char* name, const std::vector<Item>& items) {
    Value::Array list;
    for (const Item& item : items) list.push_back(toValue(item));
    return {{name, std::move(list)}};
}

Answer step(TestDevice& device, Arguments& arguments) {
    const int frames = arguments.count();
    const double seconds = arguments.empty() ? TestDevice::FRAME_SECONDS : arguments.notNegative();
    // The whole line is checked before the device moves, so a faulty command runs no frames.
    arguments.end();
    if (seconds > LONGEST_FRAME_SECONDS) throw CommandError("a frame cannot be that long");
    device.step(frames, seconds);
    return {};
}

Answer collisions(TestDevice& device, Arguments& arguments) {
    // Takes the rest of the line, so "on now" is refused without a call to end().
    const std::string choice = arguments.text();
    if (choice != "on" && choice != "off") throw CommandError("collisions are on or off");
    device.setCollisions(choice == "on");
    return {};
}

Answer shot(TestDevice& device, Arguments& arguments) {
    // The file name is the rest of the line and may hold spaces, unlike those of `sheet`, which
    // are split into words.
    device.shot(arguments.text());
    return {};
}

Answer sheet(TestDevice& /*device*/, Arguments& arguments) {
    const std::string file(arguments.word());
    const int columns = arguments.count();
    const int cellWidth = arguments.count();
    std::vector<platform::BitmapDataPtr> shots;
    while (!arguments.empty()) {
        shots.push_back(
            platform::Picture::decode(platform::Files::read(std::string(arguments.word()))));
    }
    // The output is written last, so a picture that cannot be read or a sheet that cannot be laid
    // out leaves no file behind.
    platform::Files::write(file,
                           platform::Picture::encodePng(*contactSheet(shots, columns, cellWidth)));
    return {};
}

// A command that reads one argument, if any, and calls one method with it.
template <auto method, auto... read>
Answer call(TestDevice& device, Arguments& arguments) {
    // The arguments are read before this body runs, so end() sees what is left after them, and the
    // method is called only if that is nothing.
    const auto finish = [&](const auto&... values) {
        arguments.end();
        (device.*method)(values...);
    };
    // With no reader this expands to finish(). More than one would be read in an unspecified
    // order, which is why a command with several arguments has a function of its own.
    finish((arguments.*read)()...);
    return {};
}

// Makes a table entry of a function that needs no arguments, and refuses any that are given.
template <Answer (*ask)(TestDevice&)>
Answer query(TestDevice& device, Arguments& arguments) {
    arguments.end();
    return ask(device);
}

Answer settle(TestDevice& device) {
    return {{"settled", device.settle()}};
}

Answer tree(TestDevice& device) {
    return listOf("nodes", device.tree());
}

Answer state(TestDevice& device) {
    return device.state().members();
}

Answer events(TestDevice& device) {
    return listOf("events", device.events());
}

struct Command {
    std::string_view name;
    std::string_view parameters;
    std::string_view effect;
    Answer (*run)(TestDevice&, Arguments&);
};

// Adding a command takes a row here and a function. `call` suits one that passes a single argument
// on, `query` one that only answers.
constexpr Command COMMANDS[] = {
    {"step", "N [DT]", "run N frames of DT seconds (1/60)", step},
    {"settle", "", "wait up to 5 s for HTTP replies and deliver them", query<settle>},
    {"down", "X Y", "press the finger", call<&TestDevice::down, &Arguments::point>},
    {"move", "X Y", "move it", call<&TestDevice::move, &Arguments::point>},
    {"up", "X Y", "lift it", call<&TestDevice::up, &Arguments::point>},
    {"tap", "PATH", "tap a visible node", call<&TestDevice::tap, &Arguments::text>},
    {"key", "CODE", "press a key (back is 0x1000016)", call<&TestDevice::key, &Arguments::count>},
    {"type", "TEXT", "type as the window does: into the focused field, or as keys",
     call<&TestDevice::type, &Arguments::text>},
    {"deactivate", "", "put the game in the background", call<&TestDevice::deactivate>},
    {"activate", "", "bring it back", call<&TestDevice::activate>},
    {"collisions", "on|off", "let the bird hit monsters, or not", collisions},
    {"shot", "FILE", "write the screen as a PNG", shot},
    {"sheet", "FILE COLUMNS WIDTH PNG...", "lay pictures out in a grid, each shrunk to fit WIDTH",
     sheet},
    {"tree", "", "list the visible nodes", query<tree>},
    {"state", "", "show the save, the sounds and the flight", query<state>},
    {"events", "", "list what left the game since the last call", query<events>},
};

}  // namespace

Value execute(TestDevice& device, std::string_view line) {
    try {
        // An empty line fails at the first word and so gives an error answer too.
        Arguments arguments(line);
        const std::string_view name = arguments.word();
        const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
        if (command == std::end(COMMANDS)) throw CommandError(concat("unknown command ", name));
        return command->run(device, arguments);
    } catch (const platform::FatalError&) {
        // This handler must stand before the general one, which could otherwise turn a fatal error
        // into an ordinary answer.
        throw;
    } catch (const std::exception& error) {
        return Answer{{"error", error.what()}};
    }
}

std::string describeCommands() {
    std::string text;
    for (const Command& command : COMMANDS) {
        // "  collisions on|off" has 19 characters and is padded to 20, which leaves one space
        // before the effect. `sheet` has 33, so its effect moves to the next line, indented by 20.
        std::string usage = concat("  ", command.name, ' ', command.parameters);
        // A long usage gets a line of its own.
        if (usage.size() >= USAGE_COLUMN) {
            usage = concat(usage, '\n', std::string(USAGE_COLUMN, ' '));
        } else {
            usage.resize(USAGE_COLUMN, ' ');
        }
        text += concat(usage, command.effect, '\n');
    }
    return text;
}

}  // namespace drive
