#pragma once

#include <memory>
#include <vector>

#include "fw/shop/SimpleNumericStoreItemGpu.h"

namespace flitwen {

class G;

// Coins for watching a video: the rows that offer them, and the playing of the video.
class FreeCoinOffer {
public:
    explicit FreeCoinOffer(G& registry) : g(registry) {}

    std::shared_ptr<SimpleNumericStoreItemGpu> createStoreItem_freeCoins(
        const StoreTemplates& templates);
    // Works out the amount anew, and shows the rows only if a video is ready at this moment.
    void updateRows();

    // Does nothing unless a video is ready. The music is silent until `restoreMusic`.
    void playVideo();
    void restoreMusic();

private:
    G& g;
    std::vector<std::shared_ptr<SimpleNumericStoreItemGpu>> freeCoinStoreItems;
    int lastFreeCoin = -1;
};

}  // namespace flitwen
