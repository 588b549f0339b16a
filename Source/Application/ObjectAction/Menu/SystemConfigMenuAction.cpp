/*
 * Edits the system settings held in the configuration JSON document. Four rows change stored
 * values with left and right: two volumes that wrap from 0 to 100, and two option rows that cycle
 * through their labels. The other rows are actions chosen with the shot key. Every step applies
 * the volumes to the sound player at once, but the document reaches disk only through save() or
 * resetToDefaults(). Row indices follow the Row enum, and kSettings lines up with its first four
 * values.
 */
#include "Application/ObjectAction/Menu/SystemConfigMenuAction.h"

#include <algorithm>
#include <cstdint>

#include "Application/GameMasterHandler.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/KeyConfigAction.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/Scene/Scene.h"
#include "Application/UI/GOMSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "Resource/Images/LayerScreenImage.h"
#include "Resource/UserData/ConfigData.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

namespace {

// The document member each editing row holds, and its default.
struct Setting {
    const char* key;
    int fallback;
};
// Indexed by row, so the order must match ROW_BGM_VOLUME through ROW_POST_EFFECT.
constexpr Setting kSettings[] = {
    {"bgm_vol", res::ConfigData::kDefaultBgmVolume},
    {"se_vol", res::ConfigData::kDefaultSeVolume},
    {"window_size", res::ConfigData::kDefaultWindowSize},
    {"enable_post_effect", res::ConfigData::kDefaultPostEffect},
};

}  // namespace

SystemConfigMenuAction::SystemConfigMenuAction(GameMasterHandler* handler)
    : ObjectAction(handler), selector_(std::make_shared<obj::GOMSelector>(handler)) {
    selector_->setRepeatInterval(6);
}

SystemConfigMenuAction::~SystemConfigMenuAction() = default;

nlohmann::json& SystemConfigMenuAction::document() const {
    return getResourceList()->at<res::ConfigData>(res::SLOT_CONFIG_DATA)->getDocument();
}

int SystemConfigMenuAction::getCursor() const { return selector_->getCursor(); }

void SystemConfigMenuAction::setCursor(int row) { selector_->setCursor(row); }

void SystemConfigMenuAction::start() {
    // The message window is created here and not in the constructor, so draw() and update() check
    // it before use.
    window_ = std::make_shared<ui::MessageWindowUI>(getHandler());
    rowLabels_ = {"BGM音量",    "SE音量",   "ウィンドウサイズ", "ポストエフェクト(高負荷)",
                  "コントローラー設定", "保存する", "初期設定に戻す",   "タイトルに戻る"};
    windowSizeLabels_ = {"848 x 480", "1280 x 720", "1920 x 1080", "フルスクリーン"};
    postEffectLabels_ = {"有効(重いかも！)", "無効"};
    // A first start: the defaults go to disk now, and the controller menu,
    // which starts next, writes the pad mapping into the empty "key_config".
    if (res::ConfigData::isEmpty(document())) {
        resetToDefaults();
        document()["key_config"] = nullptr;
    }
}

int SystemConfigMenuAction::valueOf(int row) const {
    return res::ConfigData::readInt(document(), kSettings[row].key, kSettings[row].fallback);
}

std::string SystemConfigMenuAction::rowText(int row) const {
    if (row < 0 || row >= ROW_COUNT) return "";
    // Before start() fills the labels, a row shows an empty label.
    const std::string label = rowLabels_.empty() ? std::string() : rowLabels_[static_cast<size_t>(row)];
    // Rows after ROW_POST_EFFECT are actions and show their label alone.
    if (row > ROW_POST_EFFECT) return label;
    const int v = valueOf(row);
    if (row <= ROW_SE_VOLUME) return label + ": " + std::to_string(v);
    // A hand-edited value out of range shows the nearest option until it is stepped.
    const auto& options = row == ROW_WINDOW_SIZE ? windowSizeLabels_ : postEffectLabels_;
    if (options.empty()) return label;
    // The stored value is clamped only for display: a window_size of 7 shows the last of the four
    // labels, and a value of -1 shows the first.
    return label + ": " + options[static_cast<size_t>(std::clamp(v, 0, static_cast<int>(options.size()) - 1))];
}

void SystemConfigMenuAction::draw() {
    if (!shown_) return;
    // The menu draws over a captured layer screen centred at 960, 540.
    const int screen = menuImage<res::LayerScreenImage>(*this, res::SLOT_LAYER_SCREEN_IMAGE)->getScreen();
    LibHelper::drawRotaGraph(960, 540, 1.0, 0.0, screen, 1);
    const int font = menuFont(*this, res::FontImage::SELECT);
    for (int i = 0; i < ROW_COUNT; ++i) {
        const bool on = i == selector_->getCursor();
        // The selected row moves 40 px right and is drawn in white; rows are spaced 100 px apart.
        LibHelper::drawString(on ? 600 : 560, 200 + 100 * i, LibHelper::toAcp(rowText(i)),
                              on ? LibHelper::getColor(255, 255, 255) : LibHelper::getColor(120, 120, 120), font);
    }
    if (window_) window_->draw();
}

void SystemConfigMenuAction::update() {
    if (!shown_) return;
    if (selector_->isUpPressed()) {
        playMenuSe(*this, kSeSelect);
        selector_->moveCursorPrev(ROW_COUNT);
    }
    if (selector_->isDownPressed()) {
        playMenuSe(*this, kSeSelect);
        selector_->moveCursorNext(ROW_COUNT);
    }
    const app::KeyInput& keys = app::keyInput();
    if (keys.get(app::KEY_SHOT) == 1) decide();
    // Menu and bomb leave for the title directly without saving, so unsaved edits stay only in the
    // in-memory document.
    if (keys.get(app::KEY_MENU) == 1 || keys.get(app::KEY_BOMB) == 1) backToTitle();
    if (selector_->isRightPressed()) increase();
    if (selector_->isLeftPressed()) decrease();
    if (window_) window_->update();
}

void SystemConfigMenuAction::increase() { step(1); }

void SystemConfigMenuAction::decrease() { step(-1); }

void SystemConfigMenuAction::step(int direction) {
    const int row = selector_->getCursor();
    // Only the four editing rows change the document; on the other rows left and right just
    // reapply the volume and play the sound.
    if (row >= ROW_BGM_VOLUME && row <= ROW_POST_EFFECT) {
        const int v = valueOf(row);
        int next = 0;
        if (row <= ROW_SE_VOLUME) {
            // The volume wraps over 0..100: right from 100 gives 101 % 101 = 0, and left from 0
            // gives 100 % 101 = 100.
            next = (v + (direction > 0 ? 1 : 100)) % 101;
        } else {
            // Unsigned steps: a negative value from a hand-edited file comes back into range.
            const uint64_t n = row == ROW_WINDOW_SIZE ? windowSizeLabels_.size() : postEffectLabels_.size();
            const uint64_t wide = static_cast<uint64_t>(static_cast<int64_t>(v));
            // Adding n before subtracting keeps the left step from going below zero: with four
            // sizes, right from 3 gives 4 % 4 = 0 and left from 0 gives 3 % 4 = 3.
            next = n == 0 ? 0 : static_cast<int>((direction > 0 ? wide + 1 : n + wide - 1) % n);
        }
        // The new value is written only to the in-memory document; it reaches disk when the
        // settings are saved.
        document()[kSettings[row].key] = next;
    }
    // The volumes are applied before the select sound plays, so that sound uses the current effect
    // volume.
    withSound(*this, [this](app::SoundPlayer& sound) {
        sound.setVolume(valueOf(ROW_BGM_VOLUME), valueOf(ROW_SE_VOLUME));
    });
    playMenuSe(*this, kSeSelect);
}

void SystemConfigMenuAction::decide() {
    playMenuSe(*this, kSeSelectOk);
    switch (selector_->getCursor()) {
        case ROW_CONTROLLER:
            if (auto* keys = findSibling<KeyConfigAction>()) keys->open();
            // The menu hides itself and its notice window while the controller menu is open.
            shown_ = false;
            if (window_) window_->setVisible(false);
            break;
        case ROW_SAVE: save(); break;
        case ROW_RESET: resetToDefaults(); break;
        case ROW_TITLE: backToTitle(); break;
        default: break;
    }
}

void SystemConfigMenuAction::save() {
    // The save result only chooses the notice text, so the file is written even when no window
    // exists.
    const bool saved = getResourceList()->at<res::ConfigData>(res::SLOT_CONFIG_DATA)->save(document());
    if (!window_) return;
    window_->setText(saved ? kSaved : kNotSaved);
    window_->open();
}

void SystemConfigMenuAction::resetToDefaults() {
    nlohmann::json& d = document();
    // A document that is not an object is replaced by an empty object, so the keyed assignments
    // below are valid.
    if (!d.is_object()) d = nlohmann::json::object();
    // Only the four setting members are overwritten; other members such as "key_config" are kept.
    for (const Setting& s : kSettings) d[s.key] = s.fallback;
    // The save result is not reported here, unlike in save().
    getResourceList()->at<res::ConfigData>(res::SLOT_CONFIG_DATA)->save(d);
}

void SystemConfigMenuAction::backToTitle() {
    playMenuSe(*this, kSeSelectCancel);
    if (auto* scene = getHandler()->getCurrentScene()) scene->requestChange(0);
}

}  // namespace act
