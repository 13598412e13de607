#pragma once

#include <string>

#include "platform/base/BitmapData.h"
#include "platform/base/Bytes.h"

// Picture files to and from pixels.
namespace platform::Picture {

// A decoded picture, and what the decoder said of a fault that it passed over: the first of its
// warnings and how many there were, or nothing.
struct Decoded {
    BitmapDataPtr picture;
    std::string warnings;
};

// Takes PNG, the one kind of the packs and of the downloaded pictures, and so reaches no other
// decoder. Throws DecodeError, with the decoder's own reason, for anything else, for a damaged
// file, and for a side above BitmapData::MAX_SIDE. Writes nothing, so may run on any thread.
Decoded decodeQuietly(ByteView file);

// The picture, having written the warnings to the log in one line.
BitmapDataPtr reported(Decoded decoded);

// Both of the above, on the game's thread: the log is written from that one alone.
BitmapDataPtr decode(ByteView file);

// With alpha.
Bytes encodePng(const BitmapData& picture);

}  // namespace platform::Picture
