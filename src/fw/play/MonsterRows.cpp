/*
 * Feeds an endless climb from a fixed stock of images. setup() fills the pool and the layouts,
 * setupObstacles() then lays the first rows of a game, and updateObstacles() retires the lowest
 * row and adds one above as the world's y grows. Each row's y goes into a ring, by which the
 * images of the oldest row are found again. flattenIfChanged() flattens the layer anew only when
 * the pool is marked dirty.
 */
#include "fw/play/MonsterRows.h"

#include <algorithm>
#include <ranges>

#include "app/G.h"
#include "fw/catalogue/MonsterResourceGpu.h"
#include "platform/base/Random.h"
#include "zel/gpu/display/GpuGameImage.h"
#include "zel/math/MathUtil.h"

namespace flitwen {
namespace {

// In art pixels.
constexpr double MONSTER_SIZE = 28;
constexpr double MONSTER_HIT_DIAMETER = 22;
constexpr double ROW_DISTANCE = 130;
constexpr double CROWDING_STEP = 4;

// After this many rows they come a step closer, and again at intervals, up to a limit.
constexpr int UNCROWDED_ROWS = 50;
constexpr int ROWS_PER_CROWDING_STEP = 25;
constexpr int MAX_CROWDING_STEPS = 3;

constexpr int POOLED_MONSTERS = 50;
constexpr int FIRST_ROWS = 5;
constexpr double LAYOUT_RENEWAL_CHANCE = 0.35;
constexpr double FADE_SECONDS = 0.3;

}  // namespace

// A touch is measured by the sum of two radii: with a SCALE of 1 and a birdSize of 20, 10 + 11
// gives a distance of 21, kept as 441 to compare without a square root.
MonsterRows::MonsterRows(gpu::Sprite& world, double birdSize)
    : layerObstacles(world.emplaceChild<zel::GpuGameSprite>()),
      obstacleSpaceY(ROW_DISTANCE * G::i().SCALE),
      g(G::i()),
      obstacleSize(MONSTER_SIZE * g.SCALE),
      obstacleHalfSize(obstacleSize / 2),
      obstacleHitRadius(MONSTER_HIT_DIAMETER * g.SCALE),
      hitRadius(birdSize / 2 + obstacleHitRadius / 2),
      hitRadiusSq(hitRadius * hitRadius),
      layouts(g.VIEWPORT_WIDTH, obstacleSize, platform::toInt(g.MOB_MAX)) {
    layerObstacles->setName("layerObstacles");
}

void MonsterRows::setup() {
    initObstacles();
    layouts.cacheObstaclePos();
}

void MonsterRows::setupObstacles() {
    layerObstaclesAlphaAnimation.reset();
    initObstaclePos();
    // Comes before the loop, so that the monsters left from the last game are among the invisible
    // ones too.
    hideAll();
    // Also the face of the monster that ended the last game.
    for (const gpu::ImagePtr& monster : obstaclePool.invisibles) {
        monster->setTexture(g.monsterResourceGpu->bdNormal);
    }
    for (int row = 0; row < FIRST_ROWS; ++row) addObstaclesAt(firstRowY() - row * obstacleSpaceY);
}

void MonsterRows::fadeOut() {
    layerObstaclesAlphaAnimation.start(1, 0, FADE_SECONDS);
}

void MonsterRows::flattenIfChanged() {
    if (!obstaclePool.isDirty) return;
    obstaclePool.isDirty = false;
    layerObstacles->flatten();
}

void MonsterRows::blink(double ds) {
    for (MonsterAnimationGpu& eyes : std::views::reverse(monsterAnimations)) eyes.update(ds);
}

void MonsterRows::updateObstacles(double worldY) {
    if (obstaclePos[obstaclePosHead] + worldY > g.VIEWPORT_HEIGHT) giveBackOldestRow();
    // The next row is due when its lower edge, before any crowding, reaches the top of the screen.
    // With a SCALE of 1 and the last row at 0, it would lie at -130 and end at -102, so it is made
    // at a worldY of 102.
    if (worldY + worldLastObstacleY - obstacleSpaceY + obstacleSize >= 0) {
        addObstaclesAt(worldLastObstacleY - obstacleSpaceY + crowding());
    }
}

gpu::Image* MonsterRows::findTouched(platform::Point bird) const {
    for (const gpu::ImagePtr& monster : std::views::reverse(visibles())) {
        const auto [dx, dy] = offsetTo(*monster, bird);
        if (dx * dx + dy * dy < hitRadiusSq) return monster.get();
    }
    return nullptr;
}

platform::Point MonsterRows::offsetTo(const gpu::Image& monster, platform::Point bird) const {
    return {monster.x() + obstacleHalfSize - bird.x, monster.y() + obstacleHalfSize - bird.y};
}

double MonsterRows::firstRowY() const {
    return g.VIEWPORT_HEIGHT / 2 - obstacleSpaceY - obstacleSize;
}

void MonsterRows::initObstacles() {
    for (int i = 0; i < POOLED_MONSTERS; ++i) {
        const auto monster = std::make_shared<zel::GpuGameImage>(g.monsterResourceGpu->bds.front(),
                                                                 g.DEFAULT_SMOOTHING);
        monster->setWidth(obstacleSize);
        monster->setHeight(obstacleSize);
        obstaclePool.push(monster);
        monsterAnimations.emplace_back(monster);
    }
}

void MonsterRows::initObstaclePos() {
    obstaclePosHead = obstaclePosTail = 0;
    obstaclePosLen = 0;
}

void MonsterRows::addObstaclesAt(double oy) {
    worldLastObstacleY = oy;
    ++obstaclePosLen;
    obstaclePos[obstaclePosTail] = oy;
    // The ring holds 15 rows; a sixteenth one alive would overwrite the oldest.
    obstaclePosTail = (obstaclePosTail + 1) % obstaclePos.size();

    const int layout = zel::MathUtil::randomInt(0, RowLayouts::COUNT - 1);
    const double count = platform::roundHalfUp(zel::MathUtil::randomNumber(g.MOB_MIN, g.MOB_MAX));
    for (const double x : std::views::reverse(layouts[layout].first(static_cast<size_t>(count)))) {
        gpu::Image& monster = obstaclePool.pop();
        monster.setPosition(x, oy);
        monster.setAlpha(1);
    }
    // The renewal rewrites the layout in place, so it waits until the row has read its positions.
    if (platform::Random::i().chance(LAYOUT_RENEWAL_CHANCE)) {
        layouts.updateCachedObstaclePos(layout);
    }
}

void MonsterRows::giveBackOldestRow() {
    const double rowY = obstaclePos[obstaclePosHead];
    for (int i = visibles().length - 1; i >= 0; --i) {
        // The exact comparison relies on the row's monsters having been given the very number that
        // the ring keeps.
        if (visibles()[i]->y() == rowY) obstaclePool.giveBack(visibles()[i]);
    }
    obstaclePosHead = (obstaclePosHead + 1) % obstaclePos.size();
}

// How much closer than the early rows the next one comes.
double MonsterRows::crowding() const {
    if (obstaclePosLen < UNCROWDED_ROWS) return 0;
    // The 51st row comes one step closer, the 76th two and the 101st three, where it stays: 12 art
    // pixels off 130.
    const int steps = (obstaclePosLen - UNCROWDED_ROWS) / ROWS_PER_CROWDING_STEP + 1;
    return std::min(steps, MAX_CROWDING_STEPS) * CROWDING_STEP * g.SCALE;
}

}  // namespace flitwen
