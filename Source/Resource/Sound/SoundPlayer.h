#pragma once
// Music and sound effects with fades.
#include <memory>

namespace res {
class ResourceList;
}

namespace app {

class SoundPlayer {
public:
    explicit SoundPlayer(std::shared_ptr<res::ResourceList> list) : list_(std::move(list)) {}

    void updateFade() {}
    void loadConfigVolume() {}

private:
    std::shared_ptr<res::ResourceList> list_;
};

}  // namespace app
