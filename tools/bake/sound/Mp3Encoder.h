#pragma once

#include "bake/sound/Audio.h"
#include "platform/base/Bytes.h"

namespace bake {

// An MP3 file whose first frame records the encoder's padding, so that a decoder gives back exactly
// the original number of samples and a loop has no gap.
platform::Bytes encodeMp3(const Audio& audio);

}  // namespace bake
