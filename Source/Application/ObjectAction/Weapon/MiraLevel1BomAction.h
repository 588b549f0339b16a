#pragma once
// Eremira's bomb after story 5: the dial without damage; when it finishes it
// grants extra hearts and the level-1 state through finishHook.
#include "Application/ObjectAction/Weapon/BomAction.h"

namespace act {

class MiraLevel1BomAction : public BomAction {
public:
    explicit MiraLevel1BomAction(GameMasterHandler* handler) : BomAction(handler, 7) {}

    // Starts over from frame 0 when it runs already.
    void fire();
    // Runs right after the bomb finished: ex_heart (1, 45 s) and mira_level_1 (1, 120 s).
    virtual void finishHook();

protected:
    void runTimeline(int c) override;
    // The named state of the current character, at the level for the seconds.
    void grant(const char* state, int level, int seconds) const;

private:
    void growRings(int c);
    void needlesIn(int c);
    void growNeedles(int c);
    void turnNeedles(int c);
    void turnDialSlow(int c);
    void chime(int c);
    void turnDialFast(int c);
    void seal(int c);
    void sealGrow(int c);
    void sealFade(int c);
    void end(int c);
    void turnText(int c);
};

}  // namespace act
