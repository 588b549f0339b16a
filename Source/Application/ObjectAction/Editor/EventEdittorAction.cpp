/*
 * Runs the event-area form on the right-hand panel. setComponent adds the button-click,
 * player-info and stage-control actions to the same component, where findSibling later finds them.
 * start sets up the scroller over the panel and builds the form. Each frame, update feeds input to
 * the widgets and draw paints them, along with a red sphere around the player that previews the
 * area size. After a create click the form is rebuilt empty.
 */
#include "Application/ObjectAction/Editor/EventEdittorAction.h"

#include <algorithm>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Editor/EditterPlayerInfoAction.h"
#include "Application/ObjectAction/Editor/EditterStageControlAction.h"
#include "Application/ObjectAction/Editor/EventEdittorButtonClickAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

namespace {

// Y of the first script box; EditorPanel puts each further box 80 lower.
constexpr int kFirstScriptY = 690;
// A held add button adds one box per this long.
constexpr int kAddScriptSleepMs = 600;
// Upper bound for the preview radius.
constexpr int kMaxPreviewRadius = 10000;

}  // namespace

// The base setComponent runs first, so this action is attached before its companions are added to
// the same component.
void EventEdittorAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<EventEdittorButtonClickAction>();
    component->addAction<EditterPlayerInfoAction>();
    component->addAction<EditterStageControlAction>();
}

void EventEdittorAction::start() {
    auto& bar = getToolbar();
    // The scroller covers the panel rectangle from EditorPanel.
    bar.createScroller();
    bar.getScroller()->setup(EditorPanel::kLeft, EditorPanel::kTop, EditorPanel::kRight, EditorPanel::kBottom, -1, -1,
                             50);
    buildForm();
}

void EventEdittorAction::buildForm() {
    panel_.clear();
    auto& bar = getToolbar();
    // Both pulldowns map their two entries to the values "true" and "false" and start on the
    // second entry, so a fresh form reads false for both. ONCE sits at y 80 and LOOP at y 160.
    for (Slot slot : {ONCE, LOOP}) {
        widgetIndex_[slot] = bar.addPulldown(true);
        app::ToolbarPulldown& p = bar.getPulldown(widgetIndex_[slot]);
        p.place({"有効", "無効"}, 1800, slot == ONCE ? 80 : 160);
        p.setValues({"true", "false"});
        p.selectContaining("無効");
    }
    struct Box {
        Slot slot;
        int x, y, width;
    };
    // STORY, COOLDOWN and RANGE are required numeric boxes, so the form stays incomplete until all
    // three hold text.
    for (const Box& b : {Box{STORY, 1620, 320, 80}, Box{COOLDOWN, 1780, 480, 80}, Box{RANGE, 1700, 560, 100}}) {
        widgetIndex_[b.slot] = bar.addTextBox(true);
        app::ToolbarTextBox& box = bar.getTextBox(widgetIndex_[b.slot]);
        box.place(b.x, b.y);
        box.setWidth(b.width);
        box.setNumbersOnly(true);
        box.setRequired(true);
    }
    // Every rebuild starts with exactly one script box, because panel_.clear dropped the older
    // ones.
    addScriptBox();
    struct Button {
        Slot slot;
        const char* label;
        int x, y, width;
    };
    // The EXPORT button at x 150 sits outside the panel, on the left of the screen.
    for (const Button& b : {Button{ADD_SCRIPT, "スクリプトを追加", 1650, 960, 175},
                            Button{CREATE, "ここに作成", 1650, 1040, 200}, Button{EXPORT, "現状を書き出す", 150, 450, 175}}) {
        widgetIndex_[b.slot] = bar.addButton(false);
        bar.getButton(widgetIndex_[b.slot]).place(b.label, b.x, b.y);
        bar.getButton(widgetIndex_[b.slot]).setWidth(b.width);
    }
}

void EventEdittorAction::addScriptBox() { panel_.addScriptBox(kFirstScriptY); }

// The leading integer of the range box is clamped: a value of 25000 becomes 10000, and a negative
// value becomes 0.
int EventEdittorAction::previewRadius() {
    return std::clamp(app::leadingInt(getToolbar().getTextBox(widgetIndex_[RANGE]).getText()), 0, kMaxPreviewRadius);
}

void EventEdittorAction::draw() {
    // A stopped editor draws nothing; update does not check this.
    if (isStopped()) return;
    auto& bar = getToolbar();
    // The sphere is drawn only once the range box has text and a player exists.
    if (!bar.getTextBox(widgetIndex_[RANGE]).getText().empty()) {
        auto* players = findSibling<PlayerAction>();
        if (players && players->getPlayer()) {
            const auto& p = *players->getPlayer();
            LibHelper::drawSphere(Vec3(p.getX(), p.getY(), p.getZ()), static_cast<float>(previewRadius()), 32,
                                  LibHelper::getColor(255, 0, 0), LibHelper::getColor(255, 0, 0), 0);
        }
    }
    panel_.drawPanel("イベント情報");
    app::ToolbarPulldown& loop = bar.getPulldown(widgetIndex_[LOOP]);
    panel_.drawLabel(loop.getY() - 5, "スクリプトの番号をループさせるか：");
    loop.draw();
    app::ToolbarPulldown& once = bar.getPulldown(widgetIndex_[ONCE]);
    panel_.drawLabel(once.getY() - 5, "1度きりのイベントかどうか：");
    once.draw();
    // While a pulldown is open, the boxes, script boxes and add button are not drawn, so the open
    // list is not painted over.
    if (!bar.isPulldownOpen()) {
        const std::pair<Slot, const char*> boxes[] = {{STORY, "必要となるストーリー番号："},
                                                      {COOLDOWN, "クールダウン(繰り返しのみ有効)："},
                                                      {RANGE, "イベントエリアサイズ："}};
        for (const auto& [slot, label] : boxes) {
            app::ToolbarTextBox& box = bar.getTextBox(widgetIndex_[slot]);
            panel_.drawLabel(box.getY() - 15, label);
            box.draw();
        }
        panel_.drawScriptBoxes();
        bar.getButton(widgetIndex_[ADD_SCRIPT]).draw();
    }
    // CREATE is drawn under the same isFormComplete condition under which update lets it be
    // clicked.
    if (bar.isFormComplete()) bar.getButton(widgetIndex_[CREATE]).draw();
    bar.getButton(widgetIndex_[EXPORT]).draw();
    panel_.drawMessage();
}

void EventEdittorAction::update() {
    auto& bar = getToolbar();
    // The pulldowns update first, so one that opens this frame already keeps the boxes below from
    // taking input.
    bar.getPulldown(widgetIndex_[ONCE]).update();
    bar.getPulldown(widgetIndex_[LOOP]).update();
    if (!bar.isPulldownOpen()) {
        for (Slot slot : {STORY, COOLDOWN, RANGE}) bar.getTextBox(widgetIndex_[slot]).update();
        panel_.updateScriptBoxes();
    }
    // The add button is updated even while a pulldown is open, although it is not drawn then.
    bar.getButton(widgetIndex_[ADD_SCRIPT]).update();
    if (bar.getButton(widgetIndex_[ADD_SCRIPT]).isClicked()) {
        addScriptBox();
        // The sleep runs after each added box, which paces a held button.
        LibHelper::sleep(kAddScriptSleepMs);
    }
    if (bar.isFormComplete()) {
        bar.getButton(widgetIndex_[CREATE]).update();
        if (bar.getButton(widgetIndex_[CREATE]).isClicked()) {
            if (auto* clicks = findSibling<EventEdittorButtonClickAction>()) clicks->createEventArea();
            // The form is rebuilt after every create click, even when no area was made because a
            // sibling, the player or a valid record was missing.
            buildForm();
        }
    }
    bar.getButton(widgetIndex_[EXPORT]).update();
    // Held down, the export runs again on every frame.
    if (bar.getButton(widgetIndex_[EXPORT]).isClicked())
        if (auto* clicks = findSibling<EventEdittorButtonClickAction>()) clicks->exportEventList();
    // The scroll is applied after all widget input for the frame.
    bar.scroll();
}

}  // namespace act
