/*
 * Builds and runs the NPC placement form on the editor toolbar: four pulldowns, a number-only size
 * box, a growing list of script boxes and three buttons, each stored in widgetIndex_ by its Slot.
 * setComponent adds the click-handling, player-info and stage-control actions to the same
 * component. update passes create and export clicks to the click action it finds among those
 * siblings. buildForm must run before draw or update, because both read widgetIndex_. start runs
 * it after setting up the scroller, and update runs it again after each create.
 */
#include "Application/ObjectAction/Editor/NpcEdittorAction.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Editor/EditterPlayerInfoAction.h"
#include "Application/ObjectAction/Editor/EditterStageControlAction.h"
#include "Application/ObjectAction/Editor/NPCEdittorButtonClickAction.h"
#include "Application/Vocabulary/Motion2DDirections.h"
#include "Application/Vocabulary/NpcKinds.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

namespace {

// The y handed to the panel for every added script box.
constexpr int kFirstScriptY = 530;
// A held add button adds one box per this long.
constexpr int kAddScriptSleepMs = 200;

// Labels are the table's names and values are its ids as decimal text, in table order, so the two
// stay parallel.
template <class Table>
void rowsOf(const Table& table, std::vector<std::string>& labels, std::vector<std::string>& values) {
    for (const auto& entry : table) {
        labels.emplace_back(entry.name);
        values.push_back(std::to_string(entry.id));
    }
}

}  // namespace

void NpcEdittorAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<NPCEdittorButtonClickAction>();
    component->addAction<EditterPlayerInfoAction>();
    component->addAction<EditterStageControlAction>();
}

void NpcEdittorAction::start() {
    auto& bar = getToolbar();
    bar.createScroller();
    bar.getScroller()->setup(EditorPanel::kLeft, EditorPanel::kTop, EditorPanel::kRight, EditorPanel::kBottom, -1, -1,
                             50);
    buildForm();
}

void NpcEdittorAction::buildForm() {
    panel_.clear();
    auto& bar = getToolbar();
    struct Pulldown {
        Slot slot;
        int x, y, width;
        std::vector<std::string> labels, values;
        std::string initial;
    };
    Pulldown kinds{KIND, 1750, 80, 300, {}, {}, std::string(NPC_KINDS[0].name)};
    rowsOf(NPC_KINDS, kinds.labels, kinds.values);
    Pulldown facings{FACING, 1750, 160, 300, {}, {}, std::string(MOTION_2D_DIRECTIONS_4[0].name)};
    rowsOf(MOTION_2D_DIRECTIONS_4, facings.labels, facings.values);
    const Pulldown pulldowns[] = {
        kinds,
        facings,
        {BEHAVIOUR, 1750, 240, 150,
         {"何もしない", "その場で見渡す", "横方向に徘徊", "縦方向に徘徊", "自由に徘徊"},
         {"0", "1", "2", "3", "4"},
         "何もしない"},
        {LOOP, 1800, 320, 150, {"有効", "無効"}, {"true", "false"}, "無効"},
    };
    // Each index is stored before the widget is fetched through it, and later draw and update
    // reach the widgets only through widgetIndex_.
    for (const Pulldown& d : pulldowns) {
        widgetIndex_[d.slot] = bar.addPulldown(true);
        app::ToolbarPulldown& p = bar.getPulldown(widgetIndex_[d.slot]);
        p.place(d.labels, d.x, d.y);
        p.setWidth(d.width);
        p.setValues(d.values);
        p.selectContaining(d.initial);
    }
    // The size box accepts only numbers and is required. sizeValue reads its text.
    widgetIndex_[SIZE] = bar.addTextBox(true);
    app::ToolbarTextBox& size = bar.getTextBox(widgetIndex_[SIZE]);
    size.place(1800, 400);
    size.setWidth(50);
    size.setNumbersOnly(true);
    size.setRequired(true);
    // The first script box is added here, between the size box and the buttons.
    addScriptBox();
    struct Button {
        Slot slot;
        const char* label;
        int x, y, width;
    };
    for (const Button& b : {Button{ADD_SCRIPT, "スクリプトを追加", 1650, 960, 175},
                            Button{CREATE, "ここに作成", 1650, 1040, 200}, Button{EXPORT, "現状を書き出す", 150, 440, 150}}) {
        widgetIndex_[b.slot] = bar.addButton(false);
        bar.getButton(widgetIndex_[b.slot]).place(b.label, b.x, b.y);
        bar.getButton(widgetIndex_[b.slot]).setWidth(b.width);
    }
}

void NpcEdittorAction::addScriptBox() { panel_.addScriptBox(kFirstScriptY); }

float NpcEdittorAction::sizeValue() {
    const double size = app::leadingDouble(getToolbar().getTextBox(widgetIndex_[SIZE]).getText());
    if (!std::isfinite(size)) return 1.0f;
    // For example, 250 becomes 100 and 0 becomes 0.01.
    return static_cast<float>(std::clamp(size, 0.01, 100.0));
}

void NpcEdittorAction::draw() {
    if (isStopped()) return;
    auto& bar = getToolbar();
    panel_.drawPanel("NPC情報\nストーリーで動かすキャラのNPC含めて\nステージに配置しておく");
    const std::pair<Slot, const char*> lists[] = {
        {FACING, "向く方向"}, {KIND, "NPCの種類"}, {BEHAVIOUR, "行動パターン"}, {LOOP, "スクリプトの番号をループさせるか："}};
    // While a pulldown list is open, the labels, boxes, script boxes and add button are not drawn.
    if (!bar.isPulldownOpen()) {
        for (const auto& [slot, label] : lists) {
            app::ToolbarPulldown& p = bar.getPulldown(widgetIndex_[slot]);
            // The LOOP label sits 5 above its box and the others sit 15 above.
            panel_.drawLabel(p.getY() - (slot == LOOP ? 5 : 15), label);
            p.drawBox();
        }
        app::ToolbarTextBox& size = bar.getTextBox(widgetIndex_[SIZE]);
        panel_.drawLabel(size.getY() + 15, "NPCのサイズ");
        size.draw();
        panel_.drawScriptBoxes();
        bar.getButton(widgetIndex_[ADD_SCRIPT]).draw();
    }
    // Lists are drawn after the widgets above, so an open list is not covered by them.
    for (const auto& entry : lists) bar.getPulldown(widgetIndex_[entry.first]).drawList();
    // The create button is only shown while the form is complete, and it is only updated under the
    // same condition.
    if (bar.isFormComplete()) bar.getButton(widgetIndex_[CREATE]).draw();
    bar.getButton(widgetIndex_[EXPORT]).draw();
    panel_.drawMessage();
}

void NpcEdittorAction::update() {
    auto& bar = getToolbar();
    // Script boxes take no input while a pulldown is open. LOOP is updated after them.
    for (Slot slot : {KIND, FACING, BEHAVIOUR}) bar.getPulldown(widgetIndex_[slot]).update();
    if (!bar.isPulldownOpen()) panel_.updateScriptBoxes();
    bar.getPulldown(widgetIndex_[LOOP]).update();
    bar.getTextBox(widgetIndex_[SIZE]).update();
    bar.getButton(widgetIndex_[ADD_SCRIPT]).update();
    if (bar.getButton(widgetIndex_[ADD_SCRIPT]).isClicked()) {
        addScriptBox();
        // The sleep stalls the whole frame, so holding the button adds at most five boxes a
        // second.
        LibHelper::sleep(kAddScriptSleepMs);
    }
    if (bar.isFormComplete()) {
        bar.getButton(widgetIndex_[CREATE]).update();
        if (bar.getButton(widgetIndex_[CREATE]).isClicked()) {
            if (auto* clicks = findSibling<NPCEdittorButtonClickAction>()) clicks->createNpc();
            // The form is rebuilt after a create click even when no click action was found.
            buildForm();
        }
    }
    bar.getButton(widgetIndex_[EXPORT]).update();
    // Held down, the export runs again on every frame.
    if (bar.getButton(widgetIndex_[EXPORT]).isClicked())
        if (auto* clicks = findSibling<NPCEdittorButtonClickAction>()) clicks->exportNpcList();
    // Scrolling is applied last, after every widget has had its update.
    bar.scroll();
}

}  // namespace act
