#include "zel/displays/BitmapUtil.h"

#include <array>

#include "platform/base/Log.h"
#include "platform/classic/Shape.h"
#include "platform/classic/TextField.h"
#include "zel/displays/DisplayUtil.h"

namespace zel {

using classic::Bitmap;
using classic::BitmapPtr;
using platform::BitmapData;
using platform::BitmapDataPtr;
using platform::Matrix;
using platform::toInt;

namespace {

BitmapDataPtr blankPicture(double width, double height, bool transparent = true) {
    return std::make_shared<BitmapData>(toInt(width), toInt(height), transparent, 0);
}

BitmapDataPtr resampled(const BitmapData& source, double width, double height, bool smoothing,
                        classic::Quality quality, bool transparent = true) {
    BitmapDataPtr result = blankPicture(width, height, transparent);
    classic::draw(*result, source,
                  Matrix::scaling(width / source.width(), height / source.height()), smoothing,
                  quality);
    return result;
}

BitmapDataPtr mirrored(const BitmapData& source, const Matrix& mirror) {
    BitmapDataPtr result = blankPicture(source.width(), source.height());
    classic::draw(*result, source, mirror, true);
    return result;
}

BitmapPtr switchTo(BitmapPtr bitmap, classic::DisplayObject& object, int bufferX, int bufferY) {
    bitmap->setPosition(object.x() - bufferX, object.y() - bufferY);
    DisplayUtil::dobjSwitch(object, bitmap);
    return bitmap;
}

}  // namespace

BitmapDataPtr BitmapUtil::createBitmapDataFromDisplayObject(const Object& object, int bufferX,
                                                            int bufferY) {
    BitmapDataPtr picture =
        blankPicture(object.width() + 2.0 * bufferX, object.height() + 2.0 * bufferY);
    classic::draw(*picture, object, Matrix::translation(bufferX, bufferY));
    return picture;
}

BitmapPtr BitmapUtil::createBitmapFromDisplayObject(const Object& object, int bufferX,
                                                    int bufferY) {
    return std::make_shared<Bitmap>(createBitmapDataFromDisplayObject(object, bufferX, bufferY));
}

BitmapPtr BitmapUtil::switchToBitmapFromDisplayObject(Object& object, int bufferX, int bufferY) {
    return switchTo(createBitmapFromDisplayObject(object, bufferX, bufferY), object, bufferX,
                    bufferY);
}

BitmapPtr BitmapUtil::switchToEmptyBitmapFromDisplayObject(Object& object, int bufferX,
                                                           int bufferY) {
    return switchTo(std::make_shared<Bitmap>(), object, bufferX, bufferY);
}

void BitmapUtil::dobjContainerSwitchAllChildTextfieldsWithBitmaps(classic::Sprite& container,
                                                                  int bufferX, int bufferY) {
    for (int index = container.numChildren() - 1; index >= 0; --index) {
        if (auto* field = dynamic_cast<classic::TextField*>(container.getChildAt(index).get())) {
            switchToBitmapFromDisplayObject(*field, bufferX, bufferY);
        }
    }
}

void BitmapUtil::dobjContainerDisposeAllBitmapDatas(classic::Sprite& container, bool log) {
    for (int index = container.numChildren() - 1; index >= 0; --index) {
        auto* bitmap = dynamic_cast<Bitmap*>(container.getChildAt(index).get());
        if (!bitmap || !bitmap->bitmapData()) continue;
        if (log) {
            platform::log("[BitmapUtil::dobjContainerDisposeAllBitmapDatas] ", index, ' ',
                          bitmap->name());
        }
        disposeAndSetBmpData(*bitmap, nullptr, bitmap->smoothing());
    }
}

BitmapDataPtr BitmapUtil::scaleBitmapDataWithQuality(const BitmapDataPtr& source, int width,
                                                     int height, bool smoothing, Quality quality,
                                                     bool disposeSource) {
    if (width == source->width() && height == source->height()) return source;
    BitmapDataPtr result = resampled(*source, width, height, smoothing, quality);
    if (disposeSource) source->dispose();
    return result;
}

BitmapDataPtr BitmapUtil::scaleBitmapData(BitmapData& source, double newWidth, double newHeight,
                                          bool smoothing, bool disposeOld, Quality quality) {
    BitmapDataPtr result =
        resampled(source, newWidth, newHeight, smoothing, quality, source.transparent());
    if (disposeOld) source.dispose();
    return result;
}

BitmapDataPtr BitmapUtil::scaleBitmapDataWithAntiAliasing(BitmapData& source, int width, int height,
                                                          double quality, bool disposeSource) {
    const BitmapDataPtr supersampled =
        resampled(source, width * quality, height * quality, true, Quality::best);
    if (disposeSource) source.dispose();
    return scaleBitmapDataWithQuality(supersampled, width, height, true, Quality::best);
}

std::vector<std::vector<BitmapDataPtr>> BitmapUtil::sliceBmpDataIntoSquares(
    const BitmapData& source, unsigned size) {
    const double side = size;
    std::vector<std::vector<BitmapDataPtr>> rows;
    for (double y = 0; y < source.height(); y += side) {
        std::vector<BitmapDataPtr>& row = rows.emplace_back();
        for (double x = 0; x < source.width(); x += side) {
            row.emplace_back(blankPicture(side, side))->copyPixels(source, {x, y, side, side}, {});
        }
    }
    return rows;
}

BitmapDataPtr BitmapUtil::flipBitmapDataX(const BitmapData& source) {
    return mirrored(source, {.a = -1, .tx = source.rect().width});
}

BitmapDataPtr BitmapUtil::flipBitmapDataY(const BitmapData& source) {
    return mirrored(source, {.d = -1, .ty = source.rect().height});
}

void BitmapUtil::disposeAndSetBmpData(Bitmap& bitmap, const BitmapDataPtr& picture,
                                      bool smoothing) {
    if (bitmap.bitmapData() && bitmap.bitmapData() != picture) bitmap.bitmapData()->dispose();
    bitmap.setBitmapData(picture);
    bitmap.setSmoothing(smoothing);
}

BitmapPtr BitmapUtil::extractBitmap(const classic::Sprite& container) {
    if (container.children().empty()) return nullptr;
    return std::dynamic_pointer_cast<Bitmap>(container.getChildAt(0));
}

BitmapDataPtr BitmapUtil::extractBitmapData(const Object& object) {
    const auto* container = dynamic_cast<const classic::Sprite*>(&object);
    const auto* bitmap =
        container ? extractBitmap(*container).get() : dynamic_cast<const Bitmap*>(&object);
    if (!bitmap)
        throw std::invalid_argument(platform::concat('"', object.name(), "\" holds no bitmap"));
    return bitmap->bitmapData();
}

BitmapPtr BitmapUtil::createBitmap(BitmapDataPtr picture, double x, double y, double w, double h,
                                   PixelSnapping pixelSnapping, bool smoothing) {
    auto bitmap = std::make_shared<Bitmap>(std::move(picture), pixelSnapping, smoothing);
    bitmap->setPosition(x, y);
    if (!std::isnan(w)) bitmap->setWidth(w);
    if (!std::isnan(h)) bitmap->setHeight(h);
    return bitmap;
}

classic::SpritePtr BitmapUtil::createSpriteWithBitmap(BitmapDataPtr picture, double x, double y,
                                                      double w, double h,
                                                      PixelSnapping pixelSnapping, bool smoothing) {
    auto sprite = std::make_shared<classic::Sprite>();
    sprite->addChild(createBitmap(std::move(picture), x, y, w, h, pixelSnapping, smoothing));
    return sprite;
}

BitmapDataPtr BitmapUtil::createCircleBitmapData(double r, Quality quality, uint32_t fillColor,
                                                 double fillAlpha, double lineThickness,
                                                 uint32_t lineColor, double lineAlpha, int extra) {
    classic::Shape circle;
    if (lineAlpha != 0 && lineThickness != 0) {
        circle.graphics.lineStyle(lineThickness, lineColor, lineAlpha, true);
    }
    if (fillAlpha != 0) circle.graphics.beginFill(fillColor, fillAlpha);
    circle.graphics.drawCircle(r, r, r);

    const double side = std::ceil((r + lineThickness) * 2) + 2.0 * extra;
    const double margin = lineThickness + extra;
    BitmapDataPtr picture = blankPicture(side, side);
    classic::draw(*picture, circle, Matrix::translation(margin, margin), true, quality);
    return picture;
}

void BitmapUtil::drawNineSlices(classic::Graphics& graphics, const BitmapDataPtr& picture,
                                const platform::Rect& grid) {
    const std::array xs{0.0, grid.x, grid.right(), picture->rect().width};
    const std::array ys{0.0, grid.y, grid.bottom(), picture->rect().height};
    graphics.clear();
    for (size_t column = 0; column < 3; ++column) {
        for (size_t row = 0; row < 3; ++row) {
            graphics.beginBitmapFill(picture)
                .drawRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row])
                .endFill();
        }
    }
}

}  // namespace zel
