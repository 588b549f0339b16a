/*
 * Lets the player rebind six action keys to pad buttons, then save or reset them. All edits go
 * into the JSON document held by the ConfigData resource, which every method here reaches through
 * document(). update moves the cursor and runs decide on the shot key, then runs assignButton
 * whenever a pad button is pressed. assignButton changes only the document's "key_config" member,
 * which buttonOf reads back so the rows show pending choices. Only the save and defaults rows
 * write the document to storage and push it into the live key input.
 */
#include "Application/ObjectAction/Menu/KeyConfigAction.h"

#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Menu/SystemConfigMenuAction.h"
#include "Application/UI/GOMSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "Resource/Images/LayerScreenImage.h"
#include "Resource/UserData/ConfigData.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

KeyConfigAction::KeyConfigAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      selector_(std::make_shared<obj::GOMSelector>(handler)),
      window_(std::make_shared<ui::MessageWindowUI>(handler)) {
    selector_->setRepeatInterval(6);
}

KeyConfigAction::~KeyConfigAction() = default;

// Every caller edits this one shared document in place; no copy is kept here.
nlohmann::json& KeyConfigAction::document() const {
    return getResourceList()->at<res::ConfigData>(res::SLOT_CONFIG_DATA)->getDocument();
}

int KeyConfigAction::getCursor() const { return selector_->getCursor(); }

void KeyConfigAction::setCursor(int row) { selector_->setCursor(row); }

void KeyConfigAction::start() {
    rowLabels_ = {"ショット(Z)",
                  "ボム(X)",
                  "近接攻撃(C)",
                  "低速(LShift)",
                  "ショット角度固定(Space)",
                  "メニュー(Esc)",
                  "保存する(キーが反映されます)※前の画面の設定も保存されます。",
                  "初期設定に戻す",
                  "設定に戻る"};
    nlohmann::json& d = document();
    // nlohmann's operator[] with a string key throws on anything that is neither null nor an
    // object, so any other value is replaced first.
    if (!d.is_object()) d = nlohmann::json::object();
    if (res::ConfigData::isEmpty(d["key_config"])) writeCurrentMapping();
}

void KeyConfigAction::open() {
    shown_ = true;
    frameCount_ = 0;
    selector_->setCursor(0);
}

bool KeyConfigAction::writeCurrentMapping() {
    nlohmann::json keys = nlohmann::json::object();
    // Rows map onto consecutive logical keys in kMembers order: row 3, "l_shift", reads the
    // mapping of KEY_SHOT + 3.
    for (int i = 0; i < kKeyRows; ++i) keys[kMembers[i]] = app::keyInput().getMapping(app::KEY_SHOT + i);
    nlohmann::json& d = document();
    if (!d.is_object()) d = nlohmann::json::object();
    d["key_config"] = std::move(keys);
    // The save result goes back to the caller, which passes it on to notify.
    return getResourceList()->at<res::ConfigData>(res::SLOT_CONFIG_DATA)->save(d);
}

int KeyConfigAction::buttonOf(int row) const {
    // Action rows and out-of-range rows give -1. Each missing level of the document falls back to
    // the live mapping. For example, with {"key_config":{"z":7}}, row 0 gives 7 and row 1 gives
    // the mapping of KEY_SHOT + 1.
    if (row < 0 || row >= kKeyRows) return -1;
    const nlohmann::json& d = document();
    const int live = app::keyInput().getMapping(app::KEY_SHOT + row);
    if (!d.is_object()) return live;
    const auto keys = d.find("key_config");
    if (keys == d.end() || !keys->is_object()) return live;
    return res::ConfigData::readInt(*keys, kMembers[row], live);
}

std::string KeyConfigAction::rowText(int row) const {
    if (row < 0 || row >= static_cast<int>(rowLabels_.size())) return "";
    const std::string& label = rowLabels_[static_cast<size_t>(row)];
    // Key rows show the label followed by ": " and the button number, such as "…: 7". Action rows
    // show only the label.
    return row < kKeyRows ? label + ": " + std::to_string(buttonOf(row)) : label;
}

void KeyConfigAction::draw() {
    if (!shown_) return;
    const int screen = menuImage<res::LayerScreenImage>(*this, res::SLOT_LAYER_SCREEN_IMAGE)->getScreen();
    LibHelper::drawRotaGraph(960, 540, 1.0, 0.0, screen, 1);
    // The background appears as soon as the menu is shown. The rows appear only after the fifth
    // update since open, when frameCount_ reaches 5.
    if (frameCount_ <= kQuietUpdates) return;
    const int font = menuFont(*this, res::FontImage::SELECT);
    for (int i = 0; i < ROW_COUNT; ++i) {
        const bool on = i == selector_->getCursor();
        // Rows are 100 pixels apart starting at y 100, and the cursor row is pushed 40 pixels
        // right and drawn white.
        LibHelper::drawString(on ? 600 : 560, 100 + 100 * i, LibHelper::toAcp(rowText(i)),
                              on ? LibHelper::getColor(255, 255, 255) : LibHelper::getColor(120, 120, 120), font);
    }
    window_->draw();
}

void KeyConfigAction::update() {
    if (!shown_) return;
    // The same counter holds back input, so the first kQuietUpdates updates after open ignore
    // every key.
    if (++frameCount_ <= kQuietUpdates) return;
    if (selector_->isUpPressed()) {
        playMenuSe(*this, kSeSelect);
        selector_->moveCursorPrev(ROW_COUNT);
    }
    if (selector_->isDownPressed()) {
        playMenuSe(*this, kSeSelect);
        selector_->moveCursorNext(ROW_COUNT);
    }
    // decide runs before assignButton in the same update, so one press can reach both.
    if (app::keyInput().get(app::KEY_SHOT) == 1) decide();
    if (app::keyInput().firstPressedPadButton() != -1) assignButton();
    window_->update();
}

void KeyConfigAction::assignButton() {
    const int b = app::keyInput().firstPressedPadButton();
    // The -1 returned when no button is pressed also stops here.
    if (b <= 3) return;  // the directions are never assigned
    const int row = selector_->getCursor();
    if (row < 0 || row >= kKeyRows) return;
    nlohmann::json& d = document();
    if (!d.is_object()) d = nlohmann::json::object();
    // operator[] creates the member when it is missing.
    nlohmann::json& keys = d["key_config"];
    if (!keys.is_object()) keys = nlohmann::json::object();
    // In memory only: the keys keep their buttons until the save row applies them.
    keys[kMembers[row]] = b;
}

void KeyConfigAction::decide() {
    // Only the last three rows act here; key rows are changed by assignButton instead.
    switch (selector_->getCursor()) {
        case ROW_SAVE: notify(saveAndApply()); break;
        case ROW_DEFAULTS:
            // The live keys are reset first, and the reset mapping is then copied into the
            // document and saved. The document is then applied, so the stored and live mappings
            // agree. The message reports only the save.
            app::keyInput().setDefaults(0);
            {
                const bool saved = writeCurrentMapping();
                app::keyInput().applyKeyConfig(0, document());
                notify(saved);
            }
            break;
        case ROW_BACK:
            // The page hides itself even when no system menu is found.
            if (auto* system = findSibling<SystemConfigMenuAction>()) system->show();
            shown_ = false;
            break;
        default: break;
    }
}

bool KeyConfigAction::saveAndApply() {
    const bool saved = getResourceList()->at<res::ConfigData>(res::SLOT_CONFIG_DATA)->save(document());
    // The document is applied even when saving failed, so the keys change for this session either
    // way.
    app::keyInput().applyKeyConfig(0, document());
    return saved;
}

void KeyConfigAction::notify(bool saved) {
    window_->setText(saved ? SystemConfigMenuAction::kSaved : SystemConfigMenuAction::kNotSaved);
    window_->open();
}

}  // namespace act
