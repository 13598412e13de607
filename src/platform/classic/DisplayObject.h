#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/DisplayNode.h"
#include "platform/base/Event.h"

namespace classic {

class Canvas;
class Sprite;
class Stage;

// Anything on the classic display list, which is drawn by the CPU above the GPU scene.
class DisplayObject : public platform::DisplayNode<DisplayObject, Sprite> {
public:
    // Reads back exactly as it was set.
    double rotationDegrees() const;
    void setRotationDegrees(double value);

    // Visible, and not faded out altogether.
    bool shows() const { return visible() && alpha() > 0; }
    // Whether the object and all its ancestors are visible.
    bool visibleInTree() const;

    // Null while the object is not on the stage.
    Stage* stage() const;

    // The pointer, in the object's own coordinates.
    double mouseX() const { return mousePosition().x; }
    double mouseY() const { return mousePosition().y; }

    // Tests a stage position against the object's box or, with `shapeFlag`, against what it draws.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    // While set, scaling stretches the object's own vector drawing only inside the grid's columns
    // and rows, so that its corners keep their size.
    const std::optional<platform::Rect>& scale9Grid() const { return scale9Grid_; }
    void setScale9Grid(const std::optional<platform::Rect>& value) { update(scale9Grid_, value); }

    // Every object has the same frames, on the stage or off it.
    static platform::Event<>& onEnterFrame();

    // Whether what the object draws covers a point of its own coordinates.
    virtual bool covers(platform::Point local) const;
    // Draws the object's own content, without its children.
    virtual void paint(Canvas& canvas, const platform::Matrix& transform) const = 0;
    // The box around what `paint` draws, in the object's own coordinates.
    virtual platform::Rect paintedArea() const = 0;
    // Grows whenever the object changes; no two objects share a value.
    uint64_t revision() const { return revision_; }
    // Grows when something that the object shows but does not own is edited.
    virtual uint64_t contentRevision() const { return 0; }
    platform::Rect contentBounds(const platform::Matrix& transform) const override;

    // The kind of object, or the library symbol that it is an instance of.
    std::string className;

    // The object, or one inside it, was added to a container.
    platform::Event<DisplayObject&> onAdded;
    platform::Event<> onAddedToStage;
    platform::Event<> onRemovedFromStage;

protected:
    void changed() override { revision_ = nextRevision(); }

private:
    static uint64_t nextRevision();
    void parentChanged() override;
    void announceAdded(DisplayObject& added);
    void announceStage();
    platform::Point mousePosition() const;

    double degrees = 0;
    bool announcedOnStage = false;
    std::optional<platform::Rect> scale9Grid_;
    uint64_t revision_ = nextRevision();
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace classic
