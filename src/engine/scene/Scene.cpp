/*
 * Gives a layer the window's size once, at its `init`.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

bool Layer::init() {
    setContentSize(director().getWindowSize());
    return true;
}

}  // namespace engine
