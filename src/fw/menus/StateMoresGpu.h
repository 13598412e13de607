#pragma once

#include <string_view>
#include <vector>

#include "fw/Screen.h"
#include "platform/gpu/Image.h"
#include "zel/gpu/display/GpuLayer.h"
#include "zel/gpu/util/GpuSlideSelectBehavior.h"

namespace flitwen {

// More games: a list of links to the maker's other game and social pages. Each opens in its app
// when the device has that, and otherwise on the web.
class StateMoresGpu : public Screen {
public:
    StateMoresGpu();

    void show();
    void hide();

    // Each opens the product itself, or else its page in the in-app store, or else on the web.
    static void btnPalvor_onMouseDown();
    static void btnMirrel_onMouseDown();

private:
    gpu::SpritePtr addRow(std::string_view rowName, const gpu::ImagePtr& art);
    void stackRows();
    void onKeyDown(platform::KeyEvent& event) override;
    void handleBack();
    void onClick(const zel::GpuSlideSelectBehavior::Tap& tap);

    platform::Member<gpu::Image> btnBackHitArea{*this, "btnBackHitArea"};
    platform::Member<zel::GpuLayer> layerHolder{*this, "layerHolder"};
    // Two sample rows, which give the rows' background and spacing.
    platform::Member<gpu::Image> back1a{*this, "back1a"};
    platform::Member<gpu::Image> back1b{*this, "back1b"};
    platform::Member<gpu::Image> mores_quendra{*this, "mores_quendra"};
    platform::Member<gpu::Image> mores_facebook{*this, "mores_facebook"};
    platform::Member<gpu::Image> mores_twitter{*this, "mores_twitter"};
    platform::Member<gpu::Image> mores_palvor{*this, "mores_palvor"};

    gpu::TexturePtr backBd;
    double itemMarginY = 0;
    gpu::SpritePtr layer;
    std::vector<gpu::DisplayObjectPtr> items;
    gpu::SpritePtr btnQuendra;
    gpu::SpritePtr btnLikeUs;
    gpu::SpritePtr btnFollowUs;
    // These products are not promoted at present, and have no row.
    gpu::SpritePtr btnPalvor;
    gpu::SpritePtr btnMirrel;
    zel::GpuSlideSelectBehavior slide{"y"};
};

}  // namespace flitwen
