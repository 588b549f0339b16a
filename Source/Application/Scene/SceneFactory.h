#pragma once
// Builds the scene of each slot.
#include <memory>

#include "Application/Scene/Scene.h"

namespace app {

std::shared_ptr<Scene> createScene(int index, GameMasterHandler* handler);

}  // namespace app
