/*
 * Declares ten HelpAction subclasses whose only member is a constructor taking the handler; each
 * constructor fixes its page's id, title and body, and HelpMenuAction creates one of each.
 */
#pragma once
// The ten help pages, by help id 0 to 9.
#include "Application/ObjectAction/Menu/HelpAction.h"

namespace act {

// The constructors are explicit, so a handler pointer never converts to a page by accident.
class ShootAngleHelpAction : public HelpAction {
public:
    explicit ShootAngleHelpAction(GameMasterHandler* handler);
};

class LifeHelpAction : public HelpAction {
public:
    explicit LifeHelpAction(GameMasterHandler* handler);
};

class NpcHelpAction : public HelpAction {
public:
    explicit NpcHelpAction(GameMasterHandler* handler);
};

class LevelUpHelpAction : public HelpAction {
public:
    explicit LevelUpHelpAction(GameMasterHandler* handler);
};

class InGameMenuHelpAction : public HelpAction {
public:
    explicit InGameMenuHelpAction(GameMasterHandler* handler);
};

class SaveMenuHelpAction : public HelpAction {
public:
    explicit SaveMenuHelpAction(GameMasterHandler* handler);
};

class DifficultyMenuHelpAction : public HelpAction {
public:
    explicit DifficultyMenuHelpAction(GameMasterHandler* handler);
};

class MeleeHelpAction : public HelpAction {
public:
    explicit MeleeHelpAction(GameMasterHandler* handler);
};

class AtlasHelpAction : public HelpAction {
public:
    explicit AtlasHelpAction(GameMasterHandler* handler);
};

// This page has the last id, 9, which matches HelpMenuAction::kPageCount of 10.
class PlayerSelectHelpAction : public HelpAction {
public:
    explicit PlayerSelectHelpAction(GameMasterHandler* handler);
};

}  // namespace act
