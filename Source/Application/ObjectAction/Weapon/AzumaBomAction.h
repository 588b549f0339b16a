#pragma once
// Azuma's bomb: a cut-in, every minion destroyed and the azuma_bom state for
// 40 seconds, then a closing wave on the player; 2515 frames in all.
#include "Application/ObjectAction/Weapon/BomAction.h"

namespace act {

class AzumaBomAction : public BomAction {
public:
    explicit AzumaBomAction(GameMasterHandler* handler) : BomAction(handler, 2) {}

    // Starts over from frame 0 when it runs already.
    void fire();

protected:
    void runTimeline(int c) override;

private:
    void call(int c);
    void slideIn(int c);
    void strike(int c);
    void slideOut(int c);
    void clear(int c);
    void closeWave(int c);
    void followWave(int c);
    void end(int c);
};

}  // namespace act
