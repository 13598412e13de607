#pragma once

#include <cmath>
#include <utility>
#include <vector>

namespace bake {

// A value that moves in straight lines over the life of a note and rests beyond its last point.
class Curve {
public:
    struct Point {
        double time;
        double value;
    };

    explicit Curve(double constant) : points{{0, constant}} {}
    // Needs at least one point, in rising order of time.
    explicit Curve(std::vector<Point> course) : points(std::move(course)) {}

    double at(double time) const {
        if (time <= points.front().time) return points.front().value;
        for (size_t i = 1; i < points.size(); ++i) {
            const Point& from = points[i - 1];
            const Point& to = points[i];
            if (time < to.time) {
                return std::lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
            }
        }
        return points.back().value;
    }

private:
    std::vector<Point> points;
};

}  // namespace bake
