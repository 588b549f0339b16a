#pragma once
// Music and sound-effect handles, by BGM and SE id.
#include <array>

#include "Resource/Resource.h"

namespace res {

class SoundData : public Resource {
public:
    static constexpr int kBgm = 24;
    static constexpr int kSe = 31;

    void init() override { bgm_.fill(0); }
    void load() override;

    void loadBgm(int id, const char* file);
    void loadSe(int id, const char* file);
    // Music ids 0-13 loop back to their configured start; the others keep the
    // loop their files gave them.
    void setLoopPositions();

    int getBgm(int id) const { return handleAt(bgm_, id); }
    int getSe(int id) const { return handleAt(se_, id); }

private:
    std::array<int, kBgm> bgm_{};
    std::array<int, kSe> se_{};
};

}  // namespace res
