#pragma once
// The save-point menu: three slot cards; the shot key (through its key
// routing) writes the game into the slot under the cursor. Opening heals the
// current character; closing runs the opener's callback and hides the menu
// on the next update.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Application/ObjectAction/ObjectAction.h"

class GameMasterHandler;

namespace obj {
class GOMSelector;
}
namespace res {
class PlayData;
}
namespace ui {
class MessageWindowUI;
}

namespace act {

class PlayerAction;
class SaveDataJsonGenerator;

class SaveMenuAction : public ObjectAction {
public:
    // The two text lines of a slot card.
    struct SlotLines {
        std::string first;
        std::string second;
    };

    explicit SaveMenuAction(GameMasterHandler* handler);
    ~SaveMenuAction() override;

    void start() override;
    void draw() override;
    void update() override;

    void open(std::function<void()> onClose);
    void close();
    // Writes the slot under the cursor and makes it the current play document.
    // A failed write plays the cancel sound and says so in a message window; the
    // slot and the current play document stay as they were.
    void save();
    bool isOpen() const { return open_; }
    int getCursor() const;
    const ui::MessageWindowUI& getMessageWindow() const { return *window_; }

    // Draws the two text lines of slot `slot`'s card with (x, y) its top left;
    // it needs only the game-wide services, so the play-data selection uses it too.
    static void drawSaveSlot(GameMasterHandler* handler, int x, int y, int slot, unsigned int colour);
    // What drawSaveSlot writes: "N番目の記録", then the date and level, "なし"
    // for both on an empty slot, or "記録が壊れています" on a damaged one.
    static SlotLines slotLines(const res::PlayData& play, int slot);
    // The highest level among the unlocked characters' status records, from 0.
    static int slotLevel(const nlohmann::json& document);

    static constexpr const char* kSaveFailed = "セーブできませんでした。";

private:
    std::shared_ptr<SaveDataJsonGenerator> generator_;
    std::shared_ptr<obj::GOMSelector> selector_;
    PlayerAction* playerAction_ = nullptr;
    std::function<void()> onClose_ = [] {};
    bool open_ = false;
    bool closing_ = false;
    std::shared_ptr<ui::MessageWindowUI> window_;
};

}  // namespace act
