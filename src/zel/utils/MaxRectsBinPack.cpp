/*
 * Packs rectangles singly or in bulk. Both ways have scoreRect() search the free rectangles for a
 * place, and placeRect() then cuts the chosen one out of the free list, prunes that list and
 * records it. Free rectangles may overlap one another, so a placement has to be cut from each one
 * it touches. A bulk insert keeps its list in tmpRects across frames, and while that is set no
 * other insert is accepted.
 */
#include "zel/utils/MaxRectsBinPack.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"

namespace zel {
namespace {

using platform::Rect;

// A 30 by 40 node in a 100 by 50 room leaves 70 and 10, so the short leftover is 10 and the long
// one 70.
double shortLeftover(const Rect& room, const Rect& node) {
    return std::min(room.width - node.width, room.height - node.height);
}

double longLeftover(const Rect& room, const Rect& node) {
    return std::max(room.width - node.width, room.height - node.height);
}

bool liesWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace

void MaxRectsBinPack::init(double width, double height) {
    binWidth = width;
    binHeight = height;
    usedRectangles.clear();
    freeRectangles = {{0, 0, width, height}};
}

Rect MaxRectsBinPack::insert(double width, double height, Method method) {
    checkRequest(method);
    const Rect node = scoreRect(width, height, method).rect;
    // A height of zero means that no place was found, so the bin stays as it was.
    if (node.height != 0) placeRect(node);
    return node;
}

void MaxRectsBinPack::insertBulk(std::vector<Rect>& rects, Method method) {
    checkRequest(method);
    tmpRects = &rects;
    tmpMethod = method;
    // Registered before the first slice, because that slice may finish the whole list and must
    // then find the listener to remove it.
    platform::Application::i().onEnterFrame.add({this, &MaxRectsBinPack::insertBulkWorker});
    insertBulkWorker();
}

void MaxRectsBinPack::insertBulkWorker() {
    if (!tmpRects) return;
    const int start = platform::Clock::i().millis();
    while (!tmpRects->empty()) {
        const int elapsed = platform::Clock::i().millis() - start;
        // The time is checked only between placements, so with a limit of 25 one begun at 24 ms
        // still runs to its end.
        if (elapsed >= timeLimit) {
            platform::log(elapsed, "ms");
            return onProgress.dispatch();
        }
        // Nothing left fits, and since free space only shrinks, waiting for another frame would
        // not help.
        if (!placeBestPending()) break;
    }
    // Cleared before the dispatch, so a listener of onComplete may start another insert.
    tmpRects = nullptr;
    platform::Application::i().onEnterFrame.remove({this, &MaxRectsBinPack::insertBulkWorker});
    onComplete.dispatch();
}

void MaxRectsBinPack::checkRequest(Method method) const {
    if (tmpRects) throw std::logic_error("Bulk insert in progress.");
    // Method has no enumerators and any number can be cast to it. The range check relies on the
    // constants being consecutive.
    if (method < METHOD_RECT_BEST_SHORT_SIDE_FIT || method > METHOD_RECT_BEST_AREA_FIT) {
        throw std::invalid_argument("Invalid method.");
    }
}

// Scores every pending rectangle afresh, since each placement changes the free list, and places
// the best one.
bool MaxRectsBinPack::placeBestPending() {
    Placement best;
    auto chosen = tmpRects->end();
    for (auto pending = tmpRects->begin(); pending != tmpRects->end(); ++pending) {
        const Placement candidate = scoreRect(pending->width, pending->height, tmpMethod);
        if (candidate.rect.isEmpty() || candidate.score >= best.score) continue;
        best = candidate;
        chosen = pending;
    }
    if (chosen == tmpRects->end()) return false;
    placeRect(best.rect);
    // Erasing keeps the order of the rest, on which ties depend.
    tmpRects->erase(chosen);
    return true;
}

auto MaxRectsBinPack::scoreRect(double width, double height, Method method) const -> Placement {
    if (method == METHOD_RECT_BEST_SHORT_SIDE_FIT) {
        return findPositionForNewNodeBestShortSideFit(width, height);
    }
    if (method == METHOD_RECT_BOTTOM_LEFT_RULE) {
        return findPositionForNewNodeBottomLeft(width, height);
    }
    if (method == METHOD_RECT_CONTACT_POINT_RULE) {
        return findPositionForNewNodeContactPoint(width, height);
    }
    if (method == METHOD_RECT_BEST_LONG_SIDE_FIT) {
        return findPositionForNewNodeBestLongSideFit(width, height);
    }
    // checkRequest() has let only the five methods through, so this is the area fit.
    return findPositionForNewNodeBestAreaFit(width, height);
}

void MaxRectsBinPack::placeRect(const Rect& node) {
    // The parts that a split appends lie beyond `unsplit` and need no second look.
    size_t unsplit = freeRectangles.size();
    for (size_t i = 0; i < unsplit;) {
        if (splitFreeNode(freeRectangles[i], node)) {
            // Erasing moves the next rectangle to index i, so i stays. If the second of three is
            // split in two, the list grows to five, drops to four, and unsplit becomes 2.
            freeRectangles.erase(freeRectangles.begin() + static_cast<ptrdiff_t>(i));
            --unsplit;
        } else {
            ++i;
        }
    }
    pruneFreeList();
    usedRectangles.push_back(node);
}

// Tries the node in the top left corner of each free rectangle and keeps the lowest score. Without
// a fit, the answer is rectFactory() with the worst score.
template <class Rule>
auto MaxRectsBinPack::findPosition(double width, double height, Rule rule) const -> Placement {
    Placement best{rectFactory(), {}};
    const auto consider = [&](const Rect& room, const Rect& node) {
        if (room.width < node.width || room.height < node.height) return;
        const Score score = rule(room, node);
        if (score < best.score) best = {node, score};
    };
    for (const Rect& room : freeRectangles) {
        consider(room, {room.x, room.y, width, height});
        // The turned form comes second, so a tie keeps the node upright. A square would only
        // repeat the same test.
        if (allowFlip && width != height) consider(room, {room.x, room.y, height, width});
    }
    return best;
}

auto MaxRectsBinPack::findPositionForNewNodeBestShortSideFit(double width, double height) const
    -> Placement {
    return findPosition(width, height, [](const Rect& room, const Rect& node) {
        return Score{shortLeftover(room, node), longLeftover(room, node)};
    });
}

auto MaxRectsBinPack::findPositionForNewNodeBottomLeft(double width, double height) const
    -> Placement {
    return findPosition(width, height, [](const Rect&, const Rect& node) {
        // The smallest bottom edge wins, which is the place nearest y = 0, and then the smallest
        // x.
        return Score{node.bottom(), node.x};
    });
}

auto MaxRectsBinPack::findPositionForNewNodeContactPoint(double width, double height) const
    -> Placement {
    return findPosition(width, height, [this](const Rect&, const Rect& node) {
        // Negated because more contact is better while lower scores win. The second score stays
        // equal, so ties go to the earlier room.
        return Score{-contactPointScoreNode(node)};
    });
}

auto MaxRectsBinPack::findPositionForNewNodeBestLongSideFit(double width, double height) const
    -> Placement {
    return findPosition(width, height, [](const Rect& room, const Rect& node) {
        return Score{longLeftover(room, node), shortLeftover(room, node)};
    });
}

auto MaxRectsBinPack::findPositionForNewNodeBestAreaFit(double width, double height) const
    -> Placement {
    return findPosition(width, height, [](const Rect& room, const Rect& node) {
        // For a 30 by 40 node in a 100 by 50 room this is 5000 - 1200 = 3800.
        const double wasted = room.width * room.height - node.width * node.height;
        return Score{wasted, shortLeftover(room, node)};
    });
}

double MaxRectsBinPack::contactPointScoreNode(const Rect& node) const {
    double score = 0;
    // A node that spans the bin touches both sides but counts its height once. At (0, 0), a 30 by
    // 40 node scores 40 + 30 = 70 from the edges.
    if (node.x == 0 || node.right() == binWidth) score += node.height;
    if (node.y == 0 || node.bottom() == binHeight) score += node.width;
    for (const Rect& used : usedRectangles) {
        if (used.x == node.right() || used.right() == node.x) {
            score += commonIntervalLength(used.y, used.bottom(), node.y, node.bottom());
        }
        if (used.y == node.bottom() || used.bottom() == node.y) {
            score += commonIntervalLength(used.x, used.right(), node.x, node.right());
        }
    }
    return score;
}

double MaxRectsBinPack::commonIntervalLength(double start1, double end1, double start2,
                                             double end2) const {
    // 0 to 40 and 30 to 60 share 40 - 30 = 10; for intervals apart the difference is negative and
    // becomes 0.
    return std::max(0.0, std::min(end1, end2) - std::max(start1, start2));
}

// The free rectangle is taken by value because the appends below may reallocate the list it came
// from.
bool MaxRectsBinPack::splitFreeNode(Rect freeNode, const Rect& usedNode) {
    // Sharing only an edge is no overlap, so such a free rectangle stays whole.
    if (usedNode.x >= freeNode.right() || usedNode.right() <= freeNode.x ||
        usedNode.y >= freeNode.bottom() || usedNode.bottom() <= freeNode.y) {
        return false;
    }
    const auto [x, y, width, height] = freeNode;
    // Each part keeps the full width or height, so parts can overlap. Cutting 30 by 40 from the
    // corner of a 100 by 100 room leaves 100 by 60 below and 70 by 100 on the right; the other two
    // are empty.
    const Rect above{x, y, width, usedNode.y - y};
    const Rect below{x, usedNode.bottom(), width, freeNode.bottom() - usedNode.bottom()};
    const Rect left{x, y, usedNode.x - x, height};
    const Rect right{usedNode.right(), y, freeNode.right() - usedNode.right(), height};
    for (const Rect& part : {above, below, left, right}) {
        if (!part.isEmpty()) freeRectangles.push_back(part);
    }
    return true;
}

// Compares each pair once and drops a rectangle that lies within another, as it offers no extra
// place. Of two equal ones the earlier goes and the later stays.
void MaxRectsBinPack::pruneFreeList() {
    for (auto first = freeRectangles.begin(); first != freeRectangles.end();) {
        auto second = first + 1;
        while (second != freeRectangles.end() && !liesWithin(*first, *second)) {
            second = liesWithin(*second, *first) ? freeRectangles.erase(second) : second + 1;
        }
        // Stopping short of the end means that first lies within second, so first is the one to
        // erase.
        first = second == freeRectangles.end() ? first + 1 : freeRectangles.erase(first);
    }
}

}  // namespace zel
