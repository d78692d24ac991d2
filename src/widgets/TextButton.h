#pragma once

#include <string>

#include "engine/scene/Label.h"

/// A label in a fixed box, which can jump and tilt at random. Its owner tests touches with `IsPointInside`.
/// Only the label enters the scene; without one, the operations on it do nothing.
class TextButton : public engine::Node {
public:
    /// Shows a centred label that stands still. With `kNoUpdatePriority` it never jitters.
    virtual void Setup(engine::Node* parent, int labelZOrder, int priority, float x, float y, float width,
                       float height);
    virtual void Setup(engine::Node* parent, int labelZOrder, int priority, float x, float y, float width,
                       float height, const std::string& fontFile);
    virtual void Cleanup();
    void update(float dt) override;

    /// An `EAlign`: the box has its middle, its left or its right edge at the position, and the text goes
    /// there too. Any other value leaves them where they are.
    void SetTextAlign(int align);
    void SetText(std::string_view text);
    void SetColor(engine::Color3 value);
    void SetOpacity(uint8_t value);
    void SetScale(float factor);
    void SetVisible(bool shown);
    bool IsVisible() const { return label && label->isVisible(); }
    void SetPosition(engine::Vec2 point);
    /// Edges count. Jitter and scale do not move the box.
    bool IsPointInside(engine::Vec2 point) const;

    /// Intervals are in seconds, and both must be above 0 for anything to happen. Amplitudes go either way.
    void SetupRandomPosition(float minInterval, float maxInterval, float amplitudeX, float amplitudeY);
    void SetupRandomRotation(float minInterval, float maxInterval, float baseAngle, float amplitude);

    engine::RefPtr<engine::Label> label;
    int textAlign = 0;

    // The jitters, in seconds and degrees. `Setup` switches both off.

    float positionTimer = 0;  ///< Until the next jump.
    float positionIntervalMin = 0;
    float positionIntervalMax = 0;
    float positionAmplitudeX = 1;
    float positionAmplitudeY = 1;
    float rotationTimer = 0;  ///< Until the next tilt.
    float rotationIntervalMin = 0;
    float rotationIntervalMax = 0;
    float rotationBase = 0;
    float rotationAmplitude = 1;

private:
    void Jump();
    void Tilt();

    engine::Vec2 position;
    engine::Size size;
};
