/*
 * Builds the table of script functions the novel editor knows. Each entry holds a call prefix, a
 * display label, argument labels, argument descriptors, two text flags, which arguments are
 * required, and a category number. The table lives in a global that build clears and fills again.
 * add appends to it and stamps each entry with the category last passed to setCategory, so every
 * entry must be registered after its category is set. Choice lists taken from other vocabulary
 * tables are copied once per build through Snapshot, and add aborts the program when an entry's
 * counts disagree.
 */
#include "Application/ObjectAction/Editor/Novel/NovelFunctionEncodeList.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Application/Vocabulary/BossIds.h"
#include "Application/Vocabulary/ItemKinds.h"
#include "Application/Vocabulary/MinionKinds.h"
#include "Application/Vocabulary/Motion2DDirections.h"
#include "Application/Vocabulary/NovelKeys.h"
#include "Application/Vocabulary/NpcKinds.h"
#include "Application/Vocabulary/PlayerKinds.h"
#include "Application/Vocabulary/SoundIds.h"
#include "Application/Vocabulary/StageIds.h"
#include "Resource/Data/WeaponData.h"

namespace act {
namespace {

// Filled only through add; build clears it first.
std::vector<NovelFunctionEntry> g_entries;
// Stamped on every entry that add appends, until setCategory changes it.
int g_category = 0;

// Prints an assertion-style line to stderr and aborts; add calls it when a registered entry breaks
// the counting rules.
[[noreturn]] void failInvariant(int line) {
    std::fprintf(stderr, "Assertion failed: 0, file %s, line %d\n",
                 "Source/Application/ObjectAction/EdittorActions/NovelEdittorAction/NovelFunctionEncodeList/"
                 "NovelFunctionEncodeList",
                 line);
    std::abort();
}

using Arg = NovelFunctionArgument;
using Strings = std::vector<std::string>;

// Each descriptor helper fixes a kind number; only the choice kind, 2, carries labels and values.
Arg none() { return {0, {}, {}}; }
Arg raw() { return {1, {}, {}}; }
Arg tag() { return {3, {}, {}}; }
Arg number() { return {4, {}, {}}; }
Arg text() { return {5, {}, {}}; }
// Labels and values pair up by position, so both lists must have the same length, which add
// checks.
Arg choice(Strings labels, Strings values) { return {2, std::move(labels), std::move(values)}; }
// Uses one list for both labels and values, so each choice is written as its own label.
Arg choiceSame(const Strings& labels) { return {2, labels, labels}; }

template <typename Table>
Strings namesOf(const Table& table) {
    Strings names;
    for (const auto& row : table) names.emplace_back(row.name);
    return names;
}
template <typename Table>
Strings idsOf(const Table& table) {
    Strings ids;
    for (const auto& row : table) ids.push_back(std::to_string(row.id));
    return ids;
}
template <typename Table>
Strings plainNames(const Table& table) {
    return Strings(table.begin(), table.end());
}

// The choice lists that come from other tables, as they are when the list is built.
struct Snapshot {
    // Each member is filled from its table when the Snapshot is constructed, which happens once
    // per build.
    Strings playerKinds = namesOf(PLAYER_KINDS);
    Strings charaKeys = namesOf(NOVEL_CHARA_KEYS);
    Strings bossIds = plainNames(BOSS_IDS);
    Strings itemKinds = namesOf(ITEM_KINDS);
    Strings backgrounds = plainNames(NOVEL_BACKGROUND_IDS);
    Strings objectPictures = namesOf(OBJECT_PICTURE_KEYS);
    Strings seIds = namesOf(SE_IDS);
    Strings npcKinds = namesOf(NPC_KINDS);
    Strings directions4 = namesOf(MOTION_2D_DIRECTIONS_4);
    Strings stageNames = namesOf(STAGE_IDS);
    // Names and ids come from the same table, so choices built from this pair always have equal
    // lengths.
    Strings stageValues = idsOf(STAGE_IDS);
    Strings directions8 = namesOf(MOTION_2D_DIRECTIONS_8);
    Strings directions8Values = idsOf(MOTION_2D_DIRECTIONS_8);
    Strings playerMotions = namesOf(PLAYER_MOTIONS);
    Strings playerMotionValues = idsOf(PLAYER_MOTIONS);
    Strings minionKinds = plainNames(MINION_KINDS);
    Strings minionValues;
    Strings stageMusic, novelMusic, weapons, weaponValues;

    Snapshot() {
        // Minion choices are written as their position: the first kind as "0", the second as "1".
        for (std::size_t i = 0; i < minionKinds.size(); ++i) minionValues.push_back(std::to_string(i));
        // BGM rows with an id below 17 go to the stage music list and the rest to the novel music
        // list.
        for (const IdName& row : BGM_IDS) (row.id < 17 ? stageMusic : novelMusic).emplace_back(row.name);
        weapons = res::WeaponData::getWeaponNames();
        // Each weapon name is wrapped in double quotes, one value per name, so the labels and
        // values match in length.
        for (const std::string& name : weapons) weaponValues.push_back("\"" + name + "\"");
    }
};

void reg(const char* name, const char* label, Strings labels, std::vector<Arg> args, bool utf8 = false,
         bool multiLine = false, std::vector<bool> required = {}) {
    // Without explicit flags every argument is required, and there is at least one flag even with
    // zero labels: two labels give {true, true}, and none gives {true}.
    if (required.empty()) required.assign(std::max<std::size_t>(labels.size(), 1), true);
    NovelFunctionEncodeList::add(name, label, std::move(labels), std::move(args), utf8, multiLine,
                                 std::move(required));
}
// Functions without arguments: no labels, one kind-0 descriptor, the flag as given.
void regBare(const char* name, const char* label, bool required = true) {
    // Unlike a reg call with {""} and none(), this leaves the label list empty, so add checks none
    // of the counts.
    NovelFunctionEncodeList::add(name, label, {}, {none()}, false, false, {required});
}

}  // namespace

const std::vector<NovelFunctionEntry>& NovelFunctionEncodeList::entries() { return g_entries; }

void NovelFunctionEncodeList::setCategory(int category) { g_category = category; }

void NovelFunctionEncodeList::add(const std::string& name, const std::string& label,
                                  std::vector<std::string> argumentLabels,
                                  std::vector<NovelFunctionArgument> arguments, bool utf8Text, bool multiLine,
                                  std::vector<bool> requiredArguments) {
    const std::size_t n = argumentLabels.size();
    // With one label only the descriptor count must match; from two labels on, the required flags
    // must match too, so a single-label entry may carry any number of flags.
    if ((n >= 1 && arguments.size() != n) || (n >= 2 && requiredArguments.size() != n)) failInvariant(1037);
    // Every choice descriptor must pair each of its labels with a value.
    for (const NovelFunctionArgument& argument : arguments)
        if (argument.kind == 2 && argument.choiceLabels.size() != argument.choiceValues.size())
            failInvariant(1045);
    // The name is stored with "(" appended, e.g. "FadeOut" becomes "FadeOut(", and the entry gets
    // the current g_category.
    g_entries.push_back({name + "(", label, std::move(argumentLabels), std::move(arguments), utf8Text, multiLine,
                         std::move(requiredArguments), g_category});
}

void NovelFunctionEncodeList::build() {
    // Clearing first makes build repeatable; each NovelEdittorAction constructor calls it.
    g_entries.clear();
    // The vocabulary tables are read once here and shared by all the choices below.
    const Snapshot s;
    // yesNo and noYes hold the same pairs in opposite order, so their first choice differs: "true"
    // for yesNo, "false" for noYes.
    const Arg yesNo = choice({"する", "しない"}, {"true", "false"});
    const Arg noYes = choice({"しない", "する"}, {"false", "true"});
    const Arg validInvalid = choice({"有効", "無効"}, {"true", "false"});
    // Both the labels and the values are the literal "true" and "false".
    const Arg trueFalse = choiceSame({"true", "false"});
    // The face part choices write calls such as "brow(1)" as the argument value.
    const Arg brow = choice({"通常", "困り", "キリッ"}, {"brow(0)", "brow(1)", "brow(2)"});
    const Arg eye = choice({"開き", "まばたき", "閉じ", "閉じ(ニッコリ)", "ウィンク"},
                           {"eye(0)", "eye(1)", "eye(2)", "eye(3)", "eye(4)"});
    const Arg mouth = choice({"閉じ(通常)", "口パク(通常)", "閉じ(むっ)", "口パク(むっ)"},
                             {"mouth(0)", "mouth(1)", "mouth(2)", "mouth(3)"});
    const Arg playerKinds = choiceSame(s.playerKinds);
    const Arg charaKeys = choiceSame(s.charaKeys);
    const Arg itemKinds = choiceSame(s.itemKinds);
    const Arg weapons = choice(s.weapons, s.weaponValues);
    const Arg directions8 = choice(s.directions8, s.directions8Values);
    const Arg npcKinds = choiceSame(s.npcKinds);
    // Only the first of four arguments is required.
    const std::vector<bool> firstOnly4 = {true, false, false, false};

    setCategory(0);
    // Category 0 has a single entry: one raw argument under an empty label.
    reg("unknownFunction", "unknown", {""}, {raw()});

    setCategory(1);
    reg("DistanceSkip", "XZ軸の距離で進める", {"移動距離"}, {number()});
    reg("DistanceXSkip", "X軸の距離で進める", {"移動距離"}, {number()});
    reg("DistanceZSkip", "Z軸の距離で進める", {"移動距離"}, {number()});
    // This label contains a line break.
    reg("WaitAndSkip", "時間で進める", {"待機時間\n(フレーム)"}, {number()});

    setCategory(2);
    reg("FadeOut", "フェードアウト", {"時間", "フェードする暗さ"}, {number(), number()});
    reg("FadeIn", "フェードイン", {"時間", "フェードする暗さ"}, {number(), number()});
    reg("SetStoryNumber", "ストーリー番号の設定", {"ストーリー番号"}, {number()});
    reg("ChangeMode", "ゲームモード変更", {"ゲームモード", "2D方向"},
        {choice({"通常(3D)", "ボス戦(2D)"}, {"0", "1"}), choice({"正面(デフォルト)", "右向き"}, {"0", "1"})});
    // An empty label with a none() descriptor gives a one-argument entry, unlike regBare, which
    // registers no labels.
    reg("ScoreStart", "スコア計測を開始", {""}, {none()});
    reg("startBossBullet", "ボス弾幕を開始します", {"ストーリー番号"}, {number()});
    reg("callAutoSave", "自動セーブ", {""}, {none()});
    reg("PlayerUnlockType", "自機をアンロックします", {"種類"}, {playerKinds});
    reg("PlayerSubUnlockType", "自機をロックします", {"種類"}, {playerKinds});
    reg("PlayerChangeType", "自機キャラを変える", {"種類"}, {playerKinds});
    reg("PlayerBackType", "自機キャラを戻す", {""}, {none()});
    reg("PlayerBomCall", "ボムを強制発動", {""}, {none()});
    reg("EndEvent", "終了させる", {""}, {none()});

    setCategory(3);
    reg("OpenItemShop", "アイテムショップを開く", {""}, {none()});
    reg("OpenScoreSaveMenu", "スコアセーブを開く", {""}, {none()});

    setCategory(4);
    // Five arguments (a tag, a chara key choice and three numbers), all required by default.
    reg("NovelModel.summon", "立ち絵表示", {"キャラタグ", "立ち絵番号", "座標X", "座標Y", "サイズ"},
        {tag(), charaKeys, number(), number(), number()});
    reg("NovelModel.desummon", "立ち絵非表示", {"キャラタグ"}, {tag()});
    reg("Chara.setSerifBoxSide", "会話ボックスの横に配置", {"キャラタグ", "有効化"}, {tag(), yesNo});
    reg("NovelModel.statusAll", "全状態の設定", {"キャラタグ", "眉", "目", "口", "後ろ化"},
        {tag(), brow, eye, mouth, noYes});
    reg("NovelModel.statusFace", "表情のみの設定", {"キャラタグ", "眉", "目", "口"}, {tag(), brow, eye, mouth});
    reg("NovelModel.statusMouthAndBack", "口のタイプと後ろ化", {"キャラタグ", "口の種類", "後ろ化"},
        {tag(), mouth, noYes});
    reg("NovelModel.setFacialEffect", "アニメエフェクト", {"キャラタグ", "アニメーション", "座標X", "座標Y"},
        {tag(),
         choice({"アクセント！", "音符", "汗", "怒り", "どんより", "停止"},
                {"ACCENT", "HAPPY", "SWEAT", "ANGRY", "BLACK", "STOP"}),
         number(), number()});
    reg("NovelModel.setMotion", "モーションを設定", {"キャラタグ", "タイプ", "時間"},
        {tag(), choice({"身震い", "落下"}, {"0", "1"}), number()});
    reg("NovelModel.setMove", "時間をかけて移動", {"キャラタグ", "座標X", "座標Y", "時間"},
        {tag(), number(), number(), number()});
    reg("NovelModel.setPos", "座標を指定", {"キャラタグ", "座標X", "座標Y"}, {tag(), number(), number()});
    reg("NovelModel.setType", "タイプを指定", {"キャラタグ", "タイプ"}, {tag(), charaKeys});
    reg("NovelModel.setSize", "サイズを指定", {"キャラタグ", "サイズ"}, {tag(), number()});
    reg("NovelModel.setBrow", "眉", {"キャラタグ", "種類"}, {tag(), brow});
    reg("NovelModel.setEye", "目", {"キャラタグ", "種類"}, {tag(), eye});
    reg("NovelModel.setMouth", "口", {"キャラタグ", "種類"}, {tag(), mouth});
    reg("NovelModel.setBody", "体", {"キャラタグ", "種類"},
        {tag(), choice({"通常", "ボロボロ", "ポーズ"}, {"0", "1", "2"})});
    reg("NovelModel.setBack", "後ろ化", {"キャラタグ", "フラグ"}, {tag(), noYes});

    setCategory(5);
    // Both text flags are set, and only the first argument is required.
    reg("NovelText.setSerifSimpleInfo", "セリフ", {"名前", "1行目", "2行目", "3行目"},
        {text(), text(), text(), text()}, true, true, firstOnly4);
    // The first two arguments are required and the three text lines are not.
    reg("NovelText.setSerifAllInfo", "セリフ(向き指定あり)", {"向き", "名前", "1行目", "2行目", "3行目"},
        {choice({"左向き", "右向き", "向きなし"}, {"0", "1", "2"}), text(), text(), text(), text()}, true, true,
        {true, true, false, false, false});
    regBare("NovelText.hideBox", "セリフボックスの非表示");
    regBare("SystemMessage.hideBox", "システムメッセージの非表示");
    reg("SystemMessage.setColor", "画面中央のテキストに色を設定", {"R", "G", "B"}, {number(), number(), number()});
    {
        Strings labels;
        std::vector<bool> required;
        // Builds the labels "テキスト1" to "テキスト10" with only the first required; the ten text
        // descriptors match that count.
        for (int i = 1; i <= 10; ++i) {
            labels.push_back("テキスト" + std::to_string(i));
            required.push_back(i == 1);
        }
        reg("SystemMessage.setMessage", "画面中央に表示", labels, std::vector<Arg>(10, text()), true, false,
            required);
    }
    reg("NovelText.setX", "セリフのX座標を変更", {"x座標"}, {number()});
    reg("NovelText.setY", "セリフのY座標を変更", {"y座標"}, {number()});
    reg("Message.setColor", "セリフの色を設定する", {"設定するパーツ", "R", "G", "B"},
        {choice({"名前", "1行目", "2行目", "3行目"}, {"0", "1", "2", "3"}), number(), number(), number()});
    regBare("Message.setBoxR", "セリフボックスを右向きに");
    regBare("Message.setBoxL", "セリフボックスを左向きに");
    regBare("NovelOverRayText.hideBox", "オーバーレイテキスト非表示");
    {
        Strings labels;
        std::vector<bool> required;
        // The same pattern with eight lines.
        for (int i = 1; i <= 8; ++i) {
            labels.push_back("テキスト" + std::to_string(i));
            required.push_back(i == 1);
        }
        reg("NovelOverRayText.setOverText", "オーバーレイテキスト表示", labels, std::vector<Arg>(8, text()), true,
            false, required);
    }
    // Both text flags are set, and only the first argument is required.
    reg("NovelOverRayText.addTextLine", "オーバーレイテキスト追加", {"ID", "テキスト"}, {number(), text()}, true,
        false, {true, false});
    reg("NovelOverRayText.position", "オーバーレイ座標を指定", {"x", "y"}, {number(), number()}, true, false,
        {true, false});
    regBare("Message.endingTottaly", "クリアメッセージ");

    setCategory(6);
    // The two music entries split the BGM table at the Snapshot's id threshold.
    reg("PlayBGMInScene", "再生", {"タイプ"}, {choiceSame(s.stageMusic)});
    reg("PlayNovelBGMInScene", "再生(ノベル向け)", {"タイプ"}, {choiceSame(s.novelMusic)});
    regBare("StopBGMInScene", "停止");
    reg("PlaySEInScene", "SEを再生", {"タイプ"}, {choiceSame(s.seIds)});
    regBare("FadeOutBGMInScene", "フェードアウト");

    setCategory(7);
    reg("NovelBack", "表示", {"タイプ"}, {choiceSame(s.backgrounds)});
    reg("ObjectPicture.spawn", "画像を表示", {"ID", "X", "Y", "画像タイプ"},
        {number(), number(), number(), choiceSame(s.objectPictures)});
    reg("ObjectPicture.despawn", "画像を非表示", {"ID"}, {number()});

    setCategory(8);
    reg("summonBoss", "ボス召喚(2D)", {"ボスID", "タイプ"}, {number(), choiceSame(s.bossIds)});
    regBare("setAutoBossPosition", "全ボスを自動で位置に移動");
    reg("setBossBulletRange", "呼び出す弾幕番号の範囲を設定", {"最初の弾幕ID", "最後の弾幕ID"},
        {number(), number()});
    reg("setBossFinishNovelScriptName", "ボス戦終了後のノベルスクリプトを設定", {"名前"}, {text()});

    setCategory(9);
    // Shows the stage names and writes each stage's id.
    reg("ChangeArea", "エリア移動", {"ステージ番号", "X座標", "Z座標"},
        {choice(s.stageNames, s.stageValues), number(), number()});
    reg("transEventPlayerPosition", "座標を変更", {"X座標", "Z座標"}, {number(), number()});
    reg("PlayerMove.freezControl", "操作による移動を停止", {"停止"}, {yesNo});
    // Weapon choices write the quoted names built in Snapshot.
    reg("GiveWeapon", "武器を与える", {"武器データの種類", "ステータス乱数化"}, {weapons, yesNo});
    reg("GiveTargetPlayerWeapon", "対象プレイヤーに武器を与える",
        {"対象プレイヤー", "武器データの種類", "ステータス乱数化"}, {playerKinds, weapons, yesNo});
    // Five arguments, all required by default: one yesNo and four item kind choices.
    reg("GiveItem", "アイテムを与える",
        {"ツールかどうか", "Easy用のアイテム", "Nomal用のアイテム", "Hard用のアイテム", "VHard用のアイテム"},
        {yesNo, itemKinds, itemKinds, itemKinds, itemKinds});
    reg("PlayerMove.setWalk", "歩かせる", {"角度", "移動する時間"}, {directions8, number()});
    // The only regBare entry whose single flag is false.
    regBare("PlayerMove.NoMove", "歩くのをやめる", false);
    // Motion names and ids come from the same table, so they pair by position.
    reg("PlayerMove.setMotion", "モーションを指定する", {"モーションの種類", "角度"},
        {choice(s.playerMotions, s.playerMotionValues), directions8});

    setCategory(10);
    reg("NpcMove.transPosition", "座標を変更", {"NPC種類", "指定の種類内のID", "x", "z"},
        {npcKinds, number(), number(), number()});
    // NPC walking uses the four-direction names as both label and value, while the player entries
    // write the eight-direction ids.
    reg("NpcMove.setWalk", "歩かせる", {"NPC種類", "指定の種類内のID", "角度", "移動する時間"},
        {npcKinds, number(), choiceSame(s.directions4), number()});

    setCategory(11);
    // Minion kinds are written as their position in MINION_KINDS.
    reg("summonEventMinion", "雑魚敵を召喚",
        {"体力", "イベント軸基準X座標", "イベント軸基準Z座標", "種類", "弾幕パターン", "行動パターン"},
        {number(), number(), number(), choice(s.minionKinds, s.minionValues), number(), number()});
    // Uses literal true and false choices instead of the yesNo pairs.
    reg("setMinionDropItem", "雑魚敵のドロップアイテム", {"種類", "個数", "ツール系かどうか"},
        {itemKinds, number(), trueFalse});
    // validInvalid writes "true" for its first choice and "false" for its second.
    reg("setFixAxisX", "出現位置補正X", {"フラグ"}, {validInvalid});
    reg("setFixAxisZ", "出現位置補正Z", {"フラグ"}, {validInvalid});
    reg("clearField", "弾と雑魚敵のクリア", {""}, {none()});
}

}  // namespace act
