#include "zel/vantrel/VantrelImageLoader.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/host/Files.h"

namespace zel {

namespace Files = platform::Files;

namespace {

// Part of the name of every save file, and of the temporary and set-aside copies of one.
constexpr std::string_view SAVE_FILE_MARK = ".sav";

bool isWebAddress(std::string_view url) {
    const std::string lower = platform::toLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

bool isSafeCacheName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) {
        return c == '/' || c == '\\' || c < ' ' || c == 0x7F;
    };
    return name.find_first_not_of('.') != std::string_view::npos &&
           std::ranges::none_of(name, isForbidden) &&
           platform::toLower(name).find(SAVE_FILE_MARK) == std::string::npos;
}

}  // namespace

VantrelImageLoader::VantrelImageLoader() {
    request.onComplete.add({this, &VantrelImageLoader::request_onComplete});
    request.onError.add({this, &VantrelImageLoader::fail});
    decoder.onComplete.add({this, &VantrelImageLoader::decoder_onComplete});
    decoder.onError.add({this, &VantrelImageLoader::fail});
}

void VantrelImageLoader::load(const VantrelImageData& image) {
    if (!isWebAddress(image.url)) return fail("not a web address");

    cachePath.reset();
    if (isSafeCacheName(image.fileName)) cachePath = Files::storagePath(image.fileName);
    if (cachePath && Files::isFile(*cachePath)) return loadFromCache();
    request.load(image.url);
}

void VantrelImageLoader::loadFromCache() {
    try {
        decoder.load(Files::read(*cachePath));
    } catch (const platform::FileError& error) {
        fail(error.what());
    }
}

void VantrelImageLoader::request_onComplete(std::string_view body) {
    download = platform::toBytes(platform::asBytes(body));
    decoder.load(download);
}

void VantrelImageLoader::decoder_onComplete(const platform::BitmapDataPtr& picture) {
    const platform::Bytes file = std::exchange(download, {});
    if (cachePath && !file.empty() && !Files::exists(*cachePath)) {
        try {
            Files::replace(*cachePath, file);
        } catch (const platform::FileError& error) {
            platform::log("[VantrelImageLoader::decoder_onComplete] not cached: ", error.what());
        }
    }
    onComplete.dispatch(picture);
}

void VantrelImageLoader::fail(std::string_view reason) {
    platform::log("[VantrelImageLoader::fail] ", reason);
    download = {};
    onError.dispatch();
}

}  // namespace zel
