/*
 * Declares four resource classes, each holding plain int handles that start at 0. MiraBomImage
 * owns a MiraLevel1BomImage, and PlayerBomImage owns one MiraBomImage and one AzumaBomImage, all
 * through shared_ptr.
 */
#pragma once
// Bomb pictures of the two characters: a composite of Mira's (with its
// level-1 part) and Azuma's sets. Only the outer resource sits in the table.
#include <memory>

#include "Resource/Resource.h"

namespace res {

// It has no init() of its own, so MiraBomImage's init() resets it only by making a new object.
class MiraLevel1BomImage : public Resource {
public:
    void load() override;
    void release() override;
    int getPunchHand() const { return punchHand_; }

private:
    int punchHand_ = 0;
};

class MiraBomImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    int getMagicLock() const { return magicLock_; }
    int getMagicText() const { return magicText_; }
    int getDial() const { return dial_; }
    int getNeedleLong() const { return needleLong_; }
    int getNeedleShort() const { return needleShort_; }
    // Returns a copy of the shared_ptr that shares ownership with this object; it is empty until
    // init() runs.
    std::shared_ptr<MiraLevel1BomImage> getLevel1() const { return level1_; }

private:
    int magicLock_ = 0, magicText_ = 0, dial_ = 0, needleLong_ = 0, needleShort_ = 0;
    std::shared_ptr<MiraLevel1BomImage> level1_;
};

class AzumaBomImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    int getCutIn() const { return cutIn_; }
    int getCloseWave() const { return closeWave_; }
    int getDamageArea() const { return damageArea_; }

private:
    int cutIn_ = 0, closeWave_ = 0, damageArea_ = 0;
};

class PlayerBomImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    // Both pointers stay empty until init(), and the copies returned share ownership of the parts.
    std::shared_ptr<MiraBomImage> getMira() const { return mira_; }
    std::shared_ptr<AzumaBomImage> getAzuma() const { return azuma_; }

private:
    std::shared_ptr<MiraBomImage> mira_;
    std::shared_ptr<AzumaBomImage> azuma_;
};

}  // namespace res
