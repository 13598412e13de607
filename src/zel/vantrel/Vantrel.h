#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/classic/Sprite.h"
#include "zel/vantrel/VantrelDisk.h"
#include "zel/vantrel/VantrelImageLoader.h"

namespace zel {

class MediationLoader;
class VantrelView;

// House ads for the maker's other apps. Once a run it picks an app that is neither installed nor
// over its view limits and loads its picture ahead of time; a screen may then show it.
class Vantrel : public virtual platform::Trackable {
public:
    // Whether the device can open a URL scheme, given without "://".
    using SchemeProbe = platform::Delegate<bool(std::string_view)>;

    // Pictures are cached beside the app's own saves, so these names are kept from them.
    explicit Vantrel(std::initializer_list<std::string_view> appSaveFileNames = {});
    ~Vantrel() override;

    // `inURL` is the document's address less country and extension. Without a probe no app counts
    // as installed. Sizes are pixels of the screen. The close button is always at the top right.
    Vantrel& init(std::string inURL, SchemeProbe inCanOpenSchemeFunction, classic::Sprite& inParent,
                  double inTargetWidth, double inTargetHeight, double inScreenWidth,
                  double inScreenHeight, bool inUseBorder = false, uint32_t inBorderColorARGB = 0,
                  int inBorderThickness = 1, uint32_t inCloseButtonFillColor = 0xFFFFFF,
                  double inCloseButtonFillAlpha = 0.9, uint32_t inCloseButtonLineColor = 0x333333,
                  double inCloseButtonLineAlpha = 0.9, int inCloseButtonPosition = 0);

    // Fetches or reuses the document, then caches. Only the first country ever given is saved.
    void start(std::optional<std::string> country = std::nullopt);
    // Chooses an app and a picture from `data`, and starts loading the picture.
    void cache();

    bool isReady() const { return isCached; }
    // Only when ready. Counts the view, and returns the ad, which is on top of the parent by then.
    classic::Sprite& show();

    std::string url;
    double targetWidth = 0;
    double targetHeight = 0;
    double screenWidth = 0;
    double screenHeight = 0;
    int closeButtonPosition = 0;

    VantrelDisk disk;
    VantrelData data;
    std::optional<VantrelAppData> chosenApp;
    // A picture is loaded and not yet shown.
    bool isCached = false;

    Signal<Vantrel&> onCached;
    // With null when the chosen app has no usable picture.
    Signal<Vantrel*> onCacheFailed;
    // After either touch: on the close button, or on the picture, which leaves for the app's page.
    Signal<Vantrel&> onClose;
    Signal<Vantrel&> onCloseClicked;
    Signal<Vantrel&> onLeave;

private:
    void loader_onLoaded();
    void useDocument(const std::string& text);

    bool isCandidate(const VantrelAppData& app);
    bool isInstalled(const VantrelAppData& app) const;
    const VantrelAppData* pickApp();
    const VantrelImageData* pickImageFromApp(const VantrelAppData& app) const;

    void imageLoader_onComplete(const platform::BitmapDataPtr& picture);
    void closeButton_onMouseDown(classic::MouseEvent& event);
    // The back key closes the ad as its close button does.
    void view_onKeyDown(int keyCode);
    void close();
    void picture_onMouseDown(classic::MouseEvent& event);

    std::vector<std::string> saveFileNames;
    SchemeProbe canOpenScheme;
    classic::Sprite* parent = nullptr;
    std::shared_ptr<VantrelView> view;
    std::unique_ptr<MediationLoader> loader;
    VantrelImageLoader imageLoader;
};

}  // namespace zel
