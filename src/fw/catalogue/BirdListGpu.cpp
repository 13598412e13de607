/*
 * Prices each bird from the nest in the same row, so there must be at least as many nest prices as
 * birds.
 */
#include "fw/catalogue/BirdListGpu.h"

#include "app/G.h"
#include "fw/catalogue/NestListGpu.h"

namespace flitwen {
namespace {

constexpr double SHARE_OF_NEST_PRICE = 0.5;

}  // namespace

BirdListGpu& BirdListGpu::init() {
    const std::vector<int>& nestPrices = G::i().nestListGpu->prices;
    for (size_t row = 0; row < arr.size(); ++row) {
        // A nest price of 300 passes 150 to beautifyPrice.
        prices.push_back(platform::toInt(G::beautifyPrice(nestPrices[row] * SHARE_OF_NEST_PRICE)));
        infos.emplace_back(arr[row], prices[row]);
    }
    return *this;
}

}  // namespace flitwen
