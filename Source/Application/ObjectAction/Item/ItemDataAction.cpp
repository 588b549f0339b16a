#include "Application/ObjectAction/Item/ItemDataAction.h"

namespace act {

std::string ItemDataAction::getItemName(int) const { return "なぞのアイテム"; }

std::string ItemDataAction::getLore(int) const {
    return "この世界は何度か繰り返している。\n"
           "しかし、時間がループしているわけでは無い。\n"
           "記録、記憶、細胞の隅々までもが\n"
           "とある地点に保存された情報に巻き戻される。\n"
           "これに気付けるものは僅かだ。\n"
           "君の誕生日は「いつ」で、今が何年かを\n"
           "ハッキリと認識できているだろうか？";
}

std::string ItemDataAction::getUseMessage(int) const { return "誰か・・・助けて！"; }

int ItemDataAction::getStickLimit(int) const { return 32; }

}  // namespace act
