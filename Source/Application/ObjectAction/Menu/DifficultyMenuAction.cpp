/*
 * Holds four difficulty entries under a selector cursor. They are drawn as a column with the
 * cursor row bright and the handler's current difficulty marked. open aims the cursor at that
 * difficulty, and decide writes the cursor back to the handler. close runs the callback at once,
 * and the shown flag clears on the next update. The cursor moves only in update, and only while
 * shown and not closing.
 */
#include "Application/ObjectAction/Menu/DifficultyMenuAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/UI/GOMSelector.h"
#include "Resource/Images/DifficultyMenuImage.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

DifficultyMenuAction::DifficultyMenuAction(GameMasterHandler* handler)
    : ObjectAction(handler), selector_(std::make_shared<obj::GOMSelector>(handler)) {
    selector_->setRepeatInterval(4);
}

DifficultyMenuAction::~DifficultyMenuAction() = default;

void DifficultyMenuAction::start() {
    // The entries exist only after start; before that, rows is 0 and the draw loop draws nothing.
    entries_ = {{"わたがし級", "敵がふわっふわっして甘いです。"},
                {"ラムネ級", "敵がはじけるように生き生きしていて美味しそう。"},
                {"ハバネロ級", "敵の味を感じるために頑張ってください。"},
                {"ハードガム級", "敵を食べるのが大変。ほとんどの人は飲み込めません。"}};
}

int DifficultyMenuAction::getCursor() const { return selector_->getCursor(); }

void DifficultyMenuAction::open(std::function<void()> onClose) {
    shown_ = true;
    closing_ = false;
    selector_->setCursor(getHandler()->getDifficulty());
    // An empty callback becomes a no-op, so close can call onClose_ without a check.
    onClose_ = onClose ? std::move(onClose) : [] {};
}

// The written value becomes the marked row on the next draw, which compares each row with the
// handler's difficulty.
void DifficultyMenuAction::decide() { getHandler()->setDifficulty(selector_->getCursor()); }

void DifficultyMenuAction::close() {
    closing_ = true;
    // The callback runs before update has hidden the menu.
    onClose_();
}

void DifficultyMenuAction::update() {
    if (!shown_) return;
    if (closing_) {
        // closing_ stays true until the next open resets it.
        shown_ = false;
        return;
    }
    // rows is 4 once start has run.
    const int rows = static_cast<int>(entries_.size());
    if (selector_->isUpPressed()) selector_->moveCursorPrev(rows);
    if (selector_->isDownPressed()) selector_->moveCursorNext(rows);
}

void DifficultyMenuAction::draw() {
    if (!shown_) return;
    const auto* images = menuImage<res::DifficultyMenuImage>(*this, res::SLOT_DIFFICULTY_MENU_IMAGE);
    const int titleFont = menuFont(*this, res::FontImage::ERIF_TITLE_EDGED);
    const int loreFont = menuFont(*this, res::FontImage::ERIF_LORE_EDGED);
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        // Rows sit 190 pixels apart from y 240. Row 2 is at 620, with its name at 630, its
        // description at 690 and its mark at (660, 600).
        const int y = 240 + 190 * i;
        const bool on = i == selector_->getCursor();
        // Off the cursor, the panel is dimmed to 120 of 255. Brightness is reset to full before
        // the text, so the strings take only their own grey colour.
        const int level = on ? 255 : 120;
        const unsigned colour = on ? LibHelper::getColor(255, 255, 255) : LibHelper::getColor(55, 55, 55);
        LibHelper::setDrawBright(level, level, level);
        LibHelper::drawRotaGraph(960.0f, static_cast<float>(y), 1.0, 0.0, images->getDifficulty(i), 1);
        LibHelper::setDrawBright(255, 255, 255);
        const Entry& e = entries_[static_cast<size_t>(i)];
        LibHelper::drawMultilineString(960, y + 10, LibHelper::toAcp(e.name), colour, titleFont);
        LibHelper::drawMultilineString(960, y + 70, LibHelper::toAcp(e.description), colour, loreFont);
        if (i == getHandler()->getDifficulty())
            LibHelper::drawRotaGraph(660.0f, static_cast<float>(y - 20), 1.0, 0.0, images->getSelect(), 1);
    }
}

}  // namespace act
