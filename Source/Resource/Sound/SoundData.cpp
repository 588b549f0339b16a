/*
 * Loads each sound effect and each music track from its own folder into the slot of its id, taking
 * the file names from two fixed tables. A music id whose table entry is null gets no load. Loop
 * start points are applied afterwards, in a separate call.
 */
#include "Resource/Sound/SoundData.h"

#include <string>

#include "Application/Vocabulary/SoundIds.h"
#include "Resource/ResourceFiles.h"
#include "library/LibHelper/LibHelper.h"

namespace res {

namespace {

// Entry i is the file of SE id i; the array size ties this table to kSe.
constexpr const char* kSeFiles[SoundData::kSe] = {
    "Bullet00.wav",     "Bullet01.wav",     "Laz00.wav",      "Laz01.wav",     "Kiran.wav",        "Explode.wav",
    "LunaticIn.wav",    "Charge.wav",       "Goooon.wav",     "BulletCharge.wav", "Break.wav",     "ClearBonus.wav",
    "GetBonus.wav",     "Gyun.wav",         "BossMeleeCharge.wav", "MiraBom.wav", "Shot.wav",      "HitEffect.wav",
    "HitCounter.wav",   "Melee.wav",        "Graze.wav",      "GetItem.wav",   "BomUp.wav",        "BomDown.wav",
    "LifeUp.wav",       "PlayerDamage.wav", "Select.wav",     "Cancel.wav",    "Ok.wav",           "AnswerPhone.wav",
    "JoinCall.wav",
};

// Ids 10 (ROOD_5), 14 (ROOD_EX) and 17 (ENDING) have no file.
constexpr const char* kBgmFiles[SoundData::kBgm] = {
    "title.ogg",          "camp-enviroment.ogg",  "1-rood.ogg",           "1-boss.ogg",
    "2-road.ogg",         "2-boss.ogg",           "3-rood.ogg",           "3-boss.ogg",
    "4-rood.ogg",         "4-boss.ogg",           nullptr,                "5-boss.ogg",
    "6-road.ogg",         "6-boss.ogg",           nullptr,                "ex-boss.ogg",
    "tutorial.ogg",       nullptr,                "Novel/BadAir.ogg",     "Novel/AfterNoon.ogg",
    "Novel/MiraFriends.ogg", "Novel/MissingTime.ogg", "Novel/LightSneaking.ogg", "Novel/RingRing.ogg",
};

}  // namespace

void SoundData::loadBgm(int id, const char* file) {
    // The id must be below kBgm; sound() loads again even if the slot already holds a handle.
    files::sound(std::string("/bgm/") + file, &bgm_[static_cast<std::size_t>(id)]);
}

void SoundData::loadSe(int id, const char* file) {
    files::sound(std::string("/SE/") + file, &se_[static_cast<std::size_t>(id)]);
}

void SoundData::load() {
    for (int id = 0; id < kSe; ++id) loadSe(id, kSeFiles[id]);
    for (int id = 0; id < kBgm; ++id)
        if (kBgmFiles[id]) loadBgm(id, kBgmFiles[id]);
}

void SoundData::setLoopPositions() {
    // Position i goes to music id i, so the loop table must not be longer than bgm_.
    for (std::size_t i = 0; i < BGM_LOOP_POSITIONS.size(); ++i)
        LibHelper::setSoundLoopPosition(BGM_LOOP_POSITIONS[i], bgm_[i]);
}

}  // namespace res
