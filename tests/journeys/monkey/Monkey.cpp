#include "Monkey.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/host/Application.h"

namespace test {
namespace {

namespace KeyCode = platform::KeyCode;
using platform::log;
using platform::Point;

constexpr double FRAME_SECONDS = drive::TestDevice::FRAME_SECONDS;
constexpr double ODD_FRAME_SECONDS[] = {0, 0.001, 1.0 / 144, 1.0 / 30, 0.1, 0.26, 0.5, 3};
constexpr double ODD_FRAME_CHANCE = 0.02;
constexpr double DRAWN_FRAME_CHANCE = 0.004;
constexpr double LONG_ABSENCE_SECONDS = 700;
constexpr int KEYS[] = {KeyCode::BACK,   KeyCode::BACK,  KeyCode::BACKSPACE,
                        KeyCode::DELETE, KeyCode::LEFT,  KeyCode::RIGHT,
                        KeyCode::SPACE,  KeyCode::SPACE, KeyCode::ENTER};
constexpr int FRAMES_PER_FLAP = 9;

bool isContainer(const std::vector<drive::Node>& nodes, size_t index) {
    return index + 1 < nodes.size() && nodes[index + 1].path.starts_with(nodes[index].path + '/');
}

// Buttons are aimed at even while they take no touches: that is when they go wrong.
bool isWorthATouch(const drive::Node& node) {
    const std::string_view name = std::string_view(node.path).substr(node.path.rfind('/') + 1);
    return node.touchable || name.starts_with("btn");
}

}  // namespace

Monkey::Monkey(drive::TestDevice& deviceToPlay, platform::ScreenSize screenSize, uint64_t seed,
               bool waitsForServer)
    : device(deviceToPlay), screen(screenSize), settles(waitsForServer) {
    random.seed(seed);
}

void Monkey::act() {
    static constexpr std::pair<void (Monkey::*)(), double> SHARES[] = {
        {&Monkey::tap, 0.56},      {&Monkey::drum, 0.15}, {&Monkey::drag, 0.1},
        {&Monkey::pressKey, 0.09}, {&Monkey::fly, 0.02},  {&Monkey::switchApps, 0.02},
        {&Monkey::wait, 1},
    };
    double draw = random.next();
    for (const auto& [action, share] : SHARES) {
        if ((draw -= share) >= 0) continue;
        (this->*action)();
        break;
    }
    if (chance(0.7)) runFrames(1 + below(chance(0.7) ? 6 : 30));
}

void Monkey::rest(double seconds) {
    log("[Monkey::rest]");
    device.activate();
    lift();
    for (double passed = 0; passed < seconds; passed += FRAME_SECONDS) runFrame(FRAME_SECONDS);
}

void Monkey::tap() {
    tapIn(aim());
}

// All over one thing, such as a list, and over whatever comes up in its place.
void Monkey::drum() {
    const platform::Rect area = aim();
    for (int taps = below(16); taps >= 0; --taps) {
        tapIn(area);
        runFrames(below(4));
    }
}

void Monkey::drag() {
    press(pointIn(aim()));
    const Point stride{(random.next() - 0.5) * screen.width / 8,
                       (random.next() - 0.5) * screen.height / 3};
    for (int moves = below(8); moves >= 0; --moves) {
        finger = {finger->x + stride.x, finger->y + stride.y};
        log("[Monkey::drag] ", finger->x, ' ', finger->y);
        device.move(*finger);
        runFrames(below(3));
    }
    if (chance(0.9)) lift();
}

void Monkey::pressKey() {
    const int key = KEYS[below(std::size(KEYS))];
    log("[Monkey::pressKey] ", key);
    device.key(key);
}

// Random flaps would never earn a coin or a rank.
void Monkey::fly() {
    log("[Monkey::fly]");
    device.setCollisions(chance(0.3));
    for (int flaps = below(30); flaps > 0; --flaps) {
        device.key(chance(0.5) ? KeyCode::LEFT : KeyCode::RIGHT);
        runFrames(FRAMES_PER_FLAP);
    }
    device.setCollisions(true);
}

// A desktop window takes the click that gives it the focus, sometimes before it hears of the focus.
void Monkey::switchApps() {
    log("[Monkey::switchApps]");
    device.deactivate();
    runFrames(below(4));
    if (chance(0.2)) runFrame(LONG_ABSENCE_SECONDS);
    if (chance(0.2)) tap();
    if (chance(0.1)) device.deactivate();
    device.activate();
}

void Monkey::wait() {
    runFrames(below(120));
}

// The upper screens are the likelier, and each screen as likely however many members it has.
platform::Rect Monkey::aim() {
    const std::vector<drive::Node> nodes = device.tree();
    std::vector<std::vector<const drive::Node*>> screens;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (screens.empty() || nodes[i].path.find('/') == std::string::npos) screens.emplace_back();
        if (isWorthATouch(nodes[i]) && !isContainer(nodes, i)) screens.back().push_back(&nodes[i]);
    }
    std::erase_if(screens, [](const auto& members) { return members.empty(); });
    while (!screens.empty() && chance(0.25)) screens.pop_back();

    if (screens.empty()) return {0, 0, 1.0 * screen.width, 1.0 * screen.height};

    // Of two, the larger: lists and main buttons lead further than the small ones that lead back.
    const auto pick = [&] { return screens.back()[below(screens.back().size())]; };
    const drive::Node* node = pick();
    if (const drive::Node* other = pick(); other->rect.width > node->rect.width) node = other;
    log("[Monkey::aim] ", node->path);
    return node->rect;
}

Point Monkey::pointIn(const platform::Rect& area) {
    return {area.x + random.next() * area.width, area.y + random.next() * area.height};
}

// Now and then the finger stays down, through whatever comes next.
void Monkey::tapIn(const platform::Rect& area) {
    press(pointIn(area));
    runFrames(below(3));
    if (chance(0.95)) lift();
}

void Monkey::press(Point at) {
    lift();
    log("[Monkey::press] ", at.x, ' ', at.y);
    finger = at;
    device.down(at);
}

void Monkey::lift() {
    if (finger) device.up(*std::exchange(finger, std::nullopt));
}

void Monkey::runFrames(int count) {
    if (count > 0) log("[Monkey::runFrames] ", count);
    for (int frame = 0; frame < count; ++frame) {
        const bool odd = chance(ODD_FRAME_CHANCE);
        runFrame(odd ? ODD_FRAME_SECONDS[below(std::size(ODD_FRAME_SECONDS))] : FRAME_SECONDS);
    }
}

void Monkey::runFrame(double seconds) {
    if (settles) device.settle();
    chance(DRAWN_FRAME_CHANCE) ? device.step(1, seconds) : device.stepUndrawn(seconds);
    ++frames_;
}

}  // namespace test
