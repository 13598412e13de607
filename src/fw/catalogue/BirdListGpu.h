#pragma once

#include <array>
#include <vector>

#include "fw/catalogue/BirdInfoGpu.h"

namespace flitwen {

// The birds that the shop sells, in the order in which they are bought.
class BirdListGpu {
public:
    static constexpr int BIRD = 1;
    // Adds its stat, but cannot be equipped.
    static constexpr int UPGRADE = 2;

    static constexpr std::array<CatalogueEntry, 15> arr = {{
        {"Bird_Love", "Love Bird", 1, BIRD, "Bird_Love"},
        {"Bird_OrangeEagle", "Orange Eagle", 1, BIRD, "Bird_OrangeEagle"},
        {"Bird_OrangeEagle.Upgrade", "Orange Eagle Upgrade", 1, UPGRADE, "Bird_OrangeEagle"},
        {"Bird_Blue", "Blue Bird", 2, BIRD, "Bird_Blue"},
        {"Bird_Blue.Upgrade", "Blue Bird Upgrade", 2, UPGRADE, "Bird_Blue"},
        {"Bird_Eagle", "Powerful Eagle", 2, BIRD, "Bird_Eagle"},
        {"Bird_Eagle.Upgrade", "Powerful Eagle Upgrade", 2, UPGRADE, "Bird_Eagle"},
        {"Bird_Pinkcana", "Pinkcana", 3, BIRD, "Bird_Pinkcana"},
        {"Bird_Pinkcana.Upgrade", "Pinkcana Upgrade", 3, UPGRADE, "Bird_Pinkcana"},
        {"Bird_Strawberry", "Strawberry", 4, BIRD, "Bird_Strawberry"},
        {"Bird_Strawberry.Upgrade", "Strawberry Upgrade", 4, UPGRADE, "Bird_Strawberry"},
        {"Bird_Twitbird", "Tweet Bird", 5, BIRD, "Bird_Twitbird"},
        {"Bird_Twitbird.Upgrade", "Tweet Bird Upgrade", 5, UPGRADE, "Bird_Twitbird"},
        {"Bird_Toucan", "Toucan", 6, BIRD, "Bird_Toucan"},
        {"Bird_Toucan.Upgrade", "Toucan Upgrade", 6, UPGRADE, "Bird_Toucan"},
    }};

    // Needs the nest catalogue, from whose prices these follow.
    BirdListGpu& init();

    std::vector<BirdInfoGpu> infos;
    std::vector<int> prices;
};

}  // namespace flitwen
