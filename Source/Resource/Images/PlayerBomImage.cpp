/*
 * Builds the bomb-picture composite. PlayerBomImage::init() creates the Mira and Azuma parts,
 * MiraBomImage::init() creates Mira's level-1 part, and load() and release() are passed down to
 * each part. init() has to run before load() or release(), because until then the part pointers
 * are empty.
 */
#include "Resource/Images/PlayerBomImage.h"

#include "Resource/ResourceFiles.h"

namespace res {

void MiraLevel1BomImage::load() { files::image("/image/PlayerBom/EreMira/level_1/punch_hand.png", &punchHand_); }

void MiraLevel1BomImage::release() { files::deleteImage(&punchHand_); }

void MiraBomImage::init() {
    magicLock_ = magicText_ = dial_ = needleLong_ = needleShort_ = 0;
    // A fresh object replaces any earlier one, so holders of a pointer from getLevel1() keep the
    // old part alive while this resource works on the new one.
    level1_ = std::make_shared<MiraLevel1BomImage>();
    level1_->init();
}

void MiraBomImage::load() {
    files::images("/image/PlayerBom/EreMira/", {{"magiclock.png", &magicLock_},
                                                {"magic_text.png", &magicText_},
                                                {"dial.png", &dial_},
                                                {"needle_long.png", &needleLong_},
                                                {"needle_short.png", &needleShort_}});
    level1_->load();
}

void MiraBomImage::release() {
    files::deleteImages({&magicLock_, &magicText_, &dial_, &needleLong_, &needleShort_});
    level1_->release();
}

void AzumaBomImage::init() { cutIn_ = closeWave_ = damageArea_ = 0; }

void AzumaBomImage::load() {
    files::images("/image/PlayerBom/Azuma/",
                  {{"cut_in.png", &cutIn_}, {"close_wave.png", &closeWave_}, {"damage_area.png", &damageArea_}});
}

void AzumaBomImage::release() { files::deleteImages({&cutIn_, &closeWave_, &damageArea_}); }

void PlayerBomImage::init() {
    mira_ = std::make_shared<MiraBomImage>();
    azuma_ = std::make_shared<AzumaBomImage>();
    mira_->init();
    azuma_->init();
}

void PlayerBomImage::load() {
    mira_->load();
    azuma_->load();
}

void PlayerBomImage::release() {
    mira_->release();
    azuma_->release();
}

}  // namespace res
