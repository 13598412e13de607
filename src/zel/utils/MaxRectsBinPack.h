#pragma once

#include <compare>
#include <limits>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

namespace zel {

// Packs rectangles into one bin by keeping the list of its maximal free rectangles (MaxRects).
// Ties always go to the earlier candidate, so the same requests give the same places.
class MaxRectsBinPack : public virtual platform::Trackable {
public:
    enum class Method : unsigned {};
    static constexpr Method METHOD_RECT_BEST_SHORT_SIDE_FIT{1};
    static constexpr Method METHOD_RECT_BOTTOM_LEFT_RULE{2};
    static constexpr Method METHOD_RECT_CONTACT_POINT_RULE{3};
    static constexpr Method METHOD_RECT_BEST_LONG_SIDE_FIT{4};
    static constexpr Method METHOD_RECT_BEST_AREA_FIT{5};

    MaxRectsBinPack(double width, double height) { init(width, height); }

    // Empties the bin. Not to be called while a bulk insert runs.
    void init(double width, double height);

    // The place given to the rectangle, or all zero when it fits nowhere. Both inserts throw
    // std::logic_error while a bulk insert runs, and for a method that does not exist.
    platform::Rect insert(double width, double height, Method method);

    // Places the best-fitting rectangle of the list again and again, a slice of time each frame,
    // starting at once. The list must live until `onComplete`; what fits nowhere is left in it.
    void insertBulk(std::vector<platform::Rect>& rects, Method method);
    void insertBulkWorker();

    // After each slice that ran out of time, and after the last one.
    platform::Event<> onProgress;
    platform::Event<> onComplete;

    // Milliseconds of bulk work in a frame; must be positive.
    int timeLimit = 25;
    // Whether a rectangle may be placed turned by a quarter.
    bool allowFlip = false;
    std::vector<platform::Rect> usedRectangles;
    std::vector<platform::Rect> freeRectangles;

protected:
    // Smaller is better; the second only breaks ties.
    struct Score {
        double score1 = std::numeric_limits<double>::max();
        double score2 = std::numeric_limits<double>::max();

        auto operator<=>(const Score&) const = default;
    };

    struct Placement {
        platform::Rect rect;
        Score score;
    };

    virtual Placement scoreRect(double width, double height, Method method) const;
    virtual void placeRect(const platform::Rect& node);

    virtual Placement findPositionForNewNodeBestShortSideFit(double width, double height) const;
    virtual Placement findPositionForNewNodeBottomLeft(double width, double height) const;
    virtual Placement findPositionForNewNodeContactPoint(double width, double height) const;
    virtual Placement findPositionForNewNodeBestLongSideFit(double width, double height) const;
    virtual Placement findPositionForNewNodeBestAreaFit(double width, double height) const;

    // How much of the node's outline would touch the bin's edges and the placed rectangles.
    virtual double contactPointScoreNode(const platform::Rect& node) const;
    virtual double commonIntervalLength(double start1, double end1, double start2,
                                        double end2) const;
    // Appends what `usedNode` leaves of `freeNode`; false when the two do not overlap.
    virtual bool splitFreeNode(platform::Rect freeNode, const platform::Rect& usedNode);
    virtual void pruneFreeList();
    // The answer of a search that finds no place.
    virtual platform::Rect rectFactory() const { return {}; }

    double binWidth = 0;
    double binHeight = 0;
    std::vector<platform::Rect>* tmpRects = nullptr;  // null unless a bulk insert runs
    Method tmpMethod{};

private:
    void checkRequest(Method method) const;
    bool placeBestPending();

    template <class Rule>
    Placement findPosition(double width, double height, Rule rule) const;
};

}  // namespace zel
