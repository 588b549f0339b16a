/*
 * Shared update and draw for the menu scenes. update advances the fade and runs the actions only
 * while no fade is running. draw puts the layer screen image behind the actions when the scene
 * asks for it, and draws the fade overlay last.
 */
#include "Application/Scene/MenuLayer.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Resource/Images/LayerScreenImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace app {

MenuLayer::MenuLayer(GameMasterHandler* handler, bool drawsBackground)
    : Scene(handler), drawsBackground_(drawsBackground) {}

MenuLayer::~MenuLayer() = default;

component::ObjectActionComponent& MenuLayer::renewComponent() {
    // Replacing the shared pointer drops this scene's hold on the previous visit's component.
    component_ = std::make_shared<component::ObjectActionComponent>(getHandler());
    return *component_;
}

int MenuLayer::update() {
    stepFade();
    // stepFade runs first, so a fade that has just finished applies its request before getNext
    // reads the result.
    if (!getFade().isRunning() && component_) component_->updateAll();
    return getNext();
}

void MenuLayer::draw() {
    if (drawsBackground_) {
        const int screen = getResourceList()->at<res::LayerScreenImage>(res::SLOT_LAYER_SCREEN_IMAGE)->getScreen();
        LibHelper::drawRotaGraph(960, 540, 1.0, 0.0, screen, 1);
    }
    if (component_) component_->drawAll();
    drawFadeOverlay();
}

}  // namespace app
