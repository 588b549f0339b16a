/*
 * Loads and frees the head-up display pictures: HP bars, life and bomb gauges, the hitbox,
 * difficulty, cut-in and status icons, panels and gauges. load() mixes named lists with numbered
 * folders read by loadNumbered. release() lists the single handles once and walks each array, so a
 * new field has to be added to both.
 */
#include "Resource/Images/ScoreBoradImage.h"

#include <string>

#include "Resource/ResourceFiles.h"

namespace res {

namespace {

// Reads <folder>0.png through <folder>(count-1).png into the first count slots. count defaults to
// the whole array, and a smaller count leaves the later slots untouched.
template <std::size_t N>
void loadNumbered(const std::string& folder, std::array<int, N>& list, std::size_t count = N) {
    for (std::size_t i = 0; i < count; ++i) files::image(folder + std::to_string(i) + ".png", &list[i]);
}

}  // namespace

void ScoreBoradImage::init() { *this = ScoreBoradImage(); }  // every handle back to 0

void ScoreBoradImage::load() {
    const std::string dir = "/image/GUI/ScoreBoard/";
    files::images(dir, {{"Enemy/Minion/hp_bar.png", &minionHpBar_},
                        {"Enemy/Minion/hp_damage_bar.png", &minionHpDamageBar_},
                        {"Enemy/Minion/hp_box.png", &minionHpBox_},
                        {"Enemy/Boss/hp_bar.png", &bossHpBar_},
                        {"Enemy/Boss/hp_damage_bar.png", &bossHpDamageBar_},
                        {"Enemy/Boss/hp_box.png", &bossHpBox_}});
    // Each of the three life folders yields four icons, 0.png to 3.png, because these arrays hold
    // 4 handles.
    loadNumbered(dir + "Life/icon/", lifeIcons_);
    loadNumbered(dir + "Life/ex_icon/", exIcons_);
    loadNumbered(dir + "Life/add_edge/", addEdges_);
    // bomCharacterIcons_ and difficultyIcons_ are filled here by name. Their slot order is the
    // index that getBomCharacterIcon and getDifficultyIcon take; for example, difficulty 3 is
    // unknown.png.
    files::images(dir, {{"Life/life_edge.png", &lifeEdge_},
                        {"Bom/edge.png", &bomEdge_},
                        {"Bom/gage.png", &bomGauge_},
                        {"Bom/max_state.png", &bomMaxState_},
                        {"Bom/CharacterIcon/mira.png", &bomCharacterIcons_[0]},
                        {"Bom/CharacterIcon/azuma.png", &bomCharacterIcons_[1]},
                        {"PlayerHitbox/middle.png", &hitboxMiddle_},
                        {"PlayerHitbox/edge.png", &hitboxEdge_},
                        {"Difficulty/easy.png", &difficultyIcons_[0]},
                        {"Difficulty/normal.png", &difficultyIcons_[1]},
                        {"Difficulty/hard.png", &difficultyIcons_[2]},
                        {"Difficulty/unknown.png", &difficultyIcons_[3]}});
    // Only eight cut-ins, 0.png to 7.png, are read into the nine-slot array.
    loadNumbered(dir + "CutIn/", cutIns_, 8);
    // abnormalIcons_ slot 0 is none.png, and slots 1 to 7 take the status files in the order
    // listed.
    files::images(dir, {{"CutIn/bullet_name.png", &bulletName_},
                        {"AbnormalIcon/none.png", &abnormalIcons_[0]},
                        {"AbnormalIcon/bom_heal.png", &abnormalIcons_[1]},
                        {"AbnormalIcon/ex_heart.png", &abnormalIcons_[2]},
                        {"AbnormalIcon/exp_up.png", &abnormalIcons_[3]},
                        {"AbnormalIcon/strength.png", &abnormalIcons_[4]},
                        {"AbnormalIcon/melee_protect.png", &abnormalIcons_[5]},
                        {"AbnormalIcon/cooldown_support.png", &abnormalIcons_[6]},
                        {"AbnormalIcon/thunder_protect.png", &abnormalIcons_[7]},
                        {"panel_2d.png", &panel2d_},
                        {"panel_3d.png", &panel3d_},
                        {"BossBullet/bullet_timer.png", &bulletTimer_},
                        {"BossBullet/bullet_life.png", &bulletLife_},
                        {"Npc/talk.png", &npcTalk_},
                        {"SkipGauge/back.png", &skipGaugeBack_},
                        {"SkipGauge/front.png", &skipGaugeFront_}});
}

void ScoreBoradImage::release() {
    files::deleteImages({&minionHpBar_, &minionHpDamageBar_, &minionHpBox_, &bossHpBar_, &bossHpDamageBar_,
                         &bossHpBox_, &lifeEdge_, &bomEdge_, &bomGauge_, &bomMaxState_, &hitboxMiddle_, &hitboxEdge_,
                         &bulletName_, &panel2d_, &panel3d_, &bulletTimer_, &bulletLife_, &npcTalk_, &skipGaugeBack_,
                         &skipGaugeFront_});
    // These four arrays all hold 4 handles, so one loop over raw pointers with a fixed count of 4
    // covers them; resizing any of them means changing this count.
    for (auto* list : {lifeIcons_.data(), exIcons_.data(), addEdges_.data(), difficultyIcons_.data()})
        for (int i = 0; i < 4; ++i) files::deleteImage(&list[i]);
    for (int& h : bomCharacterIcons_) files::deleteImage(&h);
    // Walks all nine slots, index 8 included.
    for (int& h : cutIns_) files::deleteImage(&h);
    for (int& h : abnormalIcons_) files::deleteImage(&h);
}

}  // namespace res
