#pragma once

#include <optional>
#include <vector>

#include "platform/base/BitmapData.h"
#include "platform/base/DisplayState.h"

namespace classic {

class DisplayObject;
class Stage;

// The stage as a transparent picture for the host to lay over the GPU scene. Only what has changed
// is drawn again, and while nothing shows there is no picture at all.
class Overlay {
public:
    // Brings the picture up to date, and returns the whole pixels that changed: mostly none.
    platform::Rect update(const Stage& stage, int width, int height);

    // Null while nothing shows.
    const platform::BitmapData* picture() const { return picture_ ? &*picture_ : nullptr; }
    // The picture is transparent outside these pixels.
    platform::Rect coveredArea() const;

private:
    // All that decides how one object looked.
    struct Mark {
        uint64_t revision;
        uint64_t contentRevision;
        platform::Matrix transform;
        double alpha;
        platform::BlendMode blendMode;
        platform::Rect area;

        bool operator==(const Mark&) const = default;
    };

    void collect(const DisplayObject& object, const Mark& outer);
    platform::Rect changedArea() const;

    std::optional<platform::BitmapData> picture_;
    std::vector<Mark> marks;
    std::vector<Mark> drawnMarks;
};

}  // namespace classic
