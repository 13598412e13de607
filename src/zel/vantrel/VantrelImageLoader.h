#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/host/HttpRequest.h"
#include "platform/host/PictureLoader.h"
#include "zel/vantrel/VantrelData.h"

namespace zel {

// Gets a house ad's picture: from application storage when an earlier run left it there, else from
// the web, and then leaves it there. The server chooses the address, so only a web address is
// loaded, and a file name that could reach anything but a cached picture is not used.
class VantrelImageLoader : public virtual platform::Trackable {
public:
    VantrelImageLoader();

    // Leads to one of the two events; a refused address, before it returns. A cached picture that
    // does not load is removed and fetched again.
    // A picture of more than `maxPixels`, or than MAX_PICTURE_PIXELS whatever the box, is refused
    // by its header alone, never decoded.
    void load(const VantrelImageData& image, double maxPixels,
              std::span<const std::string> saveFileNames);
    // Removes each cached picture that no image of the document names. Only a file that begins as
    // a picture and whose name could be no save's is taken for one.
    static void removeCachedPicturesBut(const VantrelData& document,
                                        std::span<const std::string> saveFileNames);

    platform::Event<const platform::BitmapDataPtr&> onComplete;
    platform::Event<> onError;

private:
    void loadFromCache();
    void decode(platform::Bytes file);
    void request_onComplete(std::string_view body);
    void decoder_onComplete(const platform::BitmapDataPtr& picture);
    void fail(std::string_view reason);
    void fetchInPlaceOfCached();

    // A picture of the largest screen's house-ad box, with room to spare; the download is copied
    // and written to the cache on the frame thread.
    static constexpr size_t MAX_PICTURE_BYTES = 2 << 20;
    // Twice the largest viewport's box, or 16 MiB decoded. A box on a larger window may ask for
    // more, and a picture made for it would cost far more memory than it shows.
    static constexpr double MAX_PICTURE_PIXELS = 2048.0 * 2048;

    platform::HttpRequest request{MAX_PICTURE_BYTES};
    platform::PictureLoader decoder;
    std::string address;
    std::optional<std::string> cachePath;
    bool fromCache = false;
    double maxPixels = 0;
    // Kept until it has proved to be a picture.
    platform::Bytes download;
};

}  // namespace zel
