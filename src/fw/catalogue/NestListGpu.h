/*
 * Holds the table of nests for sale and the rows made from it. init() prices the entries first and
 * then builds one row from each, so arr, prices and infos share an index. The order of the table
 * sets both the price, which grows with the stats of the rows before it, and what can be bought
 * next.
 */
#pragma once

#include <array>
#include <vector>

#include "fw/catalogue/NestInfoGpu.h"

namespace flitwen {

// The nests that the shop sells, in the order in which they are bought.
class NestListGpu {
public:
    static constexpr int NEST = 1;
    // Adds its stat, but cannot be equipped.
    static constexpr int UPGRADE = 2;

    // Before rounding by beautifyPrice(), row 1 costs 500 * 1 * 1 = 500 and row 2 costs 600 * 1.5
    // * 1.1 = 990, so moving a row or changing a stat shifts later prices. Ids are matched against
    // the save, so a renamed one no longer counts as owned.
    static constexpr std::array<CatalogueEntry, 21> arr = {{
        {"NestItem_0", "Branches", 1, NEST, "NestItem_0"},
        {"NestItem_1", "Dandelion", 0.5, NEST, "NestItem_1"},
        {"NestItem_1.Upgrade", "Dandelion Upgrade", 0.5, UPGRADE, "NestItem_1"},
        {"NestItem_2", "Flowerbed", 0.5, NEST, "NestItem_2"},
        {"NestItem_2.Upgrade", "Flowerbed Upgrade", 0.5, UPGRADE, "NestItem_2"},
        {"NestItem_3", "Clouds", 0.5, NEST, "NestItem_3"},
        {"NestItem_3.Upgrade", "Clouds Upgrade", 0.5, UPGRADE, "NestItem_3"},
        {"NestItem_4", "Moon Flowers", 0.5, NEST, "NestItem_4"},
        {"NestItem_4.Upgrade", "Moon Flowers Upgrade", 0.5, UPGRADE, "NestItem_4"},
        {"NestItem_5", "Snow", 0.5, NEST, "NestItem_5"},
        {"NestItem_5.Upgrade", "Snow Upgrade", 0.5, UPGRADE, "NestItem_5"},
        {"NestItem_6", "Banana", 1, NEST, "NestItem_6"},
        {"NestItem_6.Upgrade", "Banana Upgrade", 1, UPGRADE, "NestItem_6"},
        {"NestItem_7", "Bubble Duck", 1, NEST, "NestItem_7"},
        {"NestItem_7.Upgrade", "Bubble Duck Upgrade", 1, UPGRADE, "NestItem_7"},
        {"NestItem_8", "Floral Trunk", 1, NEST, "NestItem_8"},
        {"NestItem_8.Upgrade", "Floral Trunk Upgrade", 1, UPGRADE, "NestItem_8"},
        {"NestItem_9", "Fire", 1, NEST, "NestItem_9"},
        {"NestItem_9.Upgrade", "Fire Upgrade", 1, UPGRADE, "NestItem_9"},
        {"NestItem_10", "Rainbow", 1, NEST, "NestItem_10"},
        {"NestItem_10.Upgrade", "Rainbow Upgrade", 1, UPGRADE, "NestItem_10"},
    }};

    // Needs the loaded asset pack.
    NestListGpu& init();

    // init() appends here without clearing, so call it once for each list.
    std::vector<NestInfoGpu> infos;
    // The first price is 0, as no row comes before it.
    std::vector<int> prices;
};

}  // namespace flitwen
