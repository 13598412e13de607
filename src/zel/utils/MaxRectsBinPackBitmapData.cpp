/*
 * Packs a list of images into one page in two stages: a plan works out only rectangles, and
 * drawPage then allocates a single bitmap for the plan that was chosen. A plan counts as complete
 * when it has as many rectangles as there are images, so planning adds one for each image it gets
 * through, null ones included. The methods that return an optional give up on an incomplete plan,
 * while the others draw what it holds.
 */
#include "zel/utils/MaxRectsBinPackBitmapData.h"

#include "zel/utils/MaxRectsBinPack.h"

namespace zel {
namespace {

using Images = MaxRectsBinPackBitmapData::Images;
using Result = MaxRectsBinPackBitmapData::Result;

constexpr int MIN_PAGE_SIDE = 32;

// The places on a page that is not drawn yet: the search tries many pages and draws only one.
struct PagePlan {
    int width;
    int height;
    std::vector<platform::Rect> rects;

    bool holdsAll(Images images) const { return rects.size() == images.size(); }
};

PagePlan planPage(Images images, int width, int height, int pad) {
    PagePlan plan{width, height, {}};
    MaxRectsBinPack packer(width, height);
    for (const platform::BitmapDataPtr& image : images) {
        platform::Rect place;
        if (image) {
            place = packer.insert(image->width() + pad, image->height() + pad,
                                  MaxRectsBinPack::METHOD_RECT_BEST_AREA_FIT);
            // Stopping here, instead of trying later images, keeps the rectangles a prefix of the
            // list, so that index i means the same image in both.
            if (place.isEmpty()) break;
            // The padding is reserved in the packer but not reported: with a pad of 2, a 30 by 10
            // image takes up 32 by 12 and is returned as 30 by 10.
            place.width -= pad;
            place.height -= pad;
        }
        plan.rects.push_back(place);
    }
    return plan;
}

std::optional<PagePlan> planSmallestPage(Images images, int maxW, int maxH, int pad) {
    int64_t total = 0;
    for (const platform::BitmapDataPtr& image : images) {
        if (image) total += int64_t{image->width() + pad} * (image->height() + pad);
    }

    std::optional<PagePlan> best;
    // Also a ceiling: a page of 65536 by 32768 has 2^31 pixels and is passed over.
    int64_t bestArea = INT32_MAX;
    // The sides are 64-bit so that doubling past a limit near INT_MAX cannot overflow.
    for (int64_t width = MIN_PAGE_SIDE; width <= maxW; width *= 2) {
        for (int64_t height = MIN_PAGE_SIDE; height <= maxH; height *= 2) {
            const int64_t area = width * height;
            // A later page must be strictly smaller to win. 64 by 128 is tried before 128 by 64,
            // so the narrower one stays.
            if (area <= total || area >= bestArea) continue;
            PagePlan plan =
                planPage(images, static_cast<int>(width), static_cast<int>(height), pad);
            if (!plan.holdsAll(images)) continue;
            best = std::move(plan);
            bestArea = area;
        }
    }
    return best;
}

Result drawPage(Images images, const PagePlan& plan) {
    const auto page = std::make_shared<platform::BitmapData>(plan.width, plan.height, true, 0);
    for (size_t i = 0; i < plan.rects.size(); ++i) {
        const platform::Rect& place = plan.rects[i];
        if (images[i]) page->copyPixels(*images[i], images[i]->rect(), {place.x, place.y});
    }
    return {page, plan.rects};
}

}  // namespace

Result MaxRectsBinPackBitmapData::tryBinPack(Images images, int w, int h, int pad) {
    return drawPage(images, planPage(images, w, h, pad));
}

std::optional<Result> MaxRectsBinPackBitmapData::binPack(Images images, int w, int h, int pad) {
    const PagePlan plan = planPage(images, w, h, pad);
    if (!plan.holdsAll(images)) return std::nullopt;
    return drawPage(images, plan);
}

std::optional<Result> MaxRectsBinPackBitmapData::binPackOptimize(Images images, int maxW, int maxH,
                                                                 int pad) {
    const std::optional<PagePlan> plan = planSmallestPage(images, maxW, maxH, pad);
    if (!plan) return std::nullopt;
    return drawPage(images, *plan);
}

Result MaxRectsBinPackBitmapData::tryBinPackOptimize(Images images, int maxW, int maxH, int pad) {
    const PagePlan full = planPage(images, maxW, maxH, pad);
    if (!full.holdsAll(images)) return drawPage(images, full);
    // The full page can hold everything while no power-of-two page does: with a limit of 100 the
    // longest side tried is 64. The plan already made is then used.
    return drawPage(images, planSmallestPage(images, maxW, maxH, pad).value_or(full));
}

}  // namespace zel
