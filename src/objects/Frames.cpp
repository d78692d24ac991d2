/*
 * Looks up sprite frames by name, and compares or steers what a sprite shows. A frame test goes by
 * the texture and the rectangle, not the name. The animation helpers find their `MyAnimate`
 * through the action's tag, so a missing sprite or action ends in null, -1 or no effect.
 */
#include "app/GameManagerBase.h"
#include "objects/GameObject.h"
#include "objects/MyAnimate.h"

using namespace engine;

namespace {

Rect FrameRect(std::string_view frameName) {
    const SpriteFrame* frame = spriteFrames().require(frameName);
    return frame ? frame->rect : Rect();
}

/// Goes by way of the hub's name map, while that is switched on.
SpriteFrame* FindFrame(const std::string& group, const std::string& name) {
    if (!Hub().mapSpriteFramesEnabled) return spriteFrames().find(name);
    if (SpriteFrame* mapped = Hub().GetSpriteFrameMappedByName(group, name)) return mapped;
    SpriteFrame* frame = spriteFrames().find(name);
    // A name that was not found is not stored, so it is looked up again next time.
    if (frame) Hub().MapSpriteFrameByName(group, name, frame);
    return frame;
}

}  // namespace

float GameObject::GetSpriteFrameWidth(std::string_view frameName) {
    return FrameRect(frameName).width;
}

float GameObject::GetSpriteFrameHeight(std::string_view frameName) {
    return FrameRect(frameName).height;
}

bool GameObject::IsFrameDisplayed(const std::string& frameName, const Sprite* sprite) const {
    return sprite && IsFrameDisplayed(FindFrame(className, frameName), sprite);
}

bool GameObject::IsFrameDisplayed(const SpriteFrame* frame, const Sprite* sprite) {
    // Two names for the same region of one texture both count as displayed.
    return frame && sprite && sprite->getTexture() == frame->texture &&
           sprite->getTextureRect() == frame->rect;
}

MyAnimate* GameObject::GetSpriteMyAnimate(const Sprite* sprite, int actionTag) {
    Action* action = sprite ? sprite->getActionByTag(actionTag) : nullptr;
    // One `RepeatForever` is unwrapped; a `MyAnimate` inside another kind of action gives null.
    if (const auto* repeat = dynamic_cast<RepeatForever*>(action)) action = repeat->getInnerAction();
    return dynamic_cast<MyAnimate*>(action);
}

void GameObject::SetSpriteAnimCurrentFrame(const Sprite* sprite, int actionTag, int frame, float elapsed) {
    if (MyAnimate* animate = GetSpriteMyAnimate(sprite, actionTag)) animate->SetCurrentFrame(frame, elapsed);
}

int GameObject::GetSpriteAnimCurrentFrame(const Sprite* sprite, int actionTag) {
    const MyAnimate* animate = GetSpriteMyAnimate(sprite, actionTag);
    return animate ? animate->GetCurrentFrame() : -1;
}
