#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/codec/Xml.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/host/PictureLoader.h"

namespace zel {

// One page of an image pack: a picture, and what makes it an atlas or a bitmap font.
struct GpuAtlasItem {
    std::string name;
    // Null until the page is decoded, and for good if that fails.
    platform::BitmapDataPtr bd;
    // Set while the page is being decoded.
    std::unique_ptr<platform::PictureLoader> loader;
    bool loaded = false;
    // The PNG file, until the decoder takes it.
    platform::Bytes byteArray;
    std::optional<platform::Xml> xml;
    std::optional<platform::Bytes> fby;
    // Set when the page is uploaded.
    std::optional<gpu::TextureAtlas> atlas;
    gpu::TextureAtlas::Regions atlasDictionary;
};

}  // namespace zel
