#pragma once

#include <memory>

#include "fw/play/AtanTable.h"
#include "fw/play/BirdGpu.h"

namespace flitwen {

struct Viewport;

// The bird's motion through the world: flaps, gravity and drag in fixed steps whatever the frame
// rate, the turn into its direction of flight, and the wrap at the side edges.
// Velocities are viewport units per tick of 1/60 s.
class Flight {
public:
    // Adds the three birds to `world`. `perchY` is where the top of the resting bird lies.
    Flight(const Viewport& viewport, gpu::Sprite& world, double perchY);

    void setup() { atanTable.initAtanTable(); }
    void setBird(const BirdInfoGpu& info);
    // At rest on the perch, facing as before.
    void initBirdPos();
    // The same, and ready to take a flap from the next frame on.
    void restart();

    // Counts the time since the last flap and beats the wings.
    void updateWings(double ds);
    // Does nothing too soon after the last one. A flap replaces the velocity.
    void flap(bool left);
    // A `dead` bird points straight down.
    void updateMovement(double ds, bool dead);
    void wrap();

    // Only `bird` flies; the other two show it on the far side while it crosses an edge.
    const std::shared_ptr<BirdGpu> bird;
    const std::shared_ptr<BirdGpu> bird2;
    const std::shared_ptr<BirdGpu> bird3;
    // The size that the rules reckon with, and the height that is drawn upright.
    const double birdSize;
    double birdHeight = 0;

private:
    void step();
    void updateRotationAdvanced2(bool dead);
    void placeCopies();

    // Seconds per step, and steps per tick.
    static constexpr double interval = 1.0 / 180;
    static constexpr int updateResolution = 3;
    // The share of the sideways speed that is left after a tick.
    static constexpr double vxRegression = 0.991;
    // The least seconds between two flaps.
    static constexpr double inputInterval = 8.0 / 60;

    const double scale;
    const double gravity;
    // What a flap gives.
    const double vx;
    const double vy;
    const double worldWidth;
    const double birdBoundLeft;
    const double birdBoundRight;
    const double startTop;

    AtanTable atanTable;
    double inputElapsed = 0;
    // Frame time that is not yet spent in steps.
    double dt = 0;
    // Steps since the last tick; it runs on from game to game.
    int updateResolutionCount = 0;
};

}  // namespace flitwen
