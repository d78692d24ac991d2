/*
 * Shows a label for a set time, which update counts up while it fades and moves the label, until
 * it hands the message back to the hub. Setup resets the timing, motion and opacity, so the
 * setters belong after it.
 */
#include "objects/TextMessage.h"

#include "app/GameManagerBase.h"

using namespace engine;

void TextMessage::Setup(const std::string& text, Vec2 at, float seconds, Node* parent, int zOrder) {
    Setup(text, GameManagerBase::GetFontNameForCurrentLanguage(), at, seconds, parent, zOrder);
}

void TextMessage::Setup(const std::string& text, const std::string& fontFile, Vec2 at, float seconds,
                        Node* parent, int zOrder) {
    duration = seconds;
    // With both times equal, update returns before the fade branch, so its division by a fade time
    // of 0 is not reached.
    fadeOutStart = seconds;
    elapsed = 0;
    baseOpacity = 1;
    SetMoveParams(0, {});
    label = Label::create(fontFile, text);
    label->setAlignment(TextAlignment::Center);
    label->setPosition(at);
    parent->addChild(label, zOrder);
    scheduleUpdate();
}

void TextMessage::update(float dt) {
    elapsed += dt;
    if (elapsed >= duration) return Hub().FreeTextMessage(this);
    if (elapsed >= fadeOutStart) {
        const float fadeTime = duration - fadeOutStart;
        // With a duration of 3, a fade from 2 and a base opacity of 0.8, the label has 0.4 at 2.5
        // seconds.
        label->setOpacity(toByte((fadeTime - (elapsed - fadeOutStart)) * baseOpacity / fadeTime));
    }
    if (floatSpeed > 0) label->setPosition(label->getPosition() + floatDirection * (floatSpeed * dt));
}

void TextMessage::Cleanup() {
    unscheduleUpdate();
    Destroy();
}

void TextMessage::Destroy() {
    if (label) label->removeFromParent();
    label = nullptr;
}

void TextMessage::SetOpacity(float fraction) {
    baseOpacity = std::clamp(fraction, 0.0f, 1.0f);
    label->setOpacity(toByte(baseOpacity));
}

void TextMessage::SetColor(float red, float green, float blue) {
    SetColor({toByte(red), toByte(green), toByte(blue)});
}

void TextMessage::SetMoveParams(float speed, Vec2 direction) {
    floatSpeed = speed;
    floatDirection = direction;
}

void TextMessage::SetFadeOutStartTime(float seconds) {
    // Ordering the bounds keeps them valid for std::clamp even when the duration is negative.
    fadeOutStart = std::clamp(seconds, std::min(duration, 0.0f), std::max(duration, 0.0f));
}
