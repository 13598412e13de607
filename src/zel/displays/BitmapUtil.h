#pragma once

#include <vector>

#include "platform/classic/Bitmap.h"
#include "platform/classic/Draw.h"
#include "platform/classic/Sprite.h"

namespace zel {

// Making, resampling, testing and editing the pictures of the classic display list. A size is cut
// to whole pixels; one below a pixel throws.
class BitmapUtil {
    using BitmapData = platform::BitmapData;
    using BitmapDataPtr = platform::BitmapDataPtr;
    using BitmapPtr = classic::BitmapPtr;
    using Object = classic::DisplayObject;
    using Quality = classic::Quality;
    using PixelSnapping = classic::PixelSnapping;

public:
    // Drawing objects into pictures, with a margin of the buffer's size on each side.
    static BitmapDataPtr createBitmapDataFromDisplayObject(const Object& object, int bufferX = 0,
                                                           int bufferY = 0);
    static BitmapPtr createBitmapFromDisplayObject(const Object& object, int bufferX = 0,
                                                   int bufferY = 0);
    static BitmapPtr switchToBitmapFromDisplayObject(Object& object, int bufferX = 0,
                                                     int bufferY = 0);
    static BitmapPtr switchToEmptyBitmapFromDisplayObject(Object& object, int bufferX = 0,
                                                          int bufferY = 0);
    static void dobjContainerSwitchAllChildTextfieldsWithBitmaps(classic::Sprite& container,
                                                                 int bufferX = 0, int bufferY = 0);
    static void dobjContainerDisposeAllBitmapDatas(classic::Sprite& container, bool log = false);

    // Returns the source itself, never disposed, when it has that size already.
    static BitmapDataPtr scaleBitmapDataWithQuality(const BitmapDataPtr& source, int width,
                                                    int height, bool smoothing, Quality quality,
                                                    bool disposeSource = false);
    static BitmapDataPtr scaleBitmapData(BitmapData& source, double newWidth, double newHeight,
                                         bool smoothing = true, bool disposeOld = false,
                                         Quality quality = Quality::best);
    // By way of a picture `quality` times as large.
    static BitmapDataPtr scaleBitmapDataWithAntiAliasing(BitmapData& source, int width, int height,
                                                         double quality = 1,
                                                         bool disposeSource = false);
    // Rows of tiles.
    static std::vector<std::vector<BitmapDataPtr>> sliceBmpDataIntoSquares(const BitmapData& source,
                                                                           unsigned size);
    static BitmapDataPtr flipBitmapDataX(const BitmapData& source);
    static BitmapDataPtr flipBitmapDataY(const BitmapData& source);

    // A copy one pixel smaller each way, which is resampled wherever it is shown at the source's
    // size and so moves smoothly. An enhancement above 0 sharpens it.
    static BitmapDataPtr prepareBmpDataForNoPixelSnapping(const BitmapData& source,
                                                          unsigned enhancement = 0);
    static void fixPixelSnapping(classic::Bitmap& bitmap, unsigned enhancement = 0);

    static bool checkBitmapHasTransparency(const BitmapData& picture);
    static bool checkBitmapHasSpecificColor(const BitmapData& picture, uint32_t color);
    static void replaceTransparencyWithColor(BitmapData& picture, uint32_t newColor);
    // Null for an opaque picture.
    static BitmapDataPtr extractAlpha(const BitmapData& picture);

    // The box of the pixels that are not 0. Its width and height are distances between the
    // outermost ones, so a single pixel gives 0; no pixel gives all zero. Throws for an opaque
    // picture.
    static platform::Rect findBitmapDataBoundary(const BitmapData& picture);
    // The bounds are inclusive.
    static platform::Rect findBitmapDataBoundaryAdv(const BitmapData& picture, int left, int top,
                                                    int right, int bottom);

    static void disposeAndSetBmpData(classic::Bitmap& bitmap, const BitmapDataPtr& picture,
                                     bool smoothing = true);
    // The first child, or null when that is no bitmap.
    static BitmapPtr extractBitmap(const classic::Sprite& container);
    // Of a bitmap, or of a container whose first child is one; throws for anything else.
    static BitmapDataPtr extractBitmapData(const Object& object);

    // A side that is not a number is the picture's own.
    static BitmapPtr createBitmap(BitmapDataPtr picture, double x = 0, double y = 0,
                                  double w = platform::NOT_A_NUMBER,
                                  double h = platform::NOT_A_NUMBER,
                                  PixelSnapping pixelSnapping = PixelSnapping::automatic,
                                  bool smoothing = true);
    static classic::SpritePtr createSpriteWithBitmap(
        BitmapDataPtr picture, double x = 0, double y = 0, double w = platform::NOT_A_NUMBER,
        double h = platform::NOT_A_NUMBER, PixelSnapping pixelSnapping = PixelSnapping::automatic,
        bool smoothing = true);
    static BitmapDataPtr createCircleBitmapData(double r, Quality quality, uint32_t fillColor,
                                                double fillAlpha = 1, double lineThickness = 0,
                                                uint32_t lineColor = 0, double lineAlpha = 0,
                                                int extra = 0);

    // Makes the picture the drawing of a sprite or a shape, with corners that do not scale.
    template <class Target>
    static void scale9GridWithBitmapData(Target& target, const BitmapDataPtr& picture,
                                         const platform::Rect& grid) {
        drawNineSlices(target.graphics, picture, grid);
        target.setScale9Grid(grid);
    }

private:
    static void drawNineSlices(classic::Graphics& graphics, const BitmapDataPtr& picture,
                               const platform::Rect& grid);
};

}  // namespace zel
