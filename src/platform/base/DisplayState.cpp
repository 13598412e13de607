/*
 * Keeps an object's position, scale, rotation and pivot in step with one cached matrix. Setters in
 * the header only mark the matrix stale, and matrix() calls rebuildMatrix when the value is next
 * needed. setMatrix goes the other way: it splits a matrix into those values and leaves the cache
 * fresh. The size setters measure the content through contentBounds and then change the scale.
 */
#include "platform/base/DisplayState.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Indexed by the value of BlendMode, in both directions, so the order must match the enumerators.
constexpr std::array<std::string_view, 4> BLEND_MODE_NAMES = {"normal", "add", "multiply", "none"};

}  // namespace

std::string_view blendModeName(BlendMode mode) {
    return BLEND_MODE_NAMES.at(static_cast<size_t>(mode));
}

BlendMode blendModeFromName(std::string_view name) {
    const auto found = std::ranges::find(BLEND_MODE_NAMES, name);
    if (found == BLEND_MODE_NAMES.end()) return BlendMode::normal;
    return static_cast<BlendMode>(found - BLEND_MODE_NAMES.begin());
}

void DisplayState::setPosition(double newX, double newY) {
    setX(newX);
    setY(newY);
}

void DisplayState::setScale(double value) {
    setScaleX(value);
    setScaleY(value);
}

void DisplayState::setMatrix(const Matrix& value) {
    // Without b and c the scales are read directly, which keeps their sign: a = -1 stays a scale
    // of -1, where hypot would give 1 and atan2 half a turn.
    const bool upright = value.b == 0 && value.c == 0;
    scaleX_ = upright ? value.a : std::hypot(value.a, value.b);
    scaleY_ = upright ? value.d : std::hypot(value.c, value.d);
    rotation_ = upright ? 0 : std::atan2(value.b, value.a);
    // Zero for a plain rotation: with b = 1, c = -1 and a = d = 0 both angles are a quarter turn.
    skew = upright ? 0 : std::atan2(-value.c, value.d) - rotation_;
    x_ = value.tx;
    y_ = value.ty;
    pivotX_ = pivotY_ = 0;
    // Stored as given, not rebuilt from the parts, so matrix() returns it without rounding until a
    // setter marks it stale.
    matrix_ = value;
    matrixStale = false;
    changed();
}

Point DisplayState::unrotatedSize() const {
    const Rect box = contentBounds(Matrix::scaling(scaleX_, scaleY_));
    return {box.width, box.height};
}

void DisplayState::setWidth(double value) {
    // Measured without scale, so the old scale has no influence: content 50 wide set to 100 gets
    // scale 2. Content without extent keeps its scale, as the division would fail.
    const double natural = contentBounds(Matrix()).width;
    if (natural != 0) setScaleX(value / natural);
}

void DisplayState::setHeight(double value) {
    const double natural = contentBounds(Matrix()).height;
    if (natural != 0) setScaleY(value / natural);
}

Property DisplayState::property(std::string_view propertyName) {
    using Self = DisplayState;
    if (propertyName == "alpha") return Property::of<&Self::alpha, &Self::setAlpha>(*this);
    if (propertyName == "x") return Property::of<&Self::x, &Self::setX>(*this);
    if (propertyName == "y") return Property::of<&Self::y, &Self::setY>(*this);
    if (propertyName == "scaleX") return Property::of<&Self::scaleX, &Self::setScaleX>(*this);
    if (propertyName == "scaleY") return Property::of<&Self::scaleY, &Self::setScaleY>(*this);
    if (propertyName == "visible") return Property::of<&Self::visible, &Self::setVisible>(*this);
    if (propertyName == "rotation") return Property::of<&Self::rotation, &Self::setRotation>(*this);
    if (propertyName == "width") return Property::of<&Self::width, &Self::setWidth>(*this);
    if (propertyName == "height") return Property::of<&Self::height, &Self::setHeight>(*this);
    return {};
}

void DisplayState::rebuildMatrix() const {
    Matrix m = Matrix::scaling(scaleX_, scaleY_);
    if (rotation_ != 0 || skew != 0) {
        m = {scaleX_ * std::cos(rotation_), scaleX_ * std::sin(rotation_),
             -scaleY_ * std::sin(rotation_ + skew), scaleY_ * std::cos(rotation_ + skew)};
    }
    // Places the pivot at (x, y): with scale 2, pivot 10 and x = 100, tx is 80, and 2 * 10 + 80
    // gives 100 again.
    m.tx = x_ - (m.a * pivotX_ + m.c * pivotY_);
    m.ty = y_ - (m.b * pivotX_ + m.d * pivotY_);
    matrix_ = m;
    matrixStale = false;
}

}  // namespace platform
