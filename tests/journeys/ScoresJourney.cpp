/*
 * Stages a finished game without flying one: the result is booked in the save data, then the
 * game-over screen opens with matching figures.
 */
#include "ScoresJourney.h"

#include "app/Disk.h"
#include "fw/menus/StateMainGpu.h"

namespace test {

namespace {

std::string pathOf(std::string_view name) {
    return platform::concat("stateGameOverGpu/", name);
}

}  // namespace

void ScoresJourney::launchWith(const ServerSettings& server) {
    options.settingsFile = server.file();
    launchToMenu();
    ASSERT_TRUE(device->settle());
}

void ScoresJourney::endGame(const Ending& ending) {
    flitwen::Disk& disk = *g().disk;
    // Read before the new best is stored. With an old best of 3 and a score of 5 the disk then
    // holds 5, and 5 > 3 marks a record; an equal score does not.
    const int oldBest = disk.bestScore();
    const int coins = ending.doubleCoin ? 2 * ending.score : ending.score;
    disk.setBestScore(std::max(oldBest, ending.score));
    disk.addCoins(coins);

    if (g().stateMainGpu->visible()) g().stateMainGpu->hide();
    screen().hide();
    screen().show(ending.score, disk.bestScore(), oldBest, ending.score > oldBest, coins,
                  ending.doubleCoin, ending.newItems, false);
}

drive::Node ScoresJourney::member(std::string_view name) {
    return device->node(pathOf(name));
}

bool ScoresJourney::shows(std::string_view name) {
    return isShown(pathOf(name));
}

void ScoresJourney::tap(std::string_view name) {
    device->tap(pathOf(name));
}

}  // namespace test
