/*
 * The in-game menu's meta page, whose rows depend on the mode and the score state. start rebuilds
 * the rows each time, and select dispatches on each row's id rather than its position, because
 * positions shift between modes. The map, help and score-record rows hand control to a sub-menu
 * through handOver, which stops the menu and its key control. The map and score-record rows pass
 * takeBack as a callback to give control back afterwards.
 */
#include "Application/ObjectAction/Menu/MetaMenuPageAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/KeyControl/KeyControlMenuAction.h"
#include "Application/ObjectAction/Menu/AtlasAction.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Menu/ScoreHistorySaveMenuAction.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/Scene/Scene.h"
#include "Application/Scene/SceneController.h"
#include "Application/UI/GOMSelector.h"
#include "Resource/Images/InGameMenuImage.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

MetaMenuPageAction::MetaMenuPageAction(GameMasterHandler* handler)
    : MenuPageAction(handler), selector_(std::make_shared<obj::GOMSelector>(handler)) {
    selector_->setRepeatInterval(6);
}

MetaMenuPageAction::~MetaMenuPageAction() = default;

int MetaMenuPageAction::getCursor() const { return selector_->getCursor(); }

void MetaMenuPageAction::setCursor(int row) { selector_->setCursor(row); }

void MetaMenuPageAction::start() {
    menu_ = findSibling<InGameMenuAction>();
    score_ = findSibling<ScoreAction>();
    atlas_ = findSibling<AtlasAction>();
    // Example: in 3D with the score counting, the rows are pose, retry, help, title, score record,
    // map and close, seven in all. In 2D without a score there are four: close, retry, help and
    // title.
    rows_ = {{POSE, "決めポーズ"}, {RETRY, "セーブポイントからやり直す"}, {HELP, "ヘルプ"}, {TITLE, "タイトルに戻る"}};
    if (score_ != nullptr && score_->isCounting()) rows_.push_back({SCORE_RECORD, "現在のスコアを記録する"});
    if (getHandler()->is2DMode()) {
        // In 2D, the pose row is replaced by close, and no map row is added.
        rows_.front() = {CLOSE, "閉じる"};
    } else {
        rows_.push_back({MAP, "地図を開く"});
        rows_.push_back({CLOSE, "閉じる"});
    }
    const int last = static_cast<int>(rows_.size()) - 1;
    // Example: a cursor left at 6 when there are now four rows moves to 3.
    if (selector_->getCursor() > last || selector_->getCursor() < 0) selector_->setCursor(last);
}

void MetaMenuPageAction::update() {
    const int n = static_cast<int>(rows_.size());
    if (selector_->isUpPressed()) {
        playMenuSe(*this, kSeSelect);
        selector_->moveCursorPrev(n);
    }
    if (selector_->isDownPressed()) {
        playMenuSe(*this, kSeSelect);
        selector_->moveCursorNext(n);
    }
}

void MetaMenuPageAction::draw() {
    const auto* images = menuImage<res::InGameMenuImage>(*this, res::SLOT_IN_GAME_MENU_IMAGE);
    const int background = getHandler()->is2DMode() ? images->getMetaOnlyMenu() : images->getMetaMenu();
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, background, 1);
    // While a sub-menu holds control, only the background is drawn.
    if (menu_ != nullptr && menu_->isStopped()) return;
    const int font = menuFont(*this, res::FontImage::SELECT);
    for (int j = 0; j < static_cast<int>(rows_.size()); ++j) {
        const bool on = j == selector_->getCursor();
        // Rows are 80 pixels apart from y 240, and the cursor row is pulled 40 pixels left.
        LibHelper::drawString(on ? 520 : 560, 240 + 80 * j, LibHelper::toAcp(rows_[static_cast<size_t>(j)].label),
                              on ? LibHelper::getColor(255, 255, 255) : LibHelper::getColor(200, 200, 200), font);
    }
}

void MetaMenuPageAction::handOver() {
    if (auto* keys = findSibling<KeyControlMenuAction>()) keys->setStopped(true);
    if (menu_ != nullptr) menu_->setStopped(true);
}

void MetaMenuPageAction::takeBack() {
    if (auto* keys = findSibling<KeyControlMenuAction>()) keys->setStopped(false);
    if (menu_ != nullptr) menu_->setStopped(false);
}

void MetaMenuPageAction::select() {
    const int cursor = selector_->getCursor();
    if (cursor < 0 || cursor >= static_cast<int>(rows_.size())) return;
    // Dispatching on the id keeps each action tied to its row wherever that row sits.
    switch (rows_[static_cast<size_t>(cursor)].id) {
        case POSE:
            // The player motion is set only when that sibling exists, and the menu closes either
            // way.
            if (auto* motion = findSibling<Player3DMotionAction>()) motion->setMotion(5, 6);
            if (menu_ != nullptr) menu_->close();
            break;
        case MAP:
            if (atlas_ == nullptr) break;
            handOver();
            atlas_->setStopped(false);
            // The callback captures this, so the page must still exist when the atlas calls it.
            atlas_->open([this] { takeBack(); });
            break;
        case RETRY:
            // Sound-effect mute is cleared before the scene is forced to change.
            withSound(*this, [](app::SoundPlayer& s) { s.setSeMute(false); });
            if (auto* controller = getHandler()->getSceneController()) controller->forceChange();
            break;
        case HELP:
            if (auto* help = findSibling<InGameHelpPageAction>()) {
                handOver();
                help->open();
                help->setStopped(false);
            }
            break;
        case TITLE:
            withSound(*this, [](app::SoundPlayer& s) { s.setSeMute(false); });
            withSound(*this, [](app::SoundPlayer& s) { s.fadeOutBgm(120); });
            // The next scene is chosen only when a current scene exists.
            if (auto* scene = getHandler()->getCurrentScene()) scene->setNext(0);
            break;
        case CLOSE:
            if (menu_ != nullptr) menu_->close();
            break;
        case SCORE_RECORD:
            if (auto* record = findSibling<ScoreHistorySaveMenuAction>()) {
                handOver();
                record->setStopped(false);
                // As with the map, the callback captures this and restores the menu when the
                // record screen is done.
                record->open([this] { takeBack(); });
            }
            break;
        default:
            break;
    }
}

}  // namespace act
