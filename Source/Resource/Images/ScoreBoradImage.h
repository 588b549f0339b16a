/*
 * All head-up display handles live in one object as ints and small arrays, each zero until load().
 * The getters return the stored numbers, and the indexed ones read a slot through handleAt.
 */
#pragma once
// The head-up display pictures.
#include <array>

#include "Resource/Resource.h"

namespace res {

class ScoreBoradImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    int getMinionHpBar() const { return minionHpBar_; }
    int getMinionHpDamageBar() const { return minionHpDamageBar_; }
    int getMinionHpBox() const { return minionHpBox_; }
    int getBossHpBar() const { return bossHpBar_; }
    int getBossHpDamageBar() const { return bossHpDamageBar_; }
    int getBossHpBox() const { return bossHpBox_; }
    int getLifeIcon(int i) const { return handleAt(lifeIcons_, i); }
    int getExIcon(int i) const { return handleAt(exIcons_, i); }
    int getAddEdge(int i) const { return handleAt(addEdges_, i); }
    int getLifeEdge() const { return lifeEdge_; }
    int getBomEdge() const { return bomEdge_; }
    int getBomGauge() const { return bomGauge_; }
    int getBomMaxState() const { return bomMaxState_; }
    // playerKind 0 is Mira's icon and 1 is Azuma's, matching the file order in load().
    int getBomCharacterIcon(int playerKind) const { return handleAt(bomCharacterIcons_, playerKind); }
    int getHitboxMiddle() const { return hitboxMiddle_; }
    int getHitboxEdge() const { return hitboxEdge_; }
    // difficulty 0 to 3 selects easy, normal, hard and unknown.
    int getDifficultyIcon(int difficulty) const { return handleAt(difficultyIcons_, difficulty); }
    // Indices 0 to 7 come from CutIn/0.png to CutIn/7.png.
    int getCutIn(int i) const { return handleAt(cutIns_, i); }
    int getBulletName() const { return bulletName_; }
    // i 0 is the none icon; 1 to 7 follow the order of the AbnormalIcon files in load().
    int getAbnormalIcon(int i) const { return handleAt(abnormalIcons_, i); }
    int getPanel2D() const { return panel2d_; }
    int getPanel3D() const { return panel3d_; }
    int getBulletTimer() const { return bulletTimer_; }
    int getBulletLife() const { return bulletLife_; }
    int getNpcTalk() const { return npcTalk_; }
    int getSkipGaugeBack() const { return skipGaugeBack_; }
    int getSkipGaugeFront() const { return skipGaugeFront_; }

private:
    int minionHpBar_ = 0, minionHpDamageBar_ = 0, minionHpBox_ = 0;
    int bossHpBar_ = 0, bossHpDamageBar_ = 0, bossHpBox_ = 0;
    // release() frees these three with a fixed count of 4, so their length must stay 4.
    std::array<int, 4> lifeIcons_{}, exIcons_{}, addEdges_{};
    int lifeEdge_ = 0;
    int bomEdge_ = 0, bomGauge_ = 0, bomMaxState_ = 0;
    std::array<int, 2> bomCharacterIcons_{};
    int hitboxMiddle_ = 0, hitboxEdge_ = 0;
    // Also freed with the fixed count of 4 in release().
    std::array<int, 4> difficultyIcons_{};
    std::array<int, 9> cutIns_{};  // index 8 has no picture
    int bulletName_ = 0;
    // Eight slots for the eight AbnormalIcon files that load() names.
    std::array<int, 8> abnormalIcons_{};
    int panel2d_ = 0, panel3d_ = 0;
    int bulletTimer_ = 0, bulletLife_ = 0;
    int npcTalk_ = 0;
    int skipGaugeBack_ = 0, skipGaugeFront_ = 0;
};

}  // namespace res
