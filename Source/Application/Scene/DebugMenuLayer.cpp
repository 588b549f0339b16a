/*
 * A developer scene list. The selector handles cursor movement. The shot key opens the scene
 * numbered SCENE_NOVEL_EDITING plus the chosen index. The menu key returns to the title. Each
 * choice also plays a sound effect.
 */
#include "Application/Scene/DebugMenuLayer.h"

#include "Application/KeyInput.h"
#include "Application/UI/GOMScrollSelector.h"
#include "Resource/Sound/SoundPlayer.h"

namespace app {

namespace {

constexpr int kSeSelectCancel = 27;
constexpr int kSeSelectOk = 28;

}  // namespace

// Item i opens scene SCENE_NOVEL_EDITING + i.
DebugMenuLayer::DebugMenuLayer(GameMasterHandler* handler) : Scene(handler) {
    // decide adds the item index to SCENE_NOVEL_EDITING, so this order must match the order of the
    // scene numbers.
    selector_ = std::make_shared<obj::GOMScrollSelector>(
        handler, std::vector<std::string>{"ノベルエディター", "イベントエディター", "NPCエディター", "Weapon Test",
                                          "Item Test", "Enemy Test", "NPC Test"});
    selector_->setOffset(960, 200);
    selector_->setSpacing(100);
    selector_->setRepeatInterval(7);
    // As on the title: the item under the cursor at first is "イベントエディター".
    selector_->setIndexOffset(1);
}

DebugMenuLayer::~DebugMenuLayer() = default;

void DebugMenuLayer::draw() { selector_->draw(); }

int DebugMenuLayer::update() {
    selector_->update();
    // If the shot key and the menu key both read 1 in the same frame, cancel runs last and the
    // title replaces the chosen scene.
    if (keyInput().get(KEY_SHOT) == 1) decide();
    if (keyInput().get(KEY_MENU) == 1) cancel();
    return getNext();
}

void DebugMenuLayer::decide() {
    // The sound player may be absent; the scene is set either way.
    if (auto sound = getSoundPlayer()) sound->playSe(kSeSelectOk);
    setNext(SCENE_NOVEL_EDITING + selector_->getSelectedIndex());
}

void DebugMenuLayer::cancel() {
    if (auto sound = getSoundPlayer()) sound->playSe(kSeSelectCancel);
    setNext(SCENE_TITLE);
}

}  // namespace app
