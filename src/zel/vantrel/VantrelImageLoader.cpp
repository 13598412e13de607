#include "zel/vantrel/VantrelImageLoader.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/codec/PictureHeader.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"
#include "platform/host/WebAddress.h"

namespace zel {

namespace Files = platform::Files;

namespace {

bool isSeparatorOrControl(char16_t unit) {
    return unit == u'/' || unit == u'\\' || unit < u' ' || (unit >= 0x7F && unit <= 0x9F);
}

// The names of a save's temporary and set-aside copies begin with its own. Some file systems
// ignore case.
bool isSafeCacheName(std::string_view name, std::span<const std::string> saveFileNames) {
    const auto beginsName = [lower = platform::toLower(name)](const std::string& save) {
        return lower.starts_with(platform::toLower(save));
    };
    return name.find_first_not_of('.') != std::string_view::npos &&
           std::ranges::none_of(platform::toUtf16(name), isSeparatorOrControl) &&
           std::ranges::none_of(saveFileNames, beginsName);
}

// Enough to tell each kind of picture that an older version may have cached from other files.
constexpr size_t PICTURE_START_BYTES = 12;

// PNG, JPEG, GIF, BMP and WebP.
bool beginsAsPicture(std::string_view start) {
    constexpr std::string_view PICTURE_STARTS[] = {"\x89PNG", "\xFF\xD8\xFF", "GIF8", "BM"};
    const auto begins = [start](std::string_view magic) { return start.starts_with(magic); };
    return std::ranges::any_of(PICTURE_STARTS, begins) ||
           (start.starts_with("RIFF") && start.size() == PICTURE_START_BYTES &&
            start.ends_with("WEBP"));
}

// The game caches plain files only. A link was made by someone else, and stays, as does whatever
// it leads to.
bool isCachedFile(const std::string& path) {
    return Files::isFile(path) && !Files::isLink(path);
}

std::vector<std::string> namesOfImages(const VantrelData& document) {
    std::vector<std::string> names;
    for (const VantrelAppData& app : document.apps) {
        for (const VantrelImageData& image : app.images) {
            names.push_back(platform::toLower(image.fileName));
        }
    }
    return names;
}

}  // namespace

VantrelImageLoader::VantrelImageLoader() {
    request.onComplete.add({this, &VantrelImageLoader::request_onComplete});
    request.onError.add({this, &VantrelImageLoader::fail});
    decoder.onComplete.add({this, &VantrelImageLoader::decoder_onComplete});
    decoder.onError.add({this, &VantrelImageLoader::fail});
}

void VantrelImageLoader::load(const VantrelImageData& image, double inMaxPixels,
                              std::span<const std::string> saveFileNames) {
    // Nothing of an earlier load may answer for this one, nor be fetched again in its place.
    request.close();
    decoder.close();
    download = {};
    fromCache = false;
    cachePath.reset();
    if (!platform::isWebAddress(image.url)) return fail("not a web address");
    maxPixels = inMaxPixels;
    address = image.url;

    if (isSafeCacheName(image.fileName, saveFileNames)) {
        cachePath = Files::storagePath(image.fileName);
    }
    fromCache = cachePath && isCachedFile(*cachePath);
    if (fromCache) return loadFromCache();
    request.load(image.url);
}

void VantrelImageLoader::loadFromCache() {
    try {
        decode(Files::read(*cachePath));
    } catch (const platform::FileError& error) {
        fail(error.what());
    }
}

void VantrelImageLoader::request_onComplete(std::string_view body) {
    download = platform::toBytes(platform::asBytes(body));
    decode(download);
}

// The decoded picture would take four bytes a pixel, however small its file.
void VantrelImageLoader::decode(platform::Bytes file) {
    platform::Picture::Header header{};
    try {
        header = platform::Picture::readHeader(file);
    } catch (const platform::DecodeError& error) {
        return fail(error.what());
    }
    const double pixels = static_cast<double>(header.width) * header.height;
    if (pixels > std::min(maxPixels, MAX_PICTURE_PIXELS)) {
        return fail(platform::concat("a picture of ", header.width, 'x', header.height,
                                     " is far larger than its box"));
    }
    decoder.load(std::move(file));
}

void VantrelImageLoader::decoder_onComplete(const platform::BitmapDataPtr& picture) {
    fromCache = false;
    const platform::Bytes file = std::exchange(download, {});
    if (cachePath && !file.empty() && !Files::exists(*cachePath) && !Files::isLink(*cachePath)) {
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
    if (std::exchange(fromCache, false)) return fetchInPlaceOfCached();
    onError.dispatch();
}

void VantrelImageLoader::removeCachedPicturesBut(const VantrelData& document,
                                                 std::span<const std::string> saveFileNames) {
    std::vector<std::string> files;
    try {
        files = Files::list(platform::Device::i().storageFolder);
    } catch (const platform::FileError&) {
        return;
    }
    const std::vector<std::string> named = namesOfImages(document);
    for (const std::string& name : files) {
        if (!isSafeCacheName(name, saveFileNames)) continue;
        if (std::ranges::find(named, platform::toLower(name)) != named.end()) continue;
        const std::string path = Files::storagePath(name);
        try {
            if (!isCachedFile(path)) continue;
            if (!beginsAsPicture(platform::asText(Files::readStart(path, PICTURE_START_BYTES)))) {
                continue;
            }
            Files::remove(path);
            platform::log("[VantrelImageLoader::removeCachedPicturesBut] ", name);
        } catch (const platform::FileError& error) {
            platform::log("[VantrelImageLoader::removeCachedPicturesBut] ", error.what());
        }
    }
}

// Whether it was cut, damaged or cached by an older version that took more, it would fail at every
// launch.
void VantrelImageLoader::fetchInPlaceOfCached() {
    try {
        Files::remove(*cachePath);
    } catch (const platform::FileError& error) {
        platform::log("[VantrelImageLoader::fetchInPlaceOfCached] ", error.what());
    }
    request.load(address);
}

}  // namespace zel
