/*
 * Fills the fourteen loading-screen handles: slots 0 to 9 take get_up_animation frames 0.png to
 * 9.png, slots 10 and 11 the running and stopped texts, and slots 12 and 13 the two mirakurage
 * pictures.
 */
#include "Resource/Images/LoadingImage.h"

#include <string>

#include "Resource/ResourceFiles.h"

namespace res {

void LoadingImage::load() {
    const std::string dir = "/image/GUI/Loading/";
    for (int i = 0; i < 10; ++i)
        files::image(dir + "get_up_animation/" + std::to_string(i) + ".png", &handles_[static_cast<size_t>(i)]);
    files::image(dir + "text_running.png", &handles_[10]);
    files::image(dir + "text_stopped.png", &handles_[11]);
    files::image(dir + "mirakurage_rota.png", &handles_[12]);
    files::image(dir + "mirakurage_stop.png", &handles_[13]);
}

}  // namespace res
