/*
 * Recomputes the whole score from the count of lines at each point instead of adding to the old
 * score.
 */
#include "fw/play/Score.h"

#include "app/G.h"

namespace flitwen {
namespace {

constexpr int LINES_PER_BONUS = 10;

}  // namespace

void Score::reset() {
    rawScoreSecret.setValue(0);
    scoreSecret.setValue(0);
}

void Score::addPoint() {
    const G& g = G::i();
    const int lines = raw() + 1;
    // The integer division comes first: 25 lines and a distance bonus of 3 give 2 * 3 = 6.
    const int bonus = lines / LINES_PER_BONUS * g.distanceBonusSecret.getValue();
    rawScoreSecret.setValue(lines);
    scoreSecret.setValue(platform::toInt(lines * g.scoreMultiplierSecret.getValue() + bonus));
}

}  // namespace flitwen
