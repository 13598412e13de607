/*
 * Counts down to the next switch between open and closed eyes and draws a new random wait at each
 * one.
 */
#include "fw/play/MonsterAnimationGpu.h"

#include "app/G.h"
#include "fw/catalogue/MonsterResourceGpu.h"
#include "platform/base/Random.h"
#include "zel/math/MathUtil.h"

namespace flitwen {
namespace {

using zel::MathUtil::randomNumber;

constexpr double DOUBLE_BLINK_CHANCE = 0.25;

}  // namespace

MonsterAnimationGpu::MonsterAnimationGpu(gpu::ImagePtr image)
    : bmp(std::move(image)), timeLeft(randomNumber(INTERVAL_OPEN_MIN, INTERVAL_OPEN_MAX)) {}

void MonsterAnimationGpu::toggle() {
    open = !open;
    // Closed eyes always get the short wait, open ones with a chance of one in four.
    const bool brief = !open || platform::Random::i().chance(DOUBLE_BLINK_CHANCE);
    timeLeft = brief ? randomNumber(INTERVAL_CLOSE_MIN, INTERVAL_CLOSE_MAX)
                     : randomNumber(INTERVAL_OPEN_MIN, INTERVAL_OPEN_MAX);

    const MonsterResourceGpu& faces = *G::i().monsterResourceGpu;
    // The timer runs on for a hit monster; only its texture is left alone.
    if (bmp->texture() != faces.bdHit) bmp->setTexture(open ? faces.bdNormal : faces.bdEyeClosed);
}

}  // namespace flitwen
