/*
 * Captures the stage into a bitmap and saves it as a PNG, either on request or from a countdown
 * that the juggler drives. turnAutoShot registers and removes the countdown callback, which ends
 * in the same saveShot as a manual shot.
 */
#include "zel/utils/ScreenshotTaker.h"

#include "platform/base/Log.h"
#include "platform/classic/Stage.h"
#include "platform/codec/Picture.h"
#include "platform/host/Files.h"
#include "zel/utils/Juggler.h"

namespace zel {
namespace {

namespace Files = platform::Files;

constexpr size_t FILE_NUMBER_DIGITS = 5;

}  // namespace

ScreenshotTaker::ScreenshotTaker(classic::Stage& inStage, Juggler& inJuggler, int inWidth,
                                 int inHeight)
    : stage(inStage), juggler(inJuggler), width(inWidth), height(inHeight) {}

void ScreenshotTaker::saveShot(const platform::Value&) {
    platform::BitmapData picture(width, height, false);
    stage.capture(picture);
    const std::string stem = Files::freeDocumentStem("Shot", shotIdx, FILE_NUMBER_DIGITS, {".png"});
    try {
        Files::replace(stem + ".png", platform::Picture::encodePng(picture));
    } catch (const platform::FileError& error) {
        platform::logError("[ScreenshotTaker::saveShot] ", error.what());
    }
    // The game must not see the time that this took.
    juggler.tryToBeatNumSkipFrames(1);
}

void ScreenshotTaker::turnAutoShot(bool value, double interval) {
    // Removing the old callback first keeps a single registration when this is turned on twice;
    // two would run the countdown at double speed.
    if (autoShot) juggler.removeFunction({this, &ScreenshotTaker::updateAutoShot});
    autoShot = value;
    autoShotInterval = autoShotIntervalCur = interval;
    if (autoShot) juggler.addFunction({this, &ScreenshotTaker::updateAutoShot}, "updateAutoShot");
}

void ScreenshotTaker::updateAutoShot(double ds) {
    autoShotIntervalCur -= ds;
    // A refusal by the checker leaves the countdown below zero, so the checker is asked again at
    // the next update. The full interval restarts only with a shot.
    if (autoShotIntervalCur >= 0 || (checker && !checker(*this))) return;
    autoShotIntervalCur = autoShotInterval;
    saveShot();
}

}  // namespace zel
