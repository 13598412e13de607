#include "app/Shake.h"

#include "platform/base/PerlinNoise.h"
#include "zel/math/MathUtil.h"

namespace flitwen {
namespace {

constexpr int NOISE_OCTAVES = 3;
constexpr double NOISE_FALLOFF = 0.5;
// Each axis reads a stretch of the noise of its own.
constexpr double NOISE_START_Y = 1000;
constexpr double NOISE_START_Z = 2000;

// From -1 to 1.
double noiseAt(double position) {
    return 2 * platform::PerlinNoise::i().noise(position, 1, 1) - 1;
}

}  // namespace

Shake& Shake::init(double inOx, double inOy, double inOz, double inDuration, double inMagnitude) {
    setOriginalPosition(inOx, inOy, inOz);
    duration = inDuration;
    magnitude = inMagnitude;
    platform::PerlinNoise::i().octaves = NOISE_OCTAVES;
    platform::PerlinNoise::i().falloff = NOISE_FALLOFF;
    return *this;
}

void Shake::setOriginalPosition(double inOx, double inOy, double inOz) {
    ox = inOx;
    oy = inOy;
    oz = inOz;
}

Shake& Shake::start() {
    elapsed = 0;
    isPlaying = true;
    return *this;
}

void Shake::update(double ds) {
    if (!isPlaying) return;
    elapsed += ds;
    if (elapsed >= duration) {
        isPlaying = false;
        elapsed = duration;
    }
    // Full strength for three quarters of the time, then down to nothing.
    const double fade = 1 - zel::MathUtil::clamp(4 * (elapsed / duration) - 3, 0, 1);
    x = ox + noiseAt(elapsed) * magnitude * fade;
    y = oy + noiseAt(elapsed + NOISE_START_Y) * magnitude * fade;
    z = oz + noiseAt(elapsed + NOISE_START_Z) * magnitude * fade;
}

}  // namespace flitwen
