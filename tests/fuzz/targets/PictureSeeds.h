#pragma once

#include "targets/Target.h"

namespace fuzz {

// A small picture in each format that the web might serve for one: PNG, GIF and JPEG.
Target::Inputs pictureSeeds();

}  // namespace fuzz
