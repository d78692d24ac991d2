/*
 * Places a label in a box and, on request, makes it jump and tilt at random moments. `Setup`
 * removes an earlier label, builds a new one and resets both jitters, so `SetupRandomPosition` and
 * `SetupRandomRotation` must be called after it. `update` then counts two separate timers down,
 * and one that runs out moves or turns the label and draws its next interval.
 */
#include "widgets/TextButton.h"

#include "app/scenes/Layout.h"
#include "objects/GameObject.h"
#include "util/Random.h"

using namespace engine;

namespace {

/// Counts a jitter's timer down. A jitter runs only while both of its intervals are above 0.
bool RunsOut(float& timer, float intervalMin, float intervalMax, float dt) {
    if (intervalMin <= 0 || intervalMax <= 0) return false;
    // What falls below zero is dropped: 0.1 s left and a frame of 0.5 s bring one jump, not
    // several.
    timer -= dt;
    return timer <= 0;
}

}  // namespace

void TextButton::Setup(Node* parent, int labelZOrder, int priority, float x, float y, float width,
                       float height) {
    Setup(parent, labelZOrder, priority, x, y, width, height, "font.fnt");
}

void TextButton::Setup(Node* parent, int labelZOrder, int priority, float x, float y, float width,
                       float height, const std::string& fontFile) {
    // The qualified name runs this version even if a subclass overrides `Cleanup`.
    TextButton::Cleanup();
    size = {width, height};
    label = Label::create(fontFile, "TEXT BUTTON");
    label->setFixedWidth(width);
    // Needs the label to exist already, as the setters pass nothing on to a null one.
    SetPosition({x, y});
    SetTextAlign(AlignCenter);
    parent->addChild(label, labelZOrder);
    if (priority != kNoUpdatePriority) scheduleUpdate(priority);
    positionTimer = positionIntervalMin = positionIntervalMax = 0;
    positionAmplitudeX = positionAmplitudeY = 1;
    rotationTimer = rotationIntervalMin = rotationIntervalMax = rotationBase = 0;
    rotationAmplitude = 1;
}

void TextButton::Cleanup() {
    unscheduleUpdate();
    if (label) label->removeFromParent();
    label = nullptr;
}

void TextButton::SetTextAlign(int align) {
    // The anchor picks the point of the box that lies on the position. At x 100 with a width of
    // 80, the box spans 100 to 180 on the left setting, 60 to 140 centred and 20 to 100 on the
    // right.
    constexpr struct {
        EAlign align;
        float anchorX;
        TextAlignment lines;
    } kLayouts[] = {{AlignLeft, 0, TextAlignment::Left},
                    {AlignCenter, 0.5f, TextAlignment::Center},
                    {AlignRight, 1, TextAlignment::Right}};

    textAlign = align;
    for (const auto& layout : kLayouts) {
        if (!label || layout.align != align) continue;
        label->setAnchorPoint({layout.anchorX, 0.5f});
        label->setAlignment(layout.lines);
    }
}

void TextButton::SetText(std::string_view text) {
    if (label) label->setText(text);
}

void TextButton::SetColor(Color3 value) {
    if (label) label->setColor(value);
}

void TextButton::SetOpacity(uint8_t value) {
    if (label) label->setOpacity(value);
}

void TextButton::SetScale(float factor) {
    if (label) label->setScale(factor);
}

void TextButton::SetVisible(bool shown) {
    if (label) label->setVisible(shown);
}

void TextButton::SetPosition(Vec2 point) {
    // Kept apart from the label's own position, which a jump shifts.
    position = point;
    if (label) label->setPosition(point);
}

bool TextButton::IsPointInside(Vec2 point) const {
    return label && Rect::anchored(position, size, label->getAnchorPoint()).containsPoint(point);
}

void TextButton::SetupRandomPosition(float minInterval, float maxInterval, float amplitudeX,
                                     float amplitudeY) {
    positionIntervalMin = minInterval;
    positionIntervalMax = maxInterval;
    positionAmplitudeX = amplitudeX;
    positionAmplitudeY = amplitudeY;
    positionTimer = RandomBetween(minInterval, maxInterval);
}

void TextButton::SetupRandomRotation(float minInterval, float maxInterval, float baseAngle, float amplitude) {
    rotationIntervalMin = minInterval;
    rotationIntervalMax = maxInterval;
    rotationBase = baseAngle;
    rotationAmplitude = amplitude;
    rotationTimer = RandomBetween(minInterval, maxInterval);
}

void TextButton::update(float dt) {
    if (!label) return;
    if (RunsOut(positionTimer, positionIntervalMin, positionIntervalMax, dt)) Jump();
    if (RunsOut(rotationTimer, rotationIntervalMin, rotationIntervalMax, dt)) Tilt();
}

void TextButton::Jump() {
    const auto drawOffset = [](float amplitude) {
        // Drawn in its own statement, since the order of calls within one product is not fixed and
        // the random sequence could differ between builds.
        const float sign = RandomSign();
        return sign * amplitude * RandomFraction();
    };
    // Starts from the resting position, so jumps do not add up to a drift.
    label->setPosition(position + Vec2{drawOffset(positionAmplitudeX), drawOffset(positionAmplitudeY)});
    positionTimer = RandomBetween(positionIntervalMin, positionIntervalMax);
}

void TextButton::Tilt() {
    const float angle = rotationAmplitude * RandomFraction();
    // With a base of 10, an amplitude of 5 and a fraction of 0.6, the label turns to 7 or 13.
    label->setRotation(rotationBase - RandomSign() * angle);
    rotationTimer = RandomBetween(rotationIntervalMin, rotationIntervalMax);
}
