/*
 * Draws a tree of display objects through one cairo context that writes straight into the target's
 * pixels, so the target's pixels must stay in place as long as the canvas draws. drawTree lets an
 * object paint itself and passes its visible children to drawChild, which comes back to drawTree,
 * by way of an intermediate picture if opacity or blending needs one. The drawing methods start
 * with `begin`, which sets the matrix and the source anew. Clip saves the context's state and
 * restores it when it goes out of scope.
 */
#include "platform/classic/Canvas.h"

#include <algorithm>

#include <cairo.h>

#include "platform/classic/Sprite.h"

namespace classic {

using platform::BitmapData;
using platform::BlendMode;
using platform::Matrix;
using platform::Rect;

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Shares the pixels: both sides keep premultiplied ARGB.
Surface surfaceOf(const BitmapData& picture) {
    // Cairo wants a writable pointer even for a picture that is only read. The surface doesn't own
    // the pixels, so they must outlive its use.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture.pixels().data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width(),
                                                picture.height(), picture.width() * 4),
            &cairo_surface_destroy};
}

// Gives one colour channel from 0 to 1: shift 8 of 0xFF8000 is 0x80, or 128 / 255.
double channel(uint32_t rgb, int shift) {
    return (rgb >> shift & 0xFF) / 255.0;
}

bool isUpright(const Matrix& transform) {
    return transform.b == 0 && transform.c == 0;
}

// A transform without an inverse would put the context out of order for good.
bool setTransform(cairo_t* context, const Matrix& m) {
    // isnormal turns down a determinant that is zero, subnormal, infinite or not-a-number.
    if (!std::isnormal(m.a * m.d - m.b * m.c) || !std::isfinite(m.tx + m.ty)) return false;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(context, &matrix);
    return true;
}

// Only adds the rectangle to the path; the caller fills it or clips to it. Upright edges are left
// hard, so rectangles that share an edge show no seam, while slanted ones are smoothed.
void traceRect(cairo_t* context, const Rect& area, const Matrix& transform) {
    cairo_set_antialias(context,
                        isUpright(transform) ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GOOD);
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
}

void setSource(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, channel(color.rgb, 16), channel(color.rgb, 8),
                          channel(color.rgb, 0), color.alpha);
}

void setSource(cairo_t* context, std::monostate) {
    setSource(context, Color{0, 0});
}

void setSource(cairo_t* context, const LinearGradient& gradient) {
    // The context takes its own reference to the pattern, so this one can be let go on return.
    const Pattern pattern(
        cairo_pattern_create_linear(gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y),
        &cairo_pattern_destroy);
    for (const GradientStop& stop : gradient.stops) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), stop.position, channel(stop.rgb, 16),
                                          channel(stop.rgb, 8), channel(stop.rgb, 0), stop.alpha);
    }
    cairo_set_source(context, pattern.get());
}

void setSource(cairo_t* context, const BitmapData& picture, cairo_extend_t extend,
               cairo_filter_t filter) {
    // The source keeps the surface alive after this temporary handle is gone, but not the pixels
    // behind it.
    cairo_set_source_surface(context, surfaceOf(picture).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(context), extend);
    cairo_pattern_set_filter(cairo_get_source(context), filter);
}

void setSource(cairo_t* context, const platform::BitmapDataPtr& tile) {
    // A missing or empty tile paints as fully transparent, like a figure without a fill.
    if (!tile || tile->pixels().empty()) return setSource(context, std::monostate());
    setSource(context, *tile, CAIRO_EXTEND_REPEAT, CAIRO_FILTER_NEAREST);
}

cairo_operator_t operatorOf(BlendMode mode) {
    if (mode == BlendMode::add) return CAIRO_OPERATOR_ADD;
    return mode == BlendMode::multiply ? CAIRO_OPERATOR_MULTIPLY : CAIRO_OPERATOR_OVER;
}

}  // namespace

Canvas::Clip::Clip(Canvas& canvas, const Rect& area, const Matrix& transform)
    : context(canvas.context.get()) {
    cairo_save(context);
    // If the transform is refused, the path stays empty, and clipping to an empty path hides all
    // drawing until the Clip ends.
    if (setTransform(context, transform)) traceRect(context, area, transform);
    cairo_clip(context);
}

Canvas::Clip::~Clip() {
    cairo_restore(context);
}

Canvas::Canvas(BitmapData& target, Quality drawQuality, bool smoothEveryPicture)
    : context(cairo_create(surfaceOf(target).get()), &cairo_destroy),
      quality(drawQuality),
      smoothAll(smoothEveryPicture) {
    target.editPixels();
    // With the even-odd rule, an outline inside another outline of the same figure cuts a hole.
    cairo_set_fill_rule(context.get(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
}

// The object paints first and its children follow in order, so later children cover earlier ones.
// Whether `object` itself shows, and its opacity and blend mode, are not looked at here; drawChild
// and the loop see to that for children.
void Canvas::drawTree(const DisplayObject& object, const Matrix& transform) {
    object.paint(*this, transform);
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite) return;
    for (const DisplayObjectPtr& child : sprite->children()) {
        if (child->shows()) drawChild(*child, child->matrix().then(transform));
    }
}

void Canvas::drawChild(const DisplayObject& child, const Matrix& transform) {
    const cairo_operator_t blend = operatorOf(child.blendMode());
    // An opaque child in normal blending is drawn directly. Any other is drawn whole into a group
    // first, so that at half opacity its overlapping parts don't show through one another.
    if (child.alpha() >= 1 && blend == CAIRO_OPERATOR_OVER) return drawTree(child, transform);

    // The clip keeps the intermediate picture small.
    const Clip clip(*this, pixelsAround(child.contentBounds(transform)));
    cairo_push_group(context.get());
    drawTree(child, transform);
    cairo_pop_group_to_source(context.get());
    // Set only after the pop, which brings back the state from before the push. The Clip's restore
    // then undoes the operator, so the next sibling starts with the old one.
    cairo_set_operator(context.get(), blend);
    // An alpha above 1 gets here only with a blend mode other than normal.
    cairo_paint_with_alpha(context.get(), std::min(child.alpha(), 1.0));
}

void Canvas::drawPicture(const BitmapData& picture, const Matrix& transform, bool smoothing) {
    cairo_t* target = begin(transform);
    if (!target || picture.pixels().empty()) return;
    const cairo_filter_t smooth =
        quality >= Quality::high ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
    // Padding repeats the border pixels outward, so smoothing doesn't blend the picture's edges
    // with transparency.
    setSource(target, picture, CAIRO_EXTEND_PAD,
              smoothing || smoothAll ? smooth : CAIRO_FILTER_NEAREST);
    traceRect(target, picture.rect(), transform);
    cairo_fill(target);
}

void Canvas::drawFigure(const Figure& figure, const Matrix& transform) {
    cairo_t* target = begin(transform);
    if (!target) return;
    cairo_set_antialias(target,
                        quality >= Quality::high ? CAIRO_ANTIALIAS_BEST : CAIRO_ANTIALIAS_FAST);
    for (const Figure::Outline& outline : figure.outlines) {
        // Starts each outline without a current point, so its first cairo_line_to only moves there
        // and no line joins it to the outline before.
        cairo_new_sub_path(target);
        for (const platform::Point& point : outline) cairo_line_to(target, point.x, point.y);
    }
    std::visit([target](const auto& fill) { setSource(target, fill); }, figure.fill);
    // Keeps the path for the line, which is stroked over the fill.
    cairo_fill_preserve(target);

    if (const auto& line = figure.line) {
        // How long one unit along x becomes on the target. It can divide below, since `begin` has
        // refused a transform whose determinant is zero.
        const double scale = std::hypot(transform.a, transform.b);
        // The line width is given before the transform, so whole pixels are divided by the scale
        // again. Thickness 1 at scale 1.5 rounds from 1.5 to 2 pixels, and the width set is 2 /
        // 1.5.
        const double wholePixels = std::max(1.0, platform::roundHalfUp(line->thickness * scale));
        cairo_set_line_width(target, line->pixelHinting ? wholePixels / scale : line->thickness);
        setSource(target, line->color);
        cairo_stroke(target);
    }
    // Cairo keeps the path between calls, and without a stroke it is still there; left alone, it
    // would join the next shape.
    cairo_new_path(target);
}

void Canvas::fillRect(const Rect& area, uint32_t rgb, const Matrix& transform) {
    cairo_t* target = begin(transform, {rgb});
    if (!target) return;
    traceRect(target, area, transform);
    cairo_fill(target);
}

// Gives null when the transform is refused, and the callers then draw nothing.
cairo_t* Canvas::begin(const Matrix& transform, Color color) {
    if (!setTransform(context.get(), transform)) return nullptr;
    setSource(context.get(), color);
    return context.get();
}

// Rounds outward and adds a pixel on each side, which leaves room for smoothed edges. From 2.3 to
// 6.3 becomes 1 to 8.
Rect pixelsAround(const Rect& area) {
    const double left = std::floor(area.x) - 1;
    const double top = std::floor(area.y) - 1;
    return {left, top, std::ceil(area.right()) + 1 - left, std::ceil(area.bottom()) + 1 - top};
}

// Moves the offset alone, so 10.5 becomes 11 and the scale stays. A rotated or skewed transform
// comes back as it was.
Matrix snappedToPixels(Matrix transform) {
    if (!isUpright(transform)) return transform;
    transform.tx = platform::roundHalfUp(transform.tx);
    transform.ty = platform::roundHalfUp(transform.ty);
    return transform;
}

}  // namespace classic
