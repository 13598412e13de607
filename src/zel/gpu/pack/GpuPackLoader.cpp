/*
 * Loads a symbol pack in one go and an image pack in slices, driven by repeated calls of
 * loadProcess. The image pack passes through two phases: its entries are read and grouped into
 * pages, then the pages are decoded a few at a time and registered as fonts or atlases. A missing
 * pack or a damaged page is noted in the error field and loading goes on, while an unreadable pack
 * stops it with an exception.
 */
#include "zel/gpu/pack/GpuPackLoader.h"

#include "platform/base/Log.h"
#include "platform/gpu/BitmapFontRegistry.h"
#include "platform/host/Files.h"
#include "zel/crypto/CryptoByteArray.h"
#include "zel/gpu/pack/GpuAtlasItem.h"
#include "zel/gpu/pack/GpuPackProfile.h"
#include "zel/gpu/pack/GpuSymbolTable.h"
#include "zel/gpu/pack/GpuTextureTable.h"

namespace zel {
namespace {

platform::Xml parseEntry(const QXPackFile& entry) {
    return platform::Xml::parse(platform::asText(*entry.bytes));
}

}  // namespace

void GpuPackLoader::loadStart(bool autoUpdate, int stepsByteArrays, int stepsImages) {
    loadingStepsByteArrays = stepsByteArrays;
    loadingStepsImages = stepsImages;
    imagePack.dispose();
    const std::string file = profile.imagePackFile();
    if (checkExists(file)) {
        readFrom(file, [&] { imagePack.loadPartialStart(file, nullptr, decryptHook()); });
    }
    phase = Phase::entries;
    loadSymbols();
    // Without autoUpdate the caller has to call loadProcess itself until it returns false.
    if (autoUpdate) {
        platform::Application::i().onEnterFrame.add({this, &GpuPackLoader::loadProcess});
    }
}

// Does nothing once the symbols are loaded. Symbols are stored by file name without extension, so
// an entry replaces an earlier one of the same name.
void GpuPackLoader::loadSymbols() {
    const std::string file = profile.symbolPackFile();
    if (symbolLoaded || !checkExists(file)) return;
    readFrom(file, [&] {
        QXPackMemoryLoader symbolPack;
        symbolPack.loadFull(file, decryptHook());
        for (const QXPackFile& entry : symbolPack.files) {
            symbols.dictSymbols[entry.fileNameWithoutExt] = parseEntry(entry);
        }
    });
    // Set after the whole pack has been read, so a missing or damaged pack is tried again on the
    // next call.
    symbolLoaded = true;
}

// Does one slice of work and returns whether more is left.
bool GpuPackLoader::loadProcess() {
    if (phase == Phase::entries) {
        readFrom(profile.imagePackFile(), [this] { readEntries(); });
        onProgress.dispatch();
        return true;
    }
    if (phase == Phase::decode) {
        startDecodes();
        // startDecodes has just filled the free slots, so nothing in flight means that no page is
        // waiting either.
        if (decodesInFlight > 0) return true;
    }
    // Has to come before the event: a listener may start another load, which a later stop would
    // cancel.
    stop();
    onComplete.dispatch();
    return false;
}

// A pack that cannot be read ends the loading, with an error that names it.
template <class Action>
void GpuPackLoader::readFrom(const std::string& packFile, Action action) {
    try {
        action();
    } catch (const std::runtime_error& cause) {
        // Takes the loader off the frame event, so a failed load is not continued on the next
        // frame.
        stop();
        const GpuPackError problem(packFile,
                                   platform::concat("it is damaged (", cause.what(), ")"));
        // The first problem is kept for the owner, while the exception carries the current one.
        if (!error) error = problem;
        throw problem;
    }
}

bool GpuPackLoader::checkExists(const std::string& packFile) {
    if (platform::Files::exists(packFile)) return true;
    if (!error) error.emplace(packFile, "it is missing");
    return false;
}

QXPackHook GpuPackLoader::decryptHook() const {
    return packHook(profile.crypto, &CryptoByteArray::decrypt);
}

void GpuPackLoader::readEntries() {
    // The bound is inclusive: a setting of 0 reads one slice per call, and 3 reads up to four.
    for (int step = 0; step <= loadingStepsByteArrays; ++step) {
        if (imagePack.loadPartial()) continue;
        // The pages take their bytes from the pack's entries, so they must be made before it is
        // disposed.
        makePages();
        imagePack.dispose();
        loadingImageIdx = 0;
        decodesInFlight = 0;
        phase = Phase::decode;
        return;
    }
}

// Starts from the PNG entries; a description without a PNG of the same name is ignored.
void GpuPackLoader::makePages() {
    images.clear();
    for (QXPackFile& entry : imagePack.files) {
        if (entry.extension != "png") continue;
        GpuAtlasItem& page = *images.emplace_back(std::make_shared<GpuAtlasItem>());
        page.name = entry.fileNameWithoutExt;
        page.byteArray = std::move(*entry.bytes);
        if (const auto* xml = imagePack.getByFileName(page.name + ".xml")) {
            page.xml = parseEntry(*xml);
        }
        if (const auto* fby = imagePack.getByFileName(page.name + ".fby")) page.fby = fby->bytes;
    }
}

// Tops up the running decodes to the limit. With a limit of 2 and five pages, pages 0 and 1 start
// first, and page 2 follows on a later call once a slot is free.
void GpuPackLoader::startDecodes() {
    while (decodesInFlight < loadingStepsImages && loadingImageIdx < images.size()) {
        const size_t index = loadingImageIdx++;
        GpuAtlasItem& page = *images[index];
        page.loader = std::make_unique<platform::PictureLoader>();
        page.loader->onComplete.add({this, [this, index](const platform::BitmapDataPtr& picture) {
                                         pageDecoded(index, picture);
                                     }});
        page.loader->onError.add(
            {this, [this, index](std::string_view reason) { pageFailed(index, reason); }});
        // The bytes are moved out, so a page can be decoded just once.
        page.loader->load(std::move(page.byteArray));
        ++decodesInFlight;
    }
}

void GpuPackLoader::pageDecoded(size_t index, const platform::BitmapDataPtr& picture) {
    images[index]->bd = picture;
    try {
        registerPage(images[index]);
    } catch (const std::exception& cause) {
        // pageFailed finishes the page itself; going on to finishPage here would lower the count
        // twice.
        return pageFailed(index, cause.what());
    }
    finishPage(index);
}

void GpuPackLoader::pageFailed(size_t index, std::string_view reason) {
    const std::string problem =
        platform::concat("page \"", images[index]->name, "\" is damaged (", reason, ")");
    platform::logError("[GpuPackLoader::pageFailed] ", problem);
    if (!error) error.emplace(profile.imagePackFile(), problem);
    finishPage(index);
}

// Runs once for a good or a damaged page, so the loaded flag means that work on it has ended, not
// that it has a picture.
void GpuPackLoader::finishPage(size_t index) {
    images[index]->loaded = true;
    images[index]->loader.reset();
    --decodesInFlight;
    onProgress.dispatch();
}

// XML takes precedence over a serialized font. A page with neither stays a plain bitmap that no
// table knows.
void GpuPackLoader::registerPage(const std::shared_ptr<GpuAtlasItem>& page) {
    auto& fonts = gpu::BitmapFontRegistry::i();
    if (!page->xml) {
        if (!page->fby) return;
        fonts.add(gpu::BitmapFont::deserialize(gpu::Texture::fromBitmapData(page->bd), *page->fby));
    } else if (page->xml->localName() == "font") {
        fonts.add(gpu::BitmapFont::fromXml(gpu::Texture::fromBitmapData(page->bd), *page->xml));
    } else if (page->xml->localName() == "TextureAtlas") {
        page->atlasDictionary = gpu::TextureAtlas::parseXml(*page->xml);
        // On demand, the table just receives the page; otherwise its texture is uploaded during
        // loading.
        if (profile.uploadAtlasOnDemand) {
            textures.add(page);
        } else {
            textures.upload(page);
        }
    } else {
        platform::log("[GpuPackLoader::registerPage] unknown root ", page->xml->localName());
    }
}

void GpuPackLoader::stop() {
    phase = Phase::idle;
    platform::Application::i().onEnterFrame.remove({this, &GpuPackLoader::loadProcess});
}

}  // namespace zel
