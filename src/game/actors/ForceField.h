#pragma once

#include "game/actors/Kinds.h"
#include "game/actors/TiledObject.h"

/// A strip of arrow tiles that carries the balls whose centres enter it. A switcher reverses now and then.
class ForceField : public TiledObject, public ForceFieldKinds {
public:
    enum EForceFieldType { ForceFieldStandard, ForceFieldDirectionSwitcher };

    static ForceField* create() { return engine::create<ForceField>(); }
    bool init() override;
    using GameObject::Setup;
    /// (x, y) is the bottom-left corner. The strip lies along its direction.
    void Setup(engine::Node* parent, int priority, float x, float y, EForceFieldType type,
               EForceDirection direction, int tiles);
    /// Starts a switcher's period anew. 0 or less picks one between 3 and 5 seconds.
    void SetSwitchDirectionTime(float seconds);
    bool Tick(float dt) override;

    EForceFieldType fieldType = ForceFieldStandard;
    EForceDirection forceDirection = ForceRight;
    int tileCount = 0;
    float switchPeriod = 0;

private:
    void PointTo(EForceDirection direction);

    float switchTimer = 0;
    float pulseOpacity = 1;
    float pulseDirection = -1;
};
