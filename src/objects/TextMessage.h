#pragma once

#include <string>

#include "engine/scene/Label.h"

/// A short-lived text that may drift and fade. It comes from the hub's pool and returns there by itself.
/// It runs on the raw frame time, also while the game is paused. Only its label enters the scene.
class TextMessage : public engine::Node {
public:
    /// Shows the text for `seconds`, in the current language's font or a given one.
    void Setup(const std::string& text, engine::Vec2 at, float seconds, engine::Node* parent, int zOrder);
    void Setup(const std::string& text, const std::string& fontFile, engine::Vec2 at, float seconds,
               engine::Node* parent, int zOrder);
    void update(float dt) override;
    void Cleanup();
    void Destroy();

    // For a message that is being shown. Opacity and colour channels run from 0 to 1.
    void SetOpacity(float fraction);
    void SetScale(float factor) { label->setScale(factor); }
    void SetColor(float red, float green, float blue);
    void SetColor(engine::Color3 value) { label->setColor(value); }
    /// The text moves by `direction` times `speed` a second.
    void SetMoveParams(float speed, engine::Vec2 direction);
    void SetDuration(float seconds) { duration = seconds; }
    /// Seconds from the start after which the text fades. At first it does not.
    void SetFadeOutStartTime(float seconds);

    engine::RefPtr<engine::Label> label;

private:
    float fadeOutStart = 0;
    float duration = 0;
    float elapsed = 0;
    engine::Vec2 floatDirection;
    float floatSpeed = 0;
    float baseOpacity = 1;
};
