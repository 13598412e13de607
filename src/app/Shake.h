#pragma once

namespace flitwen {

// A position that strays from its origin along smooth noise, and is back there when the time is up.
class Shake {
public:
    // Also sets the octaves and the falloff of the shared noise generator.
    Shake& init(double inOx, double inOy, double inOz, double inDuration, double inMagnitude);
    void setOriginalPosition(double inOx, double inOy, double inOz = 0);
    Shake& start();
    void update(double ds);

    double ox = 0;
    double oy = 0;
    double oz = 0;
    double x = 0;
    double y = 0;
    double z = 0;
    double elapsed = 0;
    double duration = 0;
    // The largest offset from the origin.
    double magnitude = 0;
    bool isPlaying = false;
};

}  // namespace flitwen
