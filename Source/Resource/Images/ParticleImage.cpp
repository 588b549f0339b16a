/*
 * Loads and frees particle and effect pictures kept in three forms: single files, sheets cut into
 * fixed arrays, and numbered animations held in vectors. load() sizes each animation vector to its
 * frame count, so getHitCounter() and the other vector getters see exactly the frames read.
 */
#include "Resource/Images/ParticleImage.h"

#include <string>

#include "Resource/ResourceFiles.h"
#include "library/LibHelper/LibHelper.h"

namespace res {

namespace {

// An animated set: a new list of `frames` handles from <folder>/anim_0000.png on.
void loadAnimation(const std::string& folder, int frames, std::vector<int>& list) {
    // assign discards what the list held and leaves frames zeros, for example 5 slots for
    // HitCounter, which the loop then fills from anim_0000 through anim_0004.
    list.assign(static_cast<std::size_t>(frames), 0);
    for (int i = 0; i < frames; ++i)
        files::image(folder + "/anim_" + LibHelper::zeroPad(std::to_string(i), 4) + ".png",
                     &list[static_cast<std::size_t>(i)]);
}

}  // namespace

void ParticleImage::init() { *this = ParticleImage(); }  // every handle 0, every list at its length

void ParticleImage::load() {
    const std::string dir = "/image/Particle/";
    files::image(dir + "Player/death.png", &playerDeath_);
    files::image(dir + "Bullet/spawn.png", &spawn_);
    // The first count equals the destination array's length, 10 for clear_ and 5 for
    // deathExplosion_, because the split handles are written through data() and no size is passed.
    files::splitImage(dir + "Bullet/clear.png", 10, 10, 1, 48, 48, clear_.data());
    files::splitImage(dir + "Enemy/death_explosion.png", 5, 5, 1, 112, 113, deathExplosion_.data());
    loadAnimation(dir + "Enemy/HitCounter", 5, hitCounter_);
    files::images(dir, {{"Enemy/death.png", &death_},
                        {"Enemy/melee_charge.png", &meleeCharge_},
                        {"Enemy/hit.png", &hit_},
                        {"Enemy/charge.png", &charge_}});
    loadAnimation(dir + "Abnormal/Thunder", 3, thunder_);
    loadAnimation(dir + "Abnormal/StatusUp", 5, statusUp_);
    loadAnimation(dir + "Abnormal/Fire", 3, fire_);
    files::image(dir + "Abnormal/swoon_star.png", &swoonStar_);
}

void ParticleImage::release() {
    files::deleteImages({&playerDeath_, &spawn_, &death_, &meleeCharge_, &hit_, &charge_, &swoonStar_});
    for (int& h : clear_) files::deleteImage(&h);
    for (int& h : deathExplosion_) files::deleteImage(&h);
    // Walks each animation vector at its current length, so it frees as many handles as the last
    // load() put in it.
    for (auto* list : {&hitCounter_, &thunder_, &statusUp_, &fire_})
        for (int& h : *list) files::deleteImage(&h);
}

}  // namespace res
