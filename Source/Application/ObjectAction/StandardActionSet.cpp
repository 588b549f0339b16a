/*
 * Builds the scene's action list in one fixed sequence that sets both update and draw order. Each
 * addAction appends one action, and companion actions join right after their owner. So position
 * decides what an action can read from actions already updated this frame and what it draws over.
 * The debug action is appended only when the debug switch is on.
 */
#include "Application/ObjectAction/StandardActionSet.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Debug/DebugAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Event/AllObjectCooldownAction.h"
#include "Application/ObjectAction/Event/AreaChangeAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Event/Mode2DDirectionChangeAction.h"
#include "Application/ObjectAction/Event/ModeChangeAction.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/ObjectAction/Event/StaffRollAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlAction.h"
#include "Application/ObjectAction/Menu/AtlasAction.h"
#include "Application/ObjectAction/Menu/DifficultyMenuAction.h"
#include "Application/ObjectAction/Menu/GameOverMenuAction.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"
#include "Application/ObjectAction/Menu/ScoreHistorySaveMenuAction.h"
#include "Application/ObjectAction/Menu/ShopActions.h"
#include "Application/ObjectAction/Npc/NpcAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Score/ScoreBoardAction.h"
#include "Application/ObjectAction/Shader/PostEffectAction.h"
#include "Application/ObjectAction/Shader/ShaderAction.h"
#include "Application/ObjectAction/Stage/GameStarterAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelBackDrawAction.h"
#include "Application/ObjectAction/System/AutoSaveAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Application/ObjectAction/System/LoadSaveDataAction.h"
#include "Application/ObjectAction/System/RoodAction.h"
#include "Application/ObjectAction/System/SaveMenuAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/ObjectAction/System/SoundPlayerAction.h"
#include "Application/ObjectAction/Weapon/BossBulletWeaponAction.h"
#include "Application/ObjectAction/Weapon/GiveWeaponAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Application/ObjectAction/Weapon/WeaponDataAction.h"
#include "Common/DebugSwitch.h"

namespace act {

// The order is the update and draw order: later actions see what earlier
// ones did this frame and draw on top of them. Each numbered line is the
// place of one action; an action is added here once it exists. The
// companions an action adds in its setComponent follow it directly.
void StandardActionSet(component::ObjectActionComponent* component) {
    (void)component;
    // Updating first, its work each frame is seen by every later action.
    component->addAction<GameStarterAction>();  // 1
    // Placed before every model and character that draws; StageLoadAction, far later, keeps a
    // pointer to it.
    component->addAction<ShaderAction>();  // 2
    // Third in draw order, so the stage models it draws in 2D play or during a bomb sit under
    // everything drawn by later actions, including characters, bullets and effects.
    component->addAction<StageObjectsModelBackDrawAction>();  // 3
    component->addAction<CameraAction>();  // 4
    component->addAction<EventAreaAction>();  // 5 (+ EventAreaSceneCounterAction)
    component->addAction<ItemDataAction>();  // 6
    component->addAction<WeaponDataAction>();  // 7
    // Before StageObjectsModelAction at 15, so the bomb state that isHidden reads has already been
    // updated that frame.
    component->addAction<PlayerBomAction>();   // 8 (+ MiraBomAction, MiraLevel1BomAction,
                                               //    MiraLevel1StoryBomAction, AzumaBomAction)
    component->addAction<BossAction>();    // 9
    component->addAction<MinionAction>();  // 10
    // 11 PlayerAction (+ PlayerDictionaryAction, PlayerCommonDataAction, Player2DMotionAction,
    //    Player3DMotionAction, Player3DTimeMoverAction, Player3DShootAngleAction, PlayerDamageAction,
    //    PlayerExperienceAction, PlayerMoveSpeedAction)
    component->addAction<PlayerAction>();  // 11
    component->addAction<NpcAction>();  // 12
    component->addAction<PlayerWeaponAction>();  // 13
    component->addAction<BossBulletWeaponAction>();  // 14
    // After characters, NPCs and weapons, before items, bullets and effects; it draws only in 3D
    // play without a bomb, and the back-draw at 3 covers the other cases.
    component->addAction<StageObjectsModelAction>();  // 15
    component->addAction<PostEffectAction>();  // 16
    component->addAction<Mode2DDirectionChangeAction>();  // 17
    component->addAction<Item3DAction>();  // 18
    component->addAction<Item2DAction>();  // 19
    component->addAction<BulletAction>();  // 20
    component->addAction<EffectAction>();  // 21
    // 22 KeyControlAction (+ KeyControlEventAction, KeyControlPlayerAction, KeyControlMenuAction,
    //    KeyControlLevelUpDisplayAction, KeyControlSaveMenuAction, KeyControlDifficultySelectMenuAction,
    //    KeyControlGameOverMenuAction)
    component->addAction<KeyControlAction>();  // 22
    // 23 (+ BossBulletBonusAction, BossBulletBonusMessageAction, BossBulletExpBonusAction)
    component->addAction<BossBulletAction>();
    component->addAction<GameOverMenuAction>();  // 24
    // 25 (+ BossBulletUIAction, BossCutInAction, NpcUIAction, StatusPanelAction, PlayerUIAction,
    //    SoundNameAction, DifficultyUIAction)
    component->addAction<ScoreBoardAction>();
    component->addAction<ScoreAction>();  // 26 (+ ScoreBonusAction)
    // ScriptLinkerAction comes before RoodAction, whose update builds its script from the linker's
    // wrapper once the linker is found.
    component->addAction<ScriptLinkerAction>();  // 27
    component->addAction<ModeChangeAction>();  // 28
    component->addAction<AreaChangeAction>();  // 29
    component->addAction<NovelAction>();  // 30
    component->addAction<FaderAction>();  // 31
    // Until its first update the minion script is absent and its forwarded calls do nothing.
    component->addAction<RoodAction>();  // 32
    component->addAction<GiveWeaponAction>();  // 33
    component->addAction<LevelUpDisplayAction>();  // 34
    component->addAction<SaveMenuAction>();  // 35
    component->addAction<DifficultyMenuAction>();  // 36
    // LoadSaveDataAction finds its player siblings in start; load must run after that for any
    // player data to apply.
    component->addAction<LoadSaveDataAction>();  // 37
    component->addAction<InGameMenuAction>();  // 38 (+ WeaponSelectAction)
    component->addAction<ShopActions>();  // 39 (+ ItemShop, PotionShop)
    component->addAction<AtlasAction>();  // 40
    component->addAction<StaffRollAction>();  // 41
    component->addAction<InGameHelpPageAction>();  // 42
    //    (+ ShootAngleHelpAction, LifeHelpAction, NpcHelpAction, LevelUpHelpAction,
    //    InGameMenuHelpAction, SaveMenuHelpAction, DifficultyMenuHelpAction, MeleeHelpAction,
    //    AtlasHelpAction, PlayerSelectHelpAction)
    component->addAction<ScoreHistorySaveMenuAction>();  // 43
    // StageLoadAction reads the play document's stage_id, which SaveDataJsonGenerator writes from
    // the handler's stage.
    component->addAction<StageLoadAction>();  // 44
    component->addAction<AllObjectCooldownAction>();  // 45
    component->addAction<SoundPlayerAction>();  // 46
    // AutoSaveAction draws its notice after nearly every other action, so it shows over the menus
    // and the score board.
    component->addAction<AutoSaveAction>();  // 47
    // With the debug switch off this is the last action, so its delayed functions run after every
    // other update; with it on, DebugAction still follows.
    component->addAction<InvokeListAction>();  // 48
    // Only when debugSwitch() is true; otherwise the list ends with 48.
    if (debugSwitch()) component->addAction<DebugAction>();  // 49
}

}  // namespace act
