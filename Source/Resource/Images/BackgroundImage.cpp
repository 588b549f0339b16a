/*
 * Loads the two boss-camera backdrops into a fixed pair of handles and deletes both on release;
 * init zeroes both handles.
 */
#include "Resource/Images/BackgroundImage.h"

#include "Resource/ResourceFiles.h"

namespace res {

void BackgroundImage::init() { handles_.fill(0); }

void BackgroundImage::load() {
    files::images("/image/Background/",
                  {{"black_around.png", &handles_[0]}, {"Boss6Bullet/named_bullet_back.png", &handles_[1]}});
}

void BackgroundImage::release() {
    for (int& h : handles_) files::deleteImage(&h);
}

}  // namespace res
