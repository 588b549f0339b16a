#pragma once
// The pool of bending lasers. Its free list is rebuilt at every update from the lasers that are
// not live, lowest first, so a laser that died this frame is not handed out before the next one.
#include <array>
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOBulletBendLaser;
}

namespace act {

class BendLaserAction : public ObjectAction {
public:
    static constexpr int kBendLasers = 4000;

    explicit BendLaserAction(GameMasterHandler* handler);
    ~BendLaserAction() override;

    void start() override;
    void update() override;
    void draw() override;

    // The lowest listed free slot with its laser switched on; -1 when none is listed.
    int acquire();

    const std::vector<std::shared_ptr<obj::GOBulletBendLaser>>& getBendLasers() const { return bendLasers_; }
    const std::vector<int>& getFreeSlots() const { return freeSlots_; }

private:
    // Makes the one-pass pictures when they are missing; false while the sheet is loading.
    bool preparePictures();

    std::vector<std::shared_ptr<obj::GOBulletBendLaser>> bendLasers_;
    // One picture per colour cell of the trail row, the last for any other colour.
    static constexpr int kPictures = 12;
    std::array<int, kPictures> pictures_{};
    std::vector<int> freeSlots_;
    std::size_t freeFront_ = 0;
};

}  // namespace act
