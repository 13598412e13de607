#pragma once

#include "platform/base/BitmapData.h"
#include "platform/base/Bytes.h"

// Picture files to and from pixels.
namespace platform::Picture {

// Takes PNG, the one kind of the packs and of the downloaded pictures, and so reaches no other
// decoder. Throws DecodeError for anything else, for a damaged file, and for a side above
// BitmapData::MAX_SIDE. May be called from any thread.
BitmapDataPtr decode(ByteView file);

// With alpha.
Bytes encodePng(const BitmapData& picture);

}  // namespace platform::Picture
