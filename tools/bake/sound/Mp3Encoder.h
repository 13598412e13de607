#pragma once

#include <cstdint>
#include <vector>

#include "bake/sound/Audio.h"

namespace bake {

// An MP3 file whose first frame records the encoder's padding, so that a decoder gives back exactly
// the original number of samples and a loop has no gap.
std::vector<std::uint8_t> encodeMp3(const Audio& audio);

}  // namespace bake
