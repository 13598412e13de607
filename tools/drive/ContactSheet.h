#pragma once

#include <span>

#include "platform/base/BitmapData.h"

namespace drive {

// Lays shots out in a grid, row after row, so that a whole set of screens can be looked at in one
// picture. Each is shrunk by the smallest whole factor that fits it into `cellWidth`, averaging
// the pixels that it takes together, and is centred in its cell; a thin dark line parts the cells.
// When the sheet would be larger than a picture may be, the cells are narrowed until it fits.
platform::BitmapDataPtr contactSheet(std::span<const platform::BitmapDataPtr> shots, int columns,
                                     int cellWidth);

}  // namespace drive
