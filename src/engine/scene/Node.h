#pragma once

#include <glm/fwd.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Listener;
class Renderer;
using Mat4 = glm::mat4;

/// An element of the scene tree. It holds its children, actions and listeners.
class Node : public Ref {
public:
    using Children = std::vector<RefPtr<Node>>;
    static constexpr int kNoTag = -1;

    Node();
    virtual bool init() { return true; }

    // Placement. The anchor point (0 to 1 across the content) lies at the position, in the parent's space,
    // and the node turns and scales around it. Rotation is in degrees, clockwise.
    virtual void setPosition(Vec2 value) { position = value; }
    void setPositionX(float x) { setPosition({x, getPosition().y}); }
    void setPositionY(float y) { setPosition({getPosition().x, y}); }
    virtual Vec2 getPosition() const { return position; }
    virtual void setRotation(float degrees) { rotation = degrees; }
    virtual float getRotation() const { return rotation; }
    void setScale(float factor) { scale = {factor, factor}; }
    void setScaleX(float factor) { scale.x = factor; }
    void setScaleY(float factor) { scale.y = factor; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setAnchorPoint(Vec2 value) { anchorPoint = value; }
    Vec2 getAnchorPoint() const { return anchorPoint; }
    void setContentSize(Size value) { contentSize = value; }
    Size getContentSize() const { return contentSize; }
    Size getScaledSize() const { return {contentSize.width * scale.x, contentSize.height * scale.y}; }
    /// The scaled content in the parent's space, without regard to rotation.
    Rect getBox() const { return Rect::anchored(getPosition(), getScaledSize(), anchorPoint); }
    virtual Mat4 getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;

    // Looks. Hiding a node hides its children; colour and opacity are its own.
    void setVisible(bool value) { visible = value; }
    bool isVisible() const { return visible; }
    void setColor(Color3 value) { color = value; }
    Color3 getColor() const { return color; }
    void setOpacity(uint8_t value) { opacity = value; }
    uint8_t getOpacity() const { return opacity; }

    // The tree. Children are ordered by z-order, then by arrival; those below 0 lie behind the node.
    /// Takes the child from its present parent, if any, and lets its paused actions run again.
    void addChild(Node* child, int zOrder = 0);
    /// With `cleanup`, the actions and updates of the child and all below it end.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren();
    Node* getParent() const { return parent; }
    const Children& getChildren() const { return children; }
    /// The children of one class, as a copy that stays good while the tree changes.
    template <class Kind>
    std::vector<RefPtr<Kind>> getChildrenOfType() const {
        std::vector<RefPtr<Kind>> found;
        for (Node* child : children) {
            if (auto* wanted = dynamic_cast<Kind*>(child)) found.emplace_back(wanted);
        }
        return found;
    }
    /// The first child with this tag, or null. No child has `kNoTag`.
    Node* getChildByTag(int wanted) const;
    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }
    int getZOrder() const { return zOrder; }

    // The stage: a node is on it while it belongs to the running scene. Overrides call these first.
    virtual void onEnter();
    virtual void onExit();
    bool isOnStage() const { return onStage; }

    // The per-frame update. Lower priorities run first.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void setUpdatePaused(bool paused) { updatePaused = paused; }
    /// A node in a tree is updated only on stage; one that stands alone, always.
    virtual bool isAwake() const { return onStage || !parent; }

    // Actions. They run on stage only, ahead of all updates.
    void runAction(Action* action);
    void stopAllActions();
    void setActionsPaused(bool paused) { actionsPaused = paused; }
    bool hasActions() const { return !actions.empty(); }
    Action* getActionByTag(int wanted) const;

    // Input.
    void addListener(Listener* listener);
    void removeListener(Listener* listener);
    const std::vector<RefPtr<Listener>>& getListeners() const { return listeners; }

    // Drawing.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform);
    /// Queues the node's own picture. `transform` leads from its space to the window's.
    virtual void draw(Renderer& /*renderer*/, const Mat4& /*transform*/) {}

protected:
    ~Node() override;
    /// The transform that the node would have at this place and rotation.
    Mat4 getTransformAt(Vec2 place, float degrees) const;
    void reserveChildren(size_t count) { children.reserve(count); }

private:
    friend class Scheduler;
    void stepActions(float dt);
    void cleanUp();

    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 anchorPoint;
    Size contentSize;
    Color3 color;
    uint8_t opacity = 255;
    bool visible = true;
    bool onStage = false;
    bool updatePaused = false;
    bool actionsPaused = false;
    int tag = kNoTag;
    int zOrder = 0;
    Node* parent = nullptr;
    Children children;
    std::vector<RefPtr<Action>> actions;
    std::vector<RefPtr<Listener>> listeners;
};

}  // namespace engine
