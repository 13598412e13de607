#pragma once

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/Property.h"

namespace platform {

enum class BlendMode { normal, add, multiply, none };

std::string_view blendModeName(BlendMode mode);
// A name that is not known is the normal mode.
BlendMode blendModeFromName(std::string_view name);

// What an object of either display list has by itself: place, size, opacity and name.
// Its content is moved by minus the pivot, scaled, rotated, and then moved to (x, y).
class DisplayState : public PropertyOwner {
public:
    DisplayState() = default;
    DisplayState(const DisplayState&) = delete;
    DisplayState& operator=(const DisplayState&) = delete;

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    // Radians, clockwise.
    double rotation() const { return rotation_; }
    // Kept as it is set; drawn as opaque above 1 and not at all below 0.
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    BlendMode blendMode() const { return blendMode_; }

    void setX(double value) { move(x_, value); }
    void setY(double value) { move(y_, value); }
    void setPosition(double newX, double newY);
    void setScaleX(double value) { move(scaleX_, value); }
    void setScaleY(double value) { move(scaleY_, value); }
    void setScale(double value);
    void setPivotX(double value) { move(pivotX_, value); }
    void setPivotY(double value) { move(pivotY_, value); }
    void setRotation(double radians) { move(rotation_, radians); }
    void setAlpha(double value) { update(alpha_, value); }
    void setVisible(bool value) { update(visible_, value); }
    void setBlendMode(BlendMode value) { update(blendMode_, value); }

    // From the object's own coordinates to its parent's.
    const Matrix& matrix() const {
        if (matrixStale) rebuildMatrix();
        return matrix_;
    }
    // Also clears the pivot.
    void setMatrix(const Matrix& value);

    // The box around the content once `transform` is applied to the object's own coordinates.
    virtual Rect contentBounds(const Matrix& transform) const = 0;
    // In the parent's coordinates, so scale and rotation count.
    Rect bounds() const { return contentBounds(matrix()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    // The width and height that the object would have without its rotation.
    Point unrotatedSize() const;
    // Set the scale that gives the unrotated content that size; a text field resizes its box.
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    // "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "width" and "height".
    Property property(std::string_view propertyName) override;

    const std::string& name() const { return name_; }
    void setName(std::string_view value) { name_ = value; }

protected:
    // Called whenever something that shows has changed.
    virtual void changed() {}

    template <class T>
    void update(T& field, const T& value) {
        if (field == value) return;
        field = value;
        changed();
    }

private:
    void move(double& field, double value) {
        if (field == value) return;
        field = value;
        matrixStale = true;
        changed();
    }
    void rebuildMatrix() const;

    bool visible_ = true;
    mutable bool matrixStale = false;
    BlendMode blendMode_ = BlendMode::normal;
    double alpha_ = 1;
    mutable Matrix matrix_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double pivotX_ = 0;
    double pivotY_ = 0;
    double rotation_ = 0;
    double skew = 0;  // how much further the y axis is turned than the x axis; only from setMatrix
    std::string name_;
};

}  // namespace platform
