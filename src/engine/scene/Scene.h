#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the window.
class Layer : public Node {
public:
    bool init() override;
};

/// The root of a tree that the director can run. It may leave and enter the stage any number of times.
class Scene : public Layer {
public:
    bool isAwake() const override { return isOnStage(); }
};

}  // namespace engine
