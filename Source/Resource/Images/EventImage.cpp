/*
 * Loads the four area-change arrows into handles 1-4 and deletes all five handles on release;
 * handle 0 keeps the 0 that init gives it.
 */
#include "Resource/Images/EventImage.h"

#include "Resource/ResourceFiles.h"

namespace res {

void EventImage::init() { handles_.fill(0); }

void EventImage::load() {
    // Index by direction: 1 up, 2 down, 3 right, 4 left.
    files::images("/image/Events/", {{"area_change_up.png", &handles_[1]},
                                     {"area_change_down.png", &handles_[2]},
                                     {"area_change_right.png", &handles_[3]},
                                     {"area_change_left.png", &handles_[4]}});
}

void EventImage::release() {
    for (int& h : handles_) files::deleteImage(&h);
}

}  // namespace res
