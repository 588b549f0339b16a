#pragma once
// The handlers behind ItemAcquisitionPattern, one per effect family. Each
// finds the actions it needs among the scene's actions when it is built and
// applies its kinds' rows of the item effect table to the current character.
#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOCPlayer;
}

namespace act {

class PlayerAction;
class PlayerCommonDataAction;
class PlayerDictionaryAction;
class PlayerExperienceAction;

// The sound every handler plays, when there is a sound player.
class ItemAcquisitionHandler : public ObjectAction {
public:
    ItemAcquisitionHandler(GameMasterHandler* handler, component::ObjectActionComponent* component);

protected:
    void playSe(int id) const;
    // The current character; null without a player action.
    obj::GOCPlayer* currentPlayer() const;
    // hp + amount, at most hp_max.
    void heal(int amount) const;

    PlayerAction* playerAction_ = nullptr;
};

// ITEM_EXP: experience by difficulty.
class ExpItemAcquisitions : public ItemAcquisitionHandler {
public:
    ExpItemAcquisitions(GameMasterHandler* handler, component::ObjectActionComponent* component);
    void acquire();

private:
    PlayerExperienceAction* experience_ = nullptr;
};

// ITEM_EXP_BIG: 100 experience.
class ExpBigItemAcquisitions : public ItemAcquisitionHandler {
public:
    ExpBigItemAcquisitions(GameMasterHandler* handler, component::ObjectActionComponent* component);
    void acquire();

private:
    PlayerExperienceAction* experience_ = nullptr;
};

// ITEM_HEALTH_DRINK: 4 hp, quietly.
class HealthDrinkItemAcquisitions : public ItemAcquisitionHandler {
public:
    using ItemAcquisitionHandler::ItemAcquisitionHandler;
    void acquire();
};

// ITEM_LIFE_UP: 4 hp with a sound.
class LifeUpItemAcquisitions : public ItemAcquisitionHandler {
public:
    using ItemAcquisitionHandler::ItemAcquisitionHandler;
    void acquire();
};

// ITEM_POINT: one point.
class PointItemAcquisitions : public ItemAcquisitionHandler {
public:
    PointItemAcquisitions(GameMasterHandler* handler, component::ObjectActionComponent* component);
    void acquire();

private:
    PlayerCommonDataAction* commonData_ = nullptr;
};

// ITEM_LUCKY_CHIPS: all hp or none.
class LuckyChipsItemAcquisitions : public ItemAcquisitionHandler {
public:
    using ItemAcquisitionHandler::ItemAcquisitionHandler;
    void acquire();
};

// A run of kinds that grant abnormal states (a character family with its
// story kind and variants, or the potions); other kinds pass by.
class ItemFamilyAcquisitions : public ItemAcquisitionHandler {
public:
    ItemFamilyAcquisitions(GameMasterHandler* handler, component::ObjectActionComponent* component, int firstKind,
                           int lastKind);
    void acquire(int kind);

private:
    PlayerDictionaryAction* dictionary_ = nullptr;
    int firstKind_;
    int lastKind_;
};

#define KW_ITEM_FAMILY(Name, first, last)                                                    \
    class Name : public ItemFamilyAcquisitions {                                             \
    public:                                                                                  \
        Name(GameMasterHandler* handler, component::ObjectActionComponent* component)        \
            : ItemFamilyAcquisitions(handler, component, first, last) {}                     \
    };
KW_ITEM_FAMILY(ShizukuItemAcquisitions, 6, 10)
KW_ITEM_FAMILY(MomonoItemAcquisitions, 11, 15)
KW_ITEM_FAMILY(MatsubaItemAcquisitions, 16, 20)
KW_ITEM_FAMILY(PotionAcquisitions, 21, 28)
KW_ITEM_FAMILY(MiyakoItemAcquisitions, 29, 33)
KW_ITEM_FAMILY(HuyouItemAcquisitions, 34, 38)
KW_ITEM_FAMILY(AzumaItemAcquisitions, 39, 43)
#undef KW_ITEM_FAMILY

}  // namespace act
