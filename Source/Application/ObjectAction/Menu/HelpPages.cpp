/*
 * Gives each help page its fixed id, title and body, passed straight to HelpAction. The id is the
 * page's bit in the global unlock list, its slot in HelpMenuAction's pages, and the picture
 * HelpAction::draw fetches with getHelp.
 */
#include "Application/ObjectAction/Menu/HelpPages.h"

namespace act {

// Adjacent literals join into one body string; the \n inside and between them are the line breaks
// of the drawn text.
ShootAngleHelpAction::ShootAngleHelpAction(GameMasterHandler* handler)
    : HelpAction(handler, 0, "ショット角度の固定について",
                 "基本的にショットは、操作キャラクターが\n" "見ている方向です。\n\n" "「ショット角度固定」のボタンを1回押すと\n" "操作キャラクターが向いている方向に\n" "ショットの方向を固定することができます。\n\n" "固定している方向は\n" "足元のマークで確認できます。\n\nもう一度「ショット角度固定」のボタンを\n押すと解除されます。") {}

// Ids run 0 to 9 in the order HelpMenuAction::setComponent adds the pages, so getPage(id) returns
// the page whose getId() is id.
LifeHelpAction::LifeHelpAction(GameMasterHandler* handler)
    : HelpAction(handler, 1, "残機と体力について",
                 "残機1枠に含まれるハートは体力4個分です。\n\n" "弾幕の弾に当たると、\n" "残機1枠分だけ体力が減ります。\n\n" "つまり左の画面の様にハートが欠けていると\n欠けているハートだけ減ります。") {}

NpcHelpAction::NpcHelpAction(GameMasterHandler* handler)
    : HelpAction(handler, 2, "NPCとの会話について",
                 "NPCと思われるものに向かって\n" "決定のボタンを押すと\n" "話しかけることができます。\n\n" "恐れず積極的に絡みに行きましょう。") {}

LevelUpHelpAction::LevelUpHelpAction(GameMasterHandler* handler)
    : HelpAction(handler, 3, "レベルアップについて",
                 "グレイズ、もしくはExpアイテムの取得で\n" "経験値を溜めるとレベルが上がります。\nまた、ボス戦を突破すると\nレベルアップに必要な経験値が\n現在の経験値関係なくごっそり手に入ります\n\n" "そしてレベルが上がると、\n" "「残機」「ショット火力」「近接火力」\n" "のステータスアップを選ぶことができます。\n※ステータスアップはLv50まで可能\n\n必要な経験値数は\n" "メニューのステータスかボムアイコンの上\n" "から確認できます。") {}

InGameMenuHelpAction::InGameMenuHelpAction(GameMasterHandler* handler)
    : HelpAction(handler, 4, "メニュー画面について",
                 "「メニュー」ボタンを押すと\n" "メニューが開きます。\n\n" "プレイヤーのステータス確認や\n" "所持アイテムの使用ができます。\n\n" "また、武器の切り替えも\n" "「装備ツール」のメニューからかできます。") {}

SaveMenuHelpAction::SaveMenuHelpAction(GameMasterHandler* handler)
    : HelpAction(handler, 5, "セーブについて",
                 "この自動販売機に話しかけると\n" "選んだシオリにセーブすることができます。\n\n" "ゲームを閉じても「続きから始める」で\n" "セーブした個所から再開出来るようになります。\n\n\n" "適度な休憩を心がけましょう。") {}

// Each page keeps only the strings given here; nothing else differs between the subclasses.
DifficultyMenuHelpAction::DifficultyMenuHelpAction(GameMasterHandler* handler)
    : HelpAction(handler, 6, "難易度選択について",
                 "自販機横のカエルに話しかけると、\n" "難易度を切り替えることができます。") {}

MeleeHelpAction::MeleeHelpAction(GameMasterHandler* handler)
    : HelpAction(handler, 7, "近接攻撃について",
                 "武器を手に入れると近接攻撃が\n" "出来るようになります。\n\n" "チャージした分だけ敵にダメージが入り、\n" "フルチャージすると\n" "周囲の弾幕を消す事ができます。\n\n" "また、通常の特殊効果は\nフルチャージしたときにだけ発動します。\n\n" "敵の近接攻撃のタイミングに合わせて\n" "武器を振るとカウンターが発動します。\n\n" "カウンターはチャージに関係なく\n" "特殊効果(カウンター)やダメージが入ります。\n" "※弾消しはできません。") {}

AtlasHelpAction::AtlasHelpAction(GameMasterHandler* handler)
    : HelpAction(handler, 8, "地図について",
                 "メニューの「メタ」から地図を開くと、\n" "自分の現在位置と今移動できるエリア\n" "の確認ができます。\n\n" "また、エリアに何かしらの施設があると、\n" "地図上にアイコンで表示されます。\n\n" "周囲の弾幕を消す事ができます。\n\n" "ストーリーが進むと地図に表示される\nエリアも増えていきます。\n\n" "迷子になったら確認しましょう。") {}

// Id 9 is the last below kPageCount. A page with an id at or past GrobalDataInfo::kHelpPages
// always reads as locked, and one at or past kPageCount has no slot in the list.
PlayerSelectHelpAction::PlayerSelectHelpAction(GameMasterHandler* handler)
    : HelpAction(handler, 9, "操作キャラの変更",
                 "上下にページを切り替えると\n" "操作キャラが変更できます。\n" "※ストーリーの進行具合によっては\n　選択不可になったりすることがあります。\n\n" "キャラ名の横に付箋が張られている方が\n" "操作中のキャラになります。\n\n" "アイテムやポイントは共通ですが、\n武器やステータスはキャラで異なります。\n") {}

}  // namespace act
