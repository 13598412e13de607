/*
 * Checks small helpers for parsing, classes looked up by name, nested arrays, tracing, colours and
 * facts about the device. The zoo types are samples for the type registry, which has to be told of
 * a class before it can create it or name its members. The device tests change the simulated
 * device first and then ask SystemInfo.
 */
#include <gmock/gmock.h>

#include "platform/host/Device.h"
#include "support/TestRun.h"
#include "zel/ColorUtil.h"
#include "zel/SystemInfo.h"
#include "zel/ctrace.h"
#include "zel/utils/Misc.h"

namespace zoo {

struct Animal {
    // Makes the type polymorphic, so that a Bird seen as an Animal is still recognized as a Bird.
    virtual ~Animal() = default;
};

struct Bird : Animal {
    void sing() {}
    int flap() { return ++flaps; }
    int flaps = 0;
};

struct Dodo {
    // Stands for a class that is defined but cannot be created.
    Dodo() { throw std::runtime_error("extinct"); }
};

}  // namespace zoo

namespace zel {
namespace {

using platform::Value;
using testing::ElementsAre;

TEST(Misc, ParsesLeniently) {
    // Text other than 0, no, false and the empty string counts as true. Spaces are not trimmed,
    // which makes " no" true.
    for (const char* yes : {"1", "YES", "True", "2", " no"})
        EXPECT_TRUE(Misc::parseBoolean(yes)) << yes;
    for (const char* no : {"0", "No", "FALSE", ""}) EXPECT_FALSE(Misc::parseBoolean(no)) << no;
    EXPECT_EQ(Misc::parseFloatSafe("-1.5px"), -1.5);
    EXPECT_EQ(Misc::parseFloatSafe("px"), 0);
}

TEST(Misc, AnswersForDefinedClasses) {
    const test::TestRun run;
    const test::LogCapture log;
    const zoo::Bird bird;
    const zoo::Animal& animal = bird;
    // The plain name is known even before the class is defined; getClass() needs the definition.
    EXPECT_EQ(Misc::getPureClassName(animal), "Bird");
    EXPECT_THROW(Misc::getClass(animal), std::invalid_argument);

    // This reference leads to the registered entry, so the names added through it are found by the
    // calls below.
    ClassInfo& info = TypeRegistry::i().define<zoo::Bird, zoo::Animal>();
    info.variableNames = {"flaps"};
    info.methods["flap"] = &zoo::Bird::flap;
    TypeRegistry::i().define<zoo::Dodo>();

    EXPECT_EQ(Misc::getSuperClass(animal)->name, "zoo::Animal");
    EXPECT_EQ(Misc::getSuperClass(zoo::Animal()), nullptr);
    EXPECT_THAT(Misc::getAllVariableNames(animal), ElementsAre("flaps"));
    EXPECT_THAT(Misc::getAllVariableNames(Value::Object{{"a", nullptr}}), ElementsAre("a"));
    EXPECT_EQ(Misc::getFunctionName(&zoo::Bird::flap), "flap");
    // Only flap was entered as a method, so sing has no name to give.
    EXPECT_EQ(Misc::getFunctionName(&zoo::Bird::sing), std::nullopt);

    EXPECT_EQ(Misc::getInstance("zoo::Bird").type(), typeid(std::shared_ptr<zoo::Bird>));
    // An unknown name gives an empty result, and so does a constructor that throws, whose message
    // goes to the log.
    EXPECT_FALSE(Misc::getInstance("zoo::Fish").has_value());
    EXPECT_FALSE(Misc::getInstance("zoo::Dodo").has_value());
    EXPECT_TRUE(log.contains("extinct"));

    const auto flock =
        std::any_cast<std::vector<std::any>>(Misc::createVector2("zoo::Bird", {2}, &info));
    using BirdPtr = std::shared_ptr<zoo::Bird>;
    // The elements are two separate birds, not one shared twice.
    EXPECT_NE(std::any_cast<BirdPtr>(flock.at(0)), std::any_cast<BirdPtr>(flock.at(1)));
}

TEST(Misc, NestsArraysOutermostFirst) {
    const Value row = Value::Array{7, 7, 7};
    EXPECT_EQ(Misc::clone(Misc::createArray({2, 3}, 7)), Value(Value::Array{row, row}));
    EXPECT_EQ(Misc::createVector({2, 3}, 7), (std::vector<std::vector<int>>{{7, 7, 7}, {7, 7, 7}}));
}

TEST(ctrace, WritesOnlyWhenAsked) {
    const test::LogCapture log;
    ctrace(false, "hidden");
    ctrace(true, "row", 3, true);
    EXPECT_THAT(log.lines, ElementsAre("row,3,true"));
}

TEST(ColorUtil, MixesAndMeasuresChannels) {
    const test::TestRun run;
    // The fraction is the share of the first colour: 0.5 makes 127.5 of each channel, rounded up
    // to 0x80, and 1 gives the first colour unchanged.
    EXPECT_EQ(ColorUtil::interpolateColors(0xFF000000, 0x00FFFFFF, 0.5), 0x80808080);
    EXPECT_EQ(ColorUtil::interpolateColors(0x11223344, 0xFFFFFFFF, 1), 0x11223344u);
    // Equal limits for each channel leave nothing to chance.
    EXPECT_EQ(ColorUtil::getRandomColorRGB2(1, 1, 2, 2, 3, 3), 0x010203u);
    EXPECT_EQ(ColorUtil::getBrightnessRGB(0x00FFFF), 1);
    EXPECT_EQ(ColorUtil::getBrightnessRGB(0xFF0000), 0.5);
    EXPECT_DOUBLE_EQ(ColorUtil::getBrightnessRGB2(0x808080), 128 / 255.0);
}

TEST(SystemInfo, FindsTheFirstModelWordInTableOrder) {
    const test::TestRun run;
    // A table word matches the beginning of a model, so iPhone10,3 is found as iPhone1. The iPhone
    // in the system's own name does not count as a model, and a model after another system's name
    // is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"iPhone OS 7.0.4 iPhone5,2", "iPhone"},
        {"iPhone OS 6.1 iPad1,1", "iPad1"},
        {"iPhone OS 11 iPhone10,3", "iPhone1"},
        {"iPhone OS 7 iPod5,1", "iPod"},
        {"iPhone OS 7", "unknown"},
        {"Mac OS 10 iPad2", "unknown"},
        {"Linux", "unknown"},
    };
    for (const auto& [os, model] : cases) {
        platform::Device::i().os = os;
        EXPECT_EQ(SystemInfo::getDevice(), model) << os;
    }
}

TEST(SystemInfo, KeepsTheScreenSizeOfTheFirstQuestion) {
    const std::pair<platform::HostKind, platform::Point> cases[] = {
        {platform::HostKind::android, {1136, 640}}, {platform::HostKind::mac, {640, 1136}}};
    for (const auto& [host, size] : cases) {
        // Each host needs a new run, because the size is kept once it has been asked for. Within a
        // run the second orientation must get the answer of the first.
        const test::TestRun run;
        platform::Device::i().setHost(host);
        for (const char* orientation : {"rotatedLeft", "default"}) {
            platform::Device::i().orientation = orientation;
            EXPECT_EQ(SystemInfo::getScreenSize(), size);
        }
    }
}

}  // namespace
}  // namespace zel
