#include "SampleShopHelpScripts.h"

namespace tools {

namespace {

// A greeting, then the shop. The shop holds the scene counter while it is open, so the
// one-frame wait after it runs out only when the shop closes; until then the shot key
// buys and does not move the talk on. The player stands still meanwhile.
std::string shopScript(const char* comment, const char* keeper, const char* greeting, const char* opener) {
    return std::string("-- ") + comment + "\n"
           "function EventScene()\n"
           "    Scene(0)\n"
           "    PlayerMove.freezControl(true)\n"
           "    NovelText.setSerifAllInfo(1, \"" + keeper + "\", \"" + greeting + "\", \"\", \"\")\n"
           "    Scene(1)\n"
           "    NovelText.hideBox()\n"
           "    " + opener + "()\n"
           "    WaitAndSkip(1)\n"
           "    Scene(2)\n"
           "    EndEvent()\n"
           "end\n";
}

// A sign that opens one help page (and lists it in the menu from then on); the event
// stands still while the page is read and ends when it closes.
std::string helpScript(const char* comment, const char* page) {
    return std::string("-- ") + comment + "\n"
           "function EventScene()\n"
           "    Scene(0)\n"
           "    PlayerMove.freezControl(true)\n"
           "    OpenHelp(" + page + ")\n"
           "    WaitAndSkip(1)\n"
           "    Scene(1)\n"
           "    EndEvent()\n"
           "end\n";
}

}  // namespace

std::map<std::string, std::string> sampleShopHelpScripts() {
    return {
        {"/Script/Event/camp_item_shop.lua",
         shopScript("The camp's store.", "ストアのお姉さん", "いらっしゃいませ！ゆっくり見ていってね。", "OpenItemShop")},
        {"/Script/Event/camp_potion_shop.lua",
         shopScript("The drink stand.", "ドリンク屋", "よく効くのがそろってるよ。", "OpenPotionShop")},
        // A fresh record keeps the character-change page locked: this sign unlocks it.
        {"/Script/Event/camp_help_player_select.lua",
         helpScript("A sign: changing the character played.", "PLAYER_SELECT_HELP")},
        {"/Script/Event/camp_help_npc.lua", helpScript("A sign: talking to people.", "NPC_HELP")},
    };
}

}  // namespace tools
