#pragma once
// Eremira's bomb before story 5: a magic dial with two needles that hurts
// every minion and boss for 280 frames, then wipes the shots around her.
#include "Application/ObjectAction/Weapon/BomAction.h"

namespace act {

class MiraBomAction : public BomAction {
public:
    explicit MiraBomAction(GameMasterHandler* handler) : BomAction(handler, 7) {}

    // Starts over from frame 0 when it runs already.
    void fire();

protected:
    void runTimeline(int c) override;

private:
    void growRings(int c);
    void needlesIn(int c);
    void growNeedles(int c);
    void turnNeedles(int c);
    void damage(int c);
    void turnDial(int c);
    void seal(int c);
    void sealGrow(int c);
    void sealFade(int c);
    void erase(int c);
    void end(int c);
    void turnText(int c);
};

}  // namespace act
