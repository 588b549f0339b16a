// The thirteen states every boss, minion and player carries, by name, in the
// order of the HUD rows.
#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAAzumaBom.h"
#include "Application/GameObjects/GOCAbnormalState/GOCABomHeal.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAExHeart.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAExpUp.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAFrame.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAIce.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAMeleeProtect.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAMiraLevel1.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAShizukuSpeed.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAStrengthUp.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAThunder.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAThunderProtect.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAWeaponCooldownSupport.h"
#include "Application/GameObjects/GOCharacter/GOCharacter.h"

namespace obj {

namespace {

// The template over the owner type lets one list of calls serve both overloads below, so enemies
// and players get the same states in the same order.
template <class Owner>
void addAll(component::GOCAbnormalStateComponent& states, Owner* owner) {
    // Each call pairs a state class with its name string. A new state needs its header included
    // above and a call here.
    states.add<GOCAThunder>(owner, "thunder");
    states.add<GOCAStrengthUp>(owner, "strength_up");
    states.add<GOCAShizukuSpeed>(owner, "shizuku_speed");
    states.add<GOCAFrame>(owner, "frame");
    states.add<GOCAIce>(owner, "ice");
    states.add<GOCABomHeal>(owner, "bom_heal");
    states.add<GOCAExHeart>(owner, "ex_heart");
    states.add<GOCAExpUp>(owner, "exp_up");
    states.add<GOCAThunderProtect>(owner, "thunder_protect");
    states.add<GOCAMeleeProtect>(owner, "melee_protect");
    states.add<GOCAWeaponCooldownSupport>(owner, "weapon_charge");
    states.add<GOCAMiraLevel1>(owner, "mira_level_1");
    states.add<GOCAAzumaBom>(owner, "azuma_bom");
}

}  // namespace

// On an enemy, frame, ice, shizuku_speed and thunder run their own enemy hook. The player buffs
// keep the empty base hook.
void addAbnormalStates(component::GOCAbnormalStateComponent& states, GOCEnemy* owner) { addAll(states, owner); }

// On a player, frame and ice keep the empty base player hook, while thunder and shizuku_speed
// override both hooks.
void addAbnormalStates(component::GOCAbnormalStateComponent& states, GOCPlayer* owner) { addAll(states, owner); }

}  // namespace obj
