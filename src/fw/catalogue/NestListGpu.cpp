#include "fw/catalogue/NestListGpu.h"

#include "app/G.h"

namespace flitwen {
namespace {

// A row costs about this many rows climbed at the multiplier that the rows before it give.
constexpr double FIRST_ROWS_TO_CLIMB = 500;
constexpr double MORE_ROWS_PER_ROW = 100;
constexpr double MARK_UP_STEP = 0.1;
constexpr double MAX_MARK_UP = 3;

std::vector<int> computePrices() {
    std::vector<int> prices = {0};
    double statSum = NestListGpu::arr.front().stat;
    // Summed step by step on purpose: its rounding lifts rows 11 and 16 by one price step.
    double markUp = 1;
    for (size_t row = 1; row < NestListGpu::arr.size(); ++row) {
        const double climb = FIRST_ROWS_TO_CLIMB + MORE_ROWS_PER_ROW * static_cast<double>(row - 1);
        prices.push_back(platform::toInt(G::beautifyPrice(climb * statSum * markUp)));
        markUp = std::min(MAX_MARK_UP, markUp + MARK_UP_STEP);
        statSum += NestListGpu::arr[row].stat;
    }
    return prices;
}

}  // namespace

NestListGpu& NestListGpu::init() {
    prices = computePrices();
    for (size_t row = 0; row < arr.size(); ++row) infos.emplace_back(arr[row], prices[row]);
    return *this;
}

}  // namespace flitwen
