#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/GpuVisPool.h"
#include "fw/Fade.h"
#include "fw/play/MonsterAnimationGpu.h"
#include "fw/play/RowLayouts.h"
#include "zel/gpu/display/GpuGameSprite.h"

namespace flitwen {

class G;

// The rows of monsters in the bird's way. A row is made from pooled images just before it comes
// into view, and given back once it has left. A monster's position is its top-left corner.
class MonsterRows {
public:
    // Adds the monsters' layer to `world`. `birdSize` counts toward the distance of a touch.
    MonsterRows(gpu::Sprite& world, double birdSize);

    // Makes the images and the layouts.
    void setup();
    // Replaces all rows by the first ones of a game.
    void setupObstacles();
    void hideAll() { obstaclePool.setAll(false); }
    void fadeOut();

    void flattenIfChanged();
    void blink(double ds);
    // Gives back at most one row and makes at most one, for a camera that has moved up.
    void updateObstacles(double worldY);

    // The monster that a bird with this centre touches, or null.
    gpu::Image* findTouched(platform::Point bird) const;
    // From a bird's centre to the monster's.
    platform::Point offsetTo(const gpu::Image& monster, platform::Point bird) const;
    const zel::VectorMop<gpu::ImagePtr>& visibles() const { return obstaclePool.visibles; }
    double firstRowY() const;

    const std::shared_ptr<zel::GpuGameSprite> layerObstacles;
    // Between the early rows; later ones come closer.
    const double obstacleSpaceY;

private:
    void initObstacles();
    void initObstaclePos();
    void addObstaclesAt(double oy);
    void giveBackOldestRow();
    double crowding() const;

    const G& g;
    const double obstacleSize;
    const double obstacleHalfSize;
    // Despite its name, the diameter of the part of a monster that hurts.
    const double obstacleHitRadius;
    const double hitRadius;
    const double hitRadiusSq;

    GpuVisPool<gpu::Image> obstaclePool{*layerObstacles};
    std::vector<MonsterAnimationGpu> monsterAnimations;
    RowLayouts layouts;
    Fade layerObstaclesAlphaAnimation{*layerObstacles};

    // A ring of the y of each row that is alive, oldest at the head.
    std::array<double, 15> obstaclePos{};
    size_t obstaclePosHead = 0;
    size_t obstaclePosTail = 0;
    // Rows made in this game, whether or not they are still alive.
    int obstaclePosLen = 0;
    double worldLastObstacleY = 0;
};

}  // namespace flitwen
