#include "Application/ObjectAction/StandardActionSet.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Menu/AtlasAction.h"
#include "Application/ObjectAction/Menu/DifficultyMenuAction.h"
#include "Application/ObjectAction/Menu/GameOverMenuAction.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"
#include "Application/ObjectAction/Menu/ShopActions.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Application/ObjectAction/System/RoodAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/ObjectAction/System/SoundPlayerAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Common/DebugSwitch.h"

namespace act {

// The order is the update and draw order: later actions see what earlier
// ones did this frame and draw on top of them. Each numbered line is the
// place of one action; an action is added here once it exists. The
// companions an action adds in its setComponent follow it directly.
void StandardActionSet(component::ObjectActionComponent* component) {
    (void)component;
    // 1  GameStarterAction
    // 2  ShaderAction
    // 3  StageObjectsModelBackDrawAction
    // 4  CameraAction
    // 5  EventAreaAction (+ EventAreaSceneCounterAction)
    // 6  ItemDataAction
    // 7  WeaponDataAction
    // 8  PlayerBomAction (+ MiraBomAction, MiraLevel1BomAction, MiraLevel1StoryBomAction, AzumaBomAction)
    component->addAction<BossAction>();    // 9
    component->addAction<MinionAction>();  // 10
    // 11 PlayerAction (+ PlayerDictionaryAction, PlayerCommonDataAction, Player2DMotionAction,
    //    Player3DMotionAction, Player3DTimeMoverAction, Player3DShootAngleAction, PlayerDamageAction,
    //    PlayerExperienceAction, PlayerMoveSpeedAction)
    component->addAction<PlayerAction>();  // 11
    // 12 NpcAction
    component->addAction<PlayerWeaponAction>();  // 13
    // 14 BossBulletWeaponAction
    // 15 StageObjectsModelAction
    // 16 PostEffectAction
    // 17 Mode2DDirectionChangeAction
    // 18 Item3DAction
    // 19 Item2DAction
    component->addAction<BulletAction>();  // 20
    component->addAction<EffectAction>();  // 21
    // 22 KeyControlAction (+ KeyControlEventAction, KeyControlPlayerAction, KeyControlMenuAction,
    //    KeyControlLevelUpDisplayAction, KeyControlSaveMenuAction, KeyControlDifficultySelectMenuAction,
    //    KeyControlGameOverMenuAction)
    // 23 BossBulletAction (+ BossBulletBonusAction, BossBulletBonusMessageAction, BossBulletExpBonusAction)
    component->addAction<GameOverMenuAction>();  // 24
    // 25 ScoreBoardAction (+ BossBulletUIAction, BossCutInAction, NpcUIAction, StatusPanelAction,
    //    PlayerUIAction, SoundNameAction, DifficultyUIAction)
    component->addAction<ScoreAction>();  // 26 (+ ScoreBonusAction)
    component->addAction<ScriptLinkerAction>();  // 27
    // 28 ModeChangeAction
    // 29 AreaChangeAction
    // 30 NovelAction
    // 31 FaderAction
    component->addAction<RoodAction>();  // 32
    // 33 GiveWeaponAction
    component->addAction<LevelUpDisplayAction>();  // 34
    // 35 SaveMenuAction
    component->addAction<DifficultyMenuAction>();  // 36
    // 37 LoadSaveDataAction
    component->addAction<InGameMenuAction>();  // 38 (+ WeaponSelectAction)
    component->addAction<ShopActions>();  // 39 (+ ItemShop, PotionShop)
    component->addAction<AtlasAction>();  // 40
    // 41 StaffRollAction
    component->addAction<InGameHelpPageAction>();  // 42
    //    (+ ShootAngleHelpAction, LifeHelpAction, NpcHelpAction, LevelUpHelpAction,
    //    InGameMenuHelpAction, SaveMenuHelpAction, DifficultyMenuHelpAction, MeleeHelpAction,
    //    AtlasHelpAction, PlayerSelectHelpAction)
    // 43 ScoreHistorySaveMenuAction
    // 44 StageLoadAction
    // 45 AllObjectCooldownAction
    component->addAction<SoundPlayerAction>();  // 46
    // 47 AutoSaveAction
    component->addAction<InvokeListAction>();  // 48
    if constexpr (kDebugSwitch) {
        // 49 DebugAction
    }
}

}  // namespace act
