#include "Resource/Images/LoadingImage.h"

#include <string>

#include "library/LibHelper/LibHelper.h"

namespace res {

void LoadingImage::load() {
    const std::string dir = "/image/GUI/Loading/";
    for (int i = 0; i < 10; ++i)
        LibHelper::loadImage(dir + "get_up_animation/" + std::to_string(i) + ".png", &handles_[static_cast<size_t>(i)]);
    LibHelper::loadImage(dir + "text_running.png", &handles_[10]);
    LibHelper::loadImage(dir + "text_stopped.png", &handles_[11]);
    LibHelper::loadImage(dir + "mirakurage_rota.png", &handles_[12]);
    LibHelper::loadImage(dir + "mirakurage_stop.png", &handles_[13]);
}

}  // namespace res
