#pragma once

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

class b2Body;
class CollisionBox;
class MyAnimate;

/// As the priority of a `Setup`: do not schedule the per-frame update.
inline constexpr int kNoUpdatePriority = INT_MIN + 1;

enum CollisionShapeType { ShapeNone, ShapeCircle, ShapeRect, ShapePolygon };

/// The base of everything in play. An object is made once and then used many times: `Setup` puts it in
/// play, it asks the hub to take it out with `MoveToTrash`, and its pool calls `Cleanup`.
/// The object itself never enters the scene; its base sprite does, placed from the logical position.
class GameObject : public engine::Node {
public:
    static constexpr int kShapeSlots = 3;
    using Polygon = std::vector<engine::Vec2>;

    // ---- Life cycle (GameObject.cpp). Overrides call the base's operations too.

    /// Resets the state and the rotation, and schedules the update. The subclass adds its sprite to `parent`.
    virtual void Setup(engine::Node* parent, int priority);
    /// Runs `Tick` unless the game is paused, and trashes the object when it has ended.
    void update(float dt) override;
    /// One step of the object's own behaviour; false ends the object. The base only spins it.
    virtual bool Tick(float dt);
    /// False for an object that neither ticks nor heeds `markedDead`.
    virtual bool DoTick() const { return true; }
    /// Pauses or resumes the base sprite's actions.
    virtual void OnGamePaused(bool paused);
    /// Hands the object to the hub, once between two set-ups.
    virtual void MoveToTrash();
    /// Takes the object out of play. It keeps its sprite for the next `Setup`.
    virtual void Cleanup();
    /// Gives the sprite up for good.
    virtual void Destroy();

    virtual engine::Sprite* GetBaseSprite() const { return baseSprite; }
    bool IsA(const std::string& name) const { return name == className; }
    /// The game scene's child with this tag, or null.
    static engine::Node* GetGameLayer(int layerTag);

    int typeId = -1;
    int subTypeId = -1;
    int uniqueId = -1;  ///< Given at the first `Setup`, and kept.
    std::string className = "GameObject";
    engine::RefPtr<engine::Sprite> baseSprite;
    engine::Node* parentNode = nullptr;  ///< Set while the object is in play.
    bool inTrash = true;
    bool markedDead = false;  ///< Set it to end the object at its next update. It collides no more.
    bool trashWhenLeftOfScreen = true;
    float leftExitMargin = 0;  ///< How much further left than wholly off screen that takes.
    float lastDeltaTime = 0;
    float timeAlive = 0;  ///< Seconds of play since `Setup`.
    engine::Vec2 speed;   ///< For the subclass's own use.

    // ---- Placement (GameObject.cpp). With `truncate`, the sprite goes to whole units; the logical
    // position stays exact. Rotation is in degrees, clockwise.

    virtual void SetPosition(engine::Vec2 point, bool truncate) { SetPosition(point.x, point.y, truncate); }
    virtual void SetPosition(float x, float y, bool truncate);
    virtual void SetPositionX(float x, bool truncate);
    virtual void SetPositionY(float y, bool truncate);
    virtual engine::Vec2 GetPosition() const { return position; }
    virtual float GetPositionX() const { return position.x; }
    virtual float GetPositionY() const { return position.y; }
    /// The position before its last change.
    virtual engine::Vec2 GetOldPosition() const { return oldPosition; }
    virtual float GetOldPositionX() const { return oldPosition.x; }
    virtual float GetOldPositionY() const { return oldPosition.y; }
    /// The sprite's offset from the logical position.
    virtual void SetSpriteRelativePosition(engine::Vec2 offset);
    virtual void SetSpriteRelativePositionX(float offset);
    virtual void SetSpriteRelativePositionY(float offset);
    virtual void SetRotation(float degrees);
    virtual float GetRotation() const { return rotation; }
    virtual void SetRotationSpeed(float degreesPerSecond) { rotationSpeed = degreesPerSecond; }
    virtual float GetRotationSpeed() const { return rotationSpeed; }

    virtual void OnPositionUpdated() { polygonDirty.fill(true); }
    virtual void OnRotationUpdated() { polygonDirty.fill(true); }
    virtual void OnSpriteRelativePositionUpdated() {}

    // Sizes of the scaled base sprite; 0 without one.
    virtual float GetSizeX() const { return GetSpriteBox().width; }
    virtual float GetSizeY() const { return GetSpriteBox().height; }
    /// Half the diagonal.
    virtual float GetOuterRadius() const { return GetSpriteOuterRadius(baseSprite); }
    /// Half the longer side.
    virtual float GetInnerRadius() const { return GetSpriteInnerRadius(baseSprite); }
    static float GetSpriteOuterRadius(const engine::Sprite* sprite);
    static float GetSpriteInnerRadius(const engine::Sprite* sprite);
    /// The middle and the bottom edge of the sprite's box around the logical position.
    virtual engine::Vec2 GetSpriteCenteredPosition() const;
    virtual float GetFootPositionY() const { return GetSpriteBox().y; }

    // ---- Collisions (Collisions.cpp). Slots are used from 0 without gaps. Shapes are placed from the
    // sprite's middle, and neither turn nor scale with it.

    void SetupCollisionShapeCircle(float radius, int slot);
    void SetupCollisionShapeRect(float width, float height, int slot);
    void SetCollisionShapeCenterDelta(float dx, float dy, int slot) { centreDelta[slot] = {dx, dy}; }

    virtual int GetCollisionShapesCount() const;
    virtual CollisionShapeType GetCollisionShapeType(int slot) const { return shapeType[slot]; }
    virtual engine::Vec2 GetCollisionCenter(int slot) const {
        return GetSpriteCenteredPosition() + centreDelta[slot];
    }
    /// For another shape than a circle, the mean of its width and height.
    virtual float GetCollisionRadius(int slot) const;
    virtual float GetCollisionWidth(int slot) const;
    virtual float GetCollisionHeight(int slot) const;
    /// The shape's bounding box.
    virtual engine::Rect GetCollisionRect(int slot) const;
    /// `localPolygon` at the object's place.
    virtual const Polygon& GetCollisionPolygon(int slot) const;
    virtual engine::Vec2 GetPolygonSpriteCenteredPosition() const { return GetSpriteCenteredPosition(); }
    virtual engine::Vec2 GetPolygonCollisionCenterDelta(int slot) const { return centreDelta[slot]; }

    /// Shapes of one kind collide when they touch, and of two kinds when they overlap.
    /// A polygon collides with circles only.
    virtual bool IsCollidingWith(const GameObject* other) const;
    virtual bool IsCollidingWith(const engine::Rect& rect) const;
    /// The test of one slot alone, whatever the object's state.
    bool IsShapeCollidingWith(int slot, const engine::Rect& rect) const;
    virtual bool IgnoreCollision(const GameObject* /*other*/) const { return ignoreCollisions; }

    /// Whether the position lies in the window, or did at an earlier call since `Setup`.
    bool IsInScreen();
    /// With `whole`, whether all shapes lie wholly in the window. Without, whether one of them has an edge
    /// within the window's range on that axis.
    bool IsCollisionAreaInScreen(bool whole) const;

    std::array<CollisionShapeType, kShapeSlots> shapeType{};
    std::array<engine::Vec2, kShapeSlots> centreDelta{};
    std::array<float, kShapeSlots> shapeRadius{};
    std::array<float, kShapeSlots> shapeWidth{};
    std::array<float, kShapeSlots> shapeHeight{};
    std::array<Polygon, kShapeSlots> localPolygon;  ///< Corners in order, from the shape's centre.
    bool ignoreCollisions = false;
    bool showCollisionBox = false;  ///< `Setup` attaches a debug overlay.
    CollisionBox* collisionBox = nullptr;

    // ---- Physics (physics/Bodies.cpp). An object whose base sprite is a physics sprite follows its body.

    /// A sprite with a body, for the caller to make the base sprite. Null when the picture is missing.
    virtual engine::PhysicsSprite* CreatePhysicsSpriteWithFileName(const char* file);
    virtual engine::PhysicsSprite* CreatePhysicsSpriteWithFrameName(const char* frameName);
    /// Gives the sprite a dynamic body with the cached shapes of `name`, up to its first dot. The body's
    /// user data is this object, and it stays in the hub's world. Without a world nothing happens.
    void SetupPhysicsSprite(engine::PhysicsSprite* sprite, const char* name);
    virtual engine::PhysicsSprite* GetBaseSpriteAsPhysicsSprite() const {
        return baseSprite ? baseSprite->asPhysicsSprite() : nullptr;
    }
    virtual b2Body* GetB2Body() const;
    /// These test the fixtures, as far as they lie within the outer radius of their sprite.
    virtual bool IsPointInPhysicsSprite(engine::Vec2 point) const;
    virtual bool IsPhysicsSpriteOverlap(const GameObject* other) const;
    virtual bool IsPhysicsSpriteOverlap(const engine::PhysicsSprite* a, const engine::PhysicsSprite* b) const;

    // ---- Sprite frames and animations (Frames.cpp)

    /// In pixels; 0 for an unknown name.
    static float GetSpriteFrameWidth(std::string_view frameName);
    static float GetSpriteFrameHeight(std::string_view frameName);
    bool IsFrameDisplayed(const std::string& frameName) const {
        return IsFrameDisplayed(frameName, baseSprite);
    }
    bool IsFrameDisplayed(const std::string& frameName, const engine::Sprite* sprite) const;
    bool IsFrameDisplayed(const engine::SpriteFrame* frame) const {
        return IsFrameDisplayed(frame, baseSprite);
    }
    static bool IsFrameDisplayed(const engine::SpriteFrame* frame, const engine::Sprite* sprite);
    /// The `MyAnimate` that the sprite's action with this tag is, or repeats. Null when there is none.
    static MyAnimate* GetSpriteMyAnimate(const engine::Sprite* sprite, int actionTag);
    static void SetSpriteAnimCurrentFrame(const engine::Sprite* sprite, int actionTag, int frame,
                                          float elapsed);
    /// -1 without such an action.
    static int GetSpriteAnimCurrentFrame(const engine::Sprite* sprite, int actionTag);

protected:
    engine::Vec2 position;
    engine::Vec2 oldPosition;
    engine::Vec2 spriteRelativePosition;
    float rotation = 0;
    float rotationSpeed = 0;

private:
    engine::Rect GetSpriteBox() const;
    void PlaceSpriteX(bool truncate);
    void PlaceSpriteY(bool truncate);
    void FollowBody(const engine::PhysicsSprite& sprite);
    bool IsLeftOfScreen() const;
    bool DoShapesCollide(int slot, const GameObject& other, int otherSlot) const;

    bool wasInScreen = false;
    mutable std::array<Polygon, kShapeSlots> worldPolygon;
    mutable std::array<bool, kShapeSlots> polygonDirty{};
};
