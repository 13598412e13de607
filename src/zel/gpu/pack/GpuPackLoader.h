#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/BitmapData.h"
#include "platform/base/Event.h"
#include "zel/gpu/pack/GpuPackError.h"
#include "zel/pack/QXPackMemoryLoader.h"

namespace zel {

class GpuTextureTable;
struct GpuAtlasItem;
struct GpuPackProfile;
struct GpuSymbolTable;

// The loading side of a GpuPackManager. It reads the symbol pack at once, and the image pack over
// several frames: first its entries, then the decoding of its pages into atlases and fonts.
class GpuPackLoader : public virtual platform::Trackable {
public:
    GpuPackLoader(const GpuPackProfile& packProfile, GpuSymbolTable& symbolTable,
                  GpuTextureTable& textureTable)
        : profile(packProfile), symbols(symbolTable), textures(textureTable) {}

    void loadStart(bool autoUpdate, int stepsByteArrays, int stepsImages);
    void loadSymbols();
    bool loadProcess();

    platform::Event<> onProgress;
    platform::Event<> onComplete;

    bool symbolLoaded = false;
    // The first thing that was missing or damaged.
    std::optional<GpuPackError> error;
    // In pack order.
    std::vector<std::shared_ptr<GpuAtlasItem>> images;

private:
    enum class Phase { idle, entries, decode };

    template <class Action>
    void readFrom(const std::string& packFile, Action action);
    bool checkExists(const std::string& packFile);
    QXPackHook decryptHook() const;

    void readEntries();
    void makePages();
    void startDecodes();
    void pageDecoded(size_t index, const platform::BitmapDataPtr& picture);
    void pageFailed(size_t index, std::string_view reason);
    void finishPage(size_t index);
    void registerPage(const std::shared_ptr<GpuAtlasItem>& page);
    void stop();

    const GpuPackProfile& profile;
    GpuSymbolTable& symbols;
    GpuTextureTable& textures;

    QXPackMemoryLoader imagePack;
    Phase phase = Phase::idle;
    int loadingStepsByteArrays = 0;
    int loadingStepsImages = 0;
    size_t loadingImageIdx = 0;  // the first page whose decode has not been started
    int decodesInFlight = 0;
};

}  // namespace zel
