/*
 * Holds the sample game's story scripts as raw Lua text and maps each one to a path under the data
 * root through sampleStoryScripts. Library scripts define no events of their own; other scripts
 * load them by path. The player's shot operator loads field.lua and needle.lua, attack 1 loads the
 * boss common file, attack 4 loads BulletCopy.lua and timeline.lua, and the camp's first story
 * scene loads the camp names and words. The minion operator loads each stage's common file and
 * then pulls in the per-stage mover and bullet files through its @ macros. Each event script
 * defines EventScene as a run of numbered Scene calls that ends in EndEvent.
 */
#include "SampleStoryScripts.h"

namespace tools {

namespace {

// ---- libraries ----

// Shot patterns shared by the bullet scripts; the bullet bindings load it into every scene.
constexpr const char* kBulletProp = R"lua(-- Shot patterns shared by the bullet scripts.
function ring(x, y, n, speed, type, color, state)
    for i = 0, n - 1 do
        Shot.create(x, y, type, color, speed, PI2 * i / n, state)
    end
end

function aimed(x, y, tx, ty, speed, type, color, state)
    return Shot.create(x, y, type, color, speed, homing(x, y, tx, ty), state)
end

-- Bullets that left the field for good are cleared at once.
function clearFarBullets(id)
    if hitOutCircle(F_HALF_X, F_HALF_Y, Shot.getX(id), Shot.getY(id), 1600) then Shot.clear(id) end
end

function clearOldLaser(id)
    if Laser.getCount(id) > 600 then Laser.clear(id) end
end

-- A bend laser's clear does nothing: its flag switches it off.
function clearOldBendLaser(id)
    if BendLaser.getCount(id) > 900 then
        BendLaser.clear(id)
        BendLaser.setFlag(false)
    end
end
)lua";

// Copies of live bullets: a copy keeps every property of its original and takes its own angle.
// The attacks split their bullets with these.
constexpr const char* kBulletCopy = R"lua(-- Copies of live bullets.
function copyShot(id, angle)
    if not Shot.isFlag(id) then return -1 end
    local x, y, z = Shot.getX(id), Shot.getY(id), Shot.getZ(id)
    local size, color, kind = Shot.getSize(id), Shot.getColor(id), Shot.getType(id)
    local speed, graze, count = Shot.getSpeed(id), Shot.getGrazeState(id), Shot.getCount(id)
    local state1, state2 = Shot.getState1(id), Shot.getState2(id)
    local rota, shine, hide = Shot.isRota(id), Shot.isShine(id), Shot.isHide(id)
    local bound, area, bounces = Shot.isBound(id), Shot.getBoundAreaType(id), Shot.getBoundCount(id)
    local throw, weight = Shot.getThrowFieldCount(id), Shot.getCameraAngleWeight(id)
    local extinction, protect, reserve = Shot.isExtinction(id), Shot.isMeleeProtect(id), Shot.getResreveAngle(id)
    local copy = Shot.spawn()
    if copy < 0 then return -1 end
    Shot.setFlag(true)
    Shot.setX(x)
    Shot.setY(y)
    Shot.setZ(z)
    Shot.setSize(size)
    Shot.setColor(color)
    Shot.setType(kind)
    Shot.setSpeed(speed)
    Shot.setGrazeState(graze)
    Shot.setAngle(angle)
    Shot.setCount(count)
    Shot.setState1(state1)
    Shot.setState2(state2)
    Shot.setRota(rota)
    Shot.setShine(shine)
    Shot.setHide(hide)
    Shot.setBound(bound)
    Shot.setBoundAreaType(area)
    Shot.setBoundCount(bounces)
    Shot.setThrowFieldCount(throw)
    Shot.setCameraAngleWeight(weight)
    Shot.setExtinction(extinction)
    Shot.setMeleeProtect(protect)
    Shot.setResreveAngle(reserve)
    return Shot.id()
end

function copyLaser(id, angle)
    if not Laser.isFlag(id) then return -1 end
    local x, y, z = Laser.getX(id), Laser.getY(id), Laser.getZ(id)
    local color, kind = Laser.getColor(id), Laser.getType(id)
    local body_color, body_kind = Laser.getBodyColor(id), Laser.getBodyType(id)
    local collision, speed, graze = Laser.isCollision(id), Laser.getSpeed(id), Laser.getGrazeState(id)
    local body_angle, count = Laser.getBodyAngle(id), Laser.getCount(id)
    local state1, state2 = Laser.getState1(id), Laser.getState2(id)
    local thick, body_length = Laser.getBodyThick(id), Laser.getBodyLength(id)
    local bound, area, bounces = Laser.isBound(id), Laser.getBoundAreaType(id), Laser.getBoundCount(id)
    local throw, extinction, reserve = Laser.getThrowFieldCount(id), Laser.isExtinction(id), Laser.getResreveAngle(id)
    local copy = Laser.spawn()
    if copy < 0 then return -1 end
    Laser.setFlag(true)
    Laser.setX(x)
    Laser.setY(y)
    Laser.setZ(z)
    Laser.setAllColor(color)
    Laser.setColor(color)
    Laser.setType(kind)
    Laser.setBodyColor(body_color)
    Laser.setBodyType(body_kind)
    Laser.setCollision(collision)
    Laser.setSpeed(speed)
    Laser.setGrazeState(graze)
    Laser.setAngle(angle)
    Laser.setBodyAngle(body_angle + angle)
    Laser.setCount(count)
    Laser.setState1(state1)
    Laser.setState2(state2)
    Laser.setBodyThick(thick)
    Laser.setBodyLength(body_length)
    Laser.setBound(bound)
    Laser.setBoundAreaType(area)
    Laser.setBoundCount(bounces)
    Laser.setThrowFieldCount(throw)
    Laser.setExtinction(extinction)
    Laser.setResreveAngle(reserve)
    return Laser.id()
end

function copyBendLaser(id, angle)
    if not BendLaser.isFlag(id) then return -1 end
    local x, y, z = BendLaser.getX(id), BendLaser.getY(id), BendLaser.getZ(id)
    local size, color, kind = BendLaser.getSize(id), BendLaser.getColor(id), BendLaser.getType(id)
    local bend_length, speed, graze = BendLaser.getLength(id), BendLaser.getSpeed(id), BendLaser.getGrazeState(id)
    local count, state1, state2 = BendLaser.getCount(id), BendLaser.getState1(id), BendLaser.getState2(id)
    local bound, area, bounces = BendLaser.isBound(id), BendLaser.getBoundAreaType(id), BendLaser.getBoundCount(id)
    local throw, extinction = BendLaser.getThrowFieldCount(id), BendLaser.isExtinction(id)
    local reserve = BendLaser.getResreveAngle(id)
    local copy = BendLaser.spawn()
    if copy < 0 then return -1 end
    BendLaser.setFlag(true)
    BendLaser.setX(x)
    BendLaser.setY(y)
    BendLaser.setZ(z)
    BendLaser.setSize(size)
    BendLaser.setColor(color)
    BendLaser.setType(kind)
    BendLaser.setLength(bend_length)
    BendLaser.setSpeed(speed)
    BendLaser.setGrazeState(graze)
    BendLaser.setAngle(angle)
    BendLaser.setCount(count)
    BendLaser.setState1(state1)
    BendLaser.setState2(state2)
    BendLaser.setBound(bound)
    BendLaser.setBoundAreaType(area)
    BendLaser.setBoundCount(bounces)
    BendLaser.setThrowFieldCount(throw)
    BendLaser.setExtinction(extinction)
    BendLaser.setResreveAngle(reserve)
    return BendLaser.id()
end
)lua";

// ---- the player's shots ----

// Twin stream, focused while slow; every fourth volley adds a needle that splits in two once.
constexpr const char* kPlayerShootPattern = R"lua(-- The player's shots.
dofile("/Script/Library/Common/field.lua")
dofile_player_shoot_operator("/Script/PlayerShootPattern/needle.lua")

function PlayerShootProcess(count)
    if count % 4 ~= 0 then return end
    PlayerShoot.spawn(-20, -30, PI / 2, 24, NORMAL_SHOT, 2, 0, 0)
    PlayerShoot.spawn(20, -30, PI / 2, 24, NORMAL_SHOT, 2, 0, 0)
    if count % 16 == 0 then
        PlayerShoot.spawn(0, -30, PI / 2, 16, NEEDLE_SHOT, 1, 1, 1)
    end
end

function PlayerShootSlowProcess(count)
    if count % 4 ~= 0 then return end
    PlayerShoot.spawn(-8, -30, PI / 2, 28, NEEDLE_SHOT, 3, 0, 0)
    PlayerShoot.spawn(8, -30, PI / 2, 28, NEEDLE_SHOT, 3, 0, 0)
end

-- No field edge ends a shot in 3D: every shot ends after two seconds of flight. A player
-- shot's clear does nothing; its flag switches it off.
SHOT_LIFE = 120

function PlayerShootTrans(id)
    if PlayerShoot.getState1(id) == 1 then splitNeedle(id) end
    if PlayerShoot.isFlag(id) and PlayerShoot.getCount(id) > SHOT_LIFE then PlayerShoot.setFlag(false) end
end
)lua";

// A needle glows, and at its tenth frame splits into a pair that fans out a little.
constexpr const char* kPlayerNeedle = R"lua(-- The player's splitting needle.
function splitNeedle(id)
    if not PlayerShoot.isFlag(id) or PlayerShoot.getCount(id) ~= 10 then return end
    local x, y, z = PlayerShoot.getX(id), PlayerShoot.getY(id), PlayerShoot.getZ(id)
    local size, color, kind = PlayerShoot.getSize(id), PlayerShoot.getColor(id), PlayerShoot.getType(id)
    local speed, graze, angle = PlayerShoot.getSpeed(id), PlayerShoot.getGrazeState(id), PlayerShoot.getAngle(id)
    local count, state2 = PlayerShoot.getCount(id), PlayerShoot.getState2(id)
    local rota, shine = PlayerShoot.isRota(id), PlayerShoot.isShine(id)
    local bound, area, bounces = PlayerShoot.isBound(id), PlayerShoot.getBoundAreaType(id), PlayerShoot.getBoundCount(id)
    local throw, extinction = PlayerShoot.getThrowFieldCount(id), PlayerShoot.isExtinction(id)
    local reserve, move = PlayerShoot.getResreveAngle(id), PlayerShoot.getMoveType(id)
    -- The needle itself turns one way, its twin the other; neither splits again.
    PlayerShoot.setState1(2)
    PlayerShoot.setAngle(angle - 0.08)
    PlayerShoot.spawn(0, 0, angle + 0.08, speed, kind, 1, move, 2)
    PlayerShoot.setFlag(true)
    PlayerShoot.setX(x)
    PlayerShoot.setY(y)
    PlayerShoot.setZ(z)
    PlayerShoot.setSize(size)
    PlayerShoot.setColor(color)
    PlayerShoot.setType(kind)
    PlayerShoot.setSpeed(speed)
    PlayerShoot.setGrazeState(graze)
    PlayerShoot.setCount(count)
    PlayerShoot.setState2(state2)
    PlayerShoot.setRota(rota)
    PlayerShoot.setShine(not shine)
    PlayerShoot.setBound(bound)
    PlayerShoot.setBoundAreaType(area)
    PlayerShoot.setBoundCount(bounces)
    PlayerShoot.setThrowFieldCount(throw)
    PlayerShoot.setExtinction(extinction)
    PlayerShoot.setResreveAngle(reserve)
    PlayerShoot.setMoveType(move)
    if not insideField(x, y) then PlayerShoot.clear(PlayerShoot.id()) end
end
)lua";

// Loaded with dofile by the player's shot pattern: the play field's bounds.
constexpr const char* kFieldLibrary = R"lua(-- The play field.
function insideField(x, y)
    return between(x, 0, F_MAX_X) and between(y, 0, F_MAX_Y)
end
)lua";

// ---- minions ----

// The operator: each stage's minions move and fire by their patterns, written in files per
// stage and pattern that the macros include and dispatch to.
constexpr const char* kMinionOperator = R"lua(-- The minions of every stage.
dofile_minion_operator("/Script/MinionOperation/Stage1/common.lua")
dofile_operator("/Script/MinionOperation/Stage2/common.lua")
@IncludeMinionBullet(1)->Stage[1]
@IncludeMinionMover(1)->Stage[1]
@IncludeMinionBullet(0)->Stage[2]
@IncludeMinionMover(0)->Stage[2]

function MinionMover(stage_id, index)
	@MinionScriptMovers(1)->Stage[1]
	@MinionScriptMovers(0)->Stage[2]
end

function MinionBullet(stage_id, index)
	@MinionScriptBullets(1)->Stage[1]
	@MinionScriptBullets(0)->Stage[2]
end

function LaunchedShot(stage_id, id)
	@MinionScriptShotTranses(1)->Stage[1]
end

function LaunchedLaser(stage_id, id)
	@MinionScriptLaserTranses(0)->Stage[1]
end
)lua";

// Stage 1 (the camp, in 2D): the guards that come before Shizuku.
constexpr const char* kStage1Common = R"lua(-- Stage 1: the guards.
-- A guard with its patterns, dropping points when it falls.
function summonGuard(hp, x, y, move, bullet)
    local slot = Minion.searchIndex()
    Minion.setHp(hp)
    Minion.setX(x)
    Minion.setY(y)
    Minion.setZ(0)
    Minion.setSize(1.2)
    Minion.setType(MINION_FIRE_GHOST)
    Minion.setSpeed(0)
    Minion.setAngle(PI / 2)
    Minion.setCount(0)
    Minion.setState1(0)
    Minion.setState2(0)
    Minion.setSavedBulletAngle(0)
    Minion.setSavedEventX(x)
    Minion.setSavedEventZ(0)
    Minion.setMovePattern(move)
    Minion.setBulletPattern(bullet)
    Minion.setFlag(true)
    Minion.summon(slot)
    Minion.dropItem(ITEM_POINT, 2, false)
    return slot
end

-- A minion for event and attack scripts: it only drops points.
function spawnPointMinion(hp, x, y, type)
    spawn_minion(hp, x, y, type, 0, 0)
    Minion.dropItem(ITEM_POINT, 3, false)
    return index
end

-- The guard row: four guards, alternately sweeping and circling.
function summonGuardRow()
    for i = 0, 3 do
        summonGuard(40, 480 + 320 * i, 160, i % 2, i % 2)
    end
end
)lua";

// Move pattern 0: sweep from side to side.
constexpr const char* kStage1Move0 = R"lua(-- Stage 1 mover 0: side to side.
function Move1_0(index)
    -- A guard below half its strength stops sweeping and sinks back toward where it came in.
    if Minion.getState1(index) == 0 and Minion.getHp(index) < Minion.getHpMax(index) / 2 then
        Minion.setState1(1)
        Minion.setMove2D(Minion.getSavedEventX(index), Minion.getY(index) + 80, 60)
    end
    if Minion.getState1(index) == 1 then return end
    if Minion.getCount(index) % 120 == 0 then
        local target = 420
        if Minion.getX(index) < F_HALF_X then target = 1500 end
        Minion.setMove2D(target, Minion.getY(index), 120)
    end
end
)lua";

// Move pattern 1: wander in a box, and leave after fifteen seconds.
constexpr const char* kStage1Move1 = R"lua(-- Stage 1 mover 1: wander, then leave.
function Move1_1(index)
    local time_count = Minion.getCount(index)
    @Interval(90){
        Minion.setRandomMove2D(300, 120, 1620, 400, 60)
    }
    @Time(>900){
        Minion.clear(index)
    }
end
)lua";

// Bullet pattern 0: an aimed ring (four shots on easy, up to twelve), curving (state 1).
constexpr const char* kStage1Bullet0 = R"lua(-- Stage 1 bullet 0: aimed rings.
function Bullet1_0(index)
    local time_count = Minion.getCount(index)
    @Interval2(90, 45){
        local x = Minion.getX(index)
        local y = Minion.getY(index)
        local aim = homing(x, y, Player.getX(), Player.getY())
        local ways = 4:8:10:12
        for i = 0, ways - 1 do
            Shot.create(x_(x), y_(y), knd(IMG.NORMAL), col(CL.RED), sp(2.5), rd(aim + PI2 * i / ways), st(1))
        end
    }
end

-- Shots of state 0 keep their course; state 1 curves a little.
function ShotTrans1_0(id)
    clearFarBullets(id)
end

function ShotTrans1_1(id)
    Shot.setAngle(Shot.getAngle(id) + 0.004)
end

function LaserTrans1_0(id)
    local body = Laser.getBodyLength(id)
    if body < 600 then Laser.setBodyLength(body + 8) end
end
)lua";

// Bullet pattern 1: a short laser down toward the player, its saved angle turning.
constexpr const char* kStage1Bullet1 = R"lua(-- Stage 1 bullet 1: turning lasers.
function Bullet1_1(index)
    local time_count = Minion.getCount(index)
    @Interval(150){
        local turn = Minion.getSavedBulletAngle(index) + 0.3
        Minion.setSavedBulletAngle(turn)
        Laser.create(Minion.getX(index), Minion.getY(index), BULLET_IMAGE_LAZER, CL_BLUE, 3, PI / 2 + sin_(turn) * 0.4, 0)
    }
end
)lua";

// Stage 2 (the bridge, in 3D): the ambush closes in and fires slow rings.
constexpr const char* kStage2Common = R"lua(-- Stage 2: the ambush.
AMBUSH_RANGE = 600
)lua";

// Stage 2's only mover acts on counts 0, 120, 240 and so on, and leaves alone any minion whose
// move or bullet pattern is negative. AMBUSH_RANGE is defined in Stage2/common.lua, which the
// operator loads before it includes this file. If the minion's saved event Z is farther than the
// range from zero, it is sent back, and nothing else happens that turn. Otherwise the code
// measures the distance to the player in the X-Z plane. For example, dx 300 and dz 400 give 500,
// which is under 600, so the minion heads halfway there: X plus 150 and Z plus 200. A larger
// distance picks a random 3D move.
constexpr const char* kStage2Move0 = R"lua(-- Stage 2 mover 0: close in on the player, or wander when far.
function Move2_0(index)
    if Minion.getCount(index) % 120 ~= 0 then return end
    -- A minion without patterns (an event's own) is left alone.
    if Minion.getMovePattern(index) < 0 or Minion.getBulletPattern(index) < 0 then return end
    -- Too far from where the event placed it: back toward that spot.
    if fabs_(Minion.getSavedEventZ(index)) > AMBUSH_RANGE then
        Minion.setMove3D(Minion.getSavedEventX(index), Minion.getSavedEventZ(index) / 2, 100)
        return
    end
    local dx = Player.getX() - Minion.getX(index)
    local dz = Player.getZ() - Minion.getZ(index)
    if sqrt(dx * dx + dz * dz) < AMBUSH_RANGE then
        Minion.setMove3D(Minion.getX(index) + dx / 2, Minion.getZ(index) + dz / 2, 100)
    else
        Minion.setRandomMove3D(300, 200, 100)
    end
end
)lua";

// Stage 2's ring fires only while the minion is flagged and its count is 75, 225, 375 and so on,
// which falls halfway between the mover's 120-frame turns. Each ring holds twelve big shots spaced
// a twelfth of PI2 apart. The shots are orange, or green when the minion is a MINION_TOSORUN.
// State2 goes up by one per ring, so each ring turns 0.1 further than the one before: the first
// starts at the minion's angle, the second at angle plus 0.1. Shot.setZ and Shot.setSize take no
// id. They follow each create, as the setters follow Shot.spawn in copyShot, so they must stay
// right after the create inside the loop.
constexpr const char* kStage2Bullet0 = R"lua(-- Stage 2 bullet 0: slow rings around the minion.
function Bullet2_0(index)
    if not Minion.isFlag(index) or Minion.getCount(index) % 150 ~= 75 then return end
    local x = Minion.getX(index)
    local z = Minion.getZ(index)
    local colour = CL_ORANGE
    if Minion.getType(index) == MINION_TOSORUN then colour = CL_GREEN end
    local turn = Minion.getAngle(index) + Minion.getState2(index) * 0.1
    Minion.setState2(Minion.getState2(index) + 1)
    for i = 0, 11 do
        Shot.create(x, Minion.getVertAxis(index), BULLET_IMAGE_BIG, colour, sp_3d(Minion.getSpeed(index) + 2), turn + PI2 * i / 12, 0)
        Shot.setZ(z)
        Shot.setSize(Minion.getSize(index))
    end
end
)lua";

// ---- the fight with Shizuku ----

// Shared by Shizuku's attacks (loaded with dofile_boss_bullet).
constexpr const char* kBoss1Common = R"lua(-- Shizuku's attacks: shared parts.
-- A fan of points thrown out around a spot.
function spreadPoints(x, y, n)
    for i = 0, n - 1 do
        local a = PI2 * i / n
        Item.spawn(x_dt(x, a, 90), y_dt(y, a, 90), ITEM_POINT, false)
        Item.setRota(true)
    end
end

-- The boss's wander box, a little narrower on the easy levels.
function wander(frames)
    local margin = stageLevel(560, 480, 400, 400)
    local x1, y1, x2, y2 = Param4(margin, 160, F_MAX_X - margin, 360)
    Boss.setRandomMove2D(x1, y1, x2, y2, 120, frames)
end
)lua";

// Phase times of the last attack (a timeline file, loaded as it is).
constexpr const char* kBoss1Timeline = R"lua(-- Shizuku, attack 4: when each part starts.
DASH_FIRST = 120
DASH_EVERY = 300
SPLIT_AT = 40
)lua";

// Attack 1: turning rings of shots that speed up as they fly; points to pick up at the start.
constexpr const char* kBoss1Attack1 = R"lua(-- Shizuku, attack 1: turning rings.
dofile_boss_bullet("/Script/BossBullet/Boss1/common.lua")
prop(Time(10:30:30:30), HP(1500))
need_all_kill(true)
complete_bonus(true)
score_bonus(30, Score(300000))
add_drop_item(ITEM_POINT, 5, false)

function Bullet_init()
    cut_in(0, "水符「めぐる輪」")
    spreadPoints(Boss.getX(0), Boss.getY(0), 8)
end

function Bullet_process(count)
    local x = Boss.getX(0)
    local y = Boss.getY(0)
    local rings = stageLevel(10, 20, 24, 28)
    if isInterval(count, num(40), num_add(0)) then
        local turn = count * 0.013
        for i = 0, rings - 1 do
            Shot.create(x, y, BULLET_IMAGE_NORMAL, CL_SKY, 1.5, turn + PI2 * i / rings, 1)
        end
    end
    -- She moves on three times in one full turn of the rings.
    if isInterval(count, math.floor(timeOfBackAngle(0.013) / 3), 90) then wander(60) end
end

function Bullet_shotTrans(id)
    if Shot.getState1(id) == 1 and Shot.getSpeed(id) < stageLevel(2.5, 4, 5, 6) then
        Shot.setSpeed(Shot.getSpeed(id) + 0.03)
    end
end
)lua";

// Attack 2: laser fans swept from side to side, aimed shots between them. A helper stands in
// slot 1 and mirrors Shizuku; it leaves when she is half beaten, and only she has to fall.
constexpr const char* kBoss1Attack2 = R"lua(-- Shizuku, attack 2: swept fans.
prop(Time(10:30:30:30), HP(1800))
summonSubBoss(N01_MS_SHIZUKU, 1)
sub_prop(1, 600)
need_target_kill(true, 0)
complete_bonus(true)
score_bonus(30, Score(400000))
add_drop_item(ITEM_EXP, 4, false)

function Bullet_init()
    cut_in(0, "水符「ゆれる扇」")
    reset_position()
    BossId.setId(1)
    Boss.setX(BossId.x() + 300)
    Boss.setY(BossId.y())
    Boss.setZ(BossId.z())
    Boss.setSize(BossId.size() * 0.8)
    Boss.setCount(0)
    Boss.setState1(0)
    Boss.setState2(BossId.state2())
    Boss.setSavedBulletAngle(PI / 2)
end

-- The helper mirrors Shizuku across the middle and leaves when she is half beaten.
function helperStep()
    BossId.setId(1)
    if not BossId.flag() then return end
    if Boss.getHp(0) < Boss.getHpMax(0) / 2 or BossId.hp() <= 0 or BossId.hpMax() <= 0 then
        desummonBoss(1)
        return
    end
    if BossId.count() % 60 == 0 then
        Boss.setMove2D(F_MAX_X - Boss.getX(0), Boss.getY(0), 50)
    end
end

-- Each fan is swept a little further than the last; the helper keeps the count and the angle.
function fan(x, y)
    BossId.setId(1)
    local fans = BossId.state1() + 1
    local sweep = Boss.getSavedBulletAngle(1) + 0.1 * ((fans % 3) - 1)
    Boss.setState1(fans)
    Boss.setSavedBulletAngle(sweep)
    local half = stageLevel(1, 2, 2, 3)
    for i = -half, half do
        Laser.create(x, y, BULLET_IMAGE_LAZER, CL_BLUE, 3, sweep + i * 0.45 + rand(0.05), 1)
    end
end

function Bullet_process(count)
    local x = Boss.getX(0)
    local y = Boss.getY(0)
    helperStep()
    if count % 150 == 0 then fan(x, y) end
    if count % stageLevel(60, 25, 20, 15) == 0 then
        local px = Player.getX()
        local py = Player.getY()
        -- On easy only Shizuku fires.
        for i = 0, stageLevel(0, 1, 1, 1) do
            if Boss.isFlag(i) and Boss.getType(i) == N01_MS_SHIZUKU then
                local sx = Boss.getX(i)
                local sy = Boss.getY(i)
                Shot.create(sx, sy, BULLET_IMAGE_RICE, CL_YELLOW, 4, atan2(py - sy, px - sx), Boss.getState2(i))
            end
        end
    end
end

function Bullet_laserTrans(id)
    if Laser.getState1(id) == 1 then
        Laser.setAngle(Laser.getAngle(id) + 0.004 * sin_(Laser.getCount(id) / 30))
    end
    clearOldLaser(id)
end
)lua";

// Attack 3: streams of bending lasers that curl while they fly: survive the timer.
constexpr const char* kBoss1Attack3 = R"lua(-- Shizuku, attack 3: curling streams.
prop(Time(10:20:20:20), HP(2000))
set_wait_time(1)
time_durability(true)
complete_bonus(true)
score_bonus(20, Score(500000))
streams = {}

-- The streams by level: how many at a time, and how fast they curl.
function shape()
    if difficulty() == 0 then return Param2(E(4), 0.010) end
    if difficulty() == 1 then return Param2(N(6), 0.012) end
    if difficulty() == 2 then return Param2(H(6), 0.014) end
    return Param2(VH(8), 0.016)
end

function Bullet_init()
    cut_in(0, "雫「うずまく流れ」")
    change_back_func(1)
    streams = {}
end

function Bullet_process(count)
    local x = Boss.getX(0)
    local y = Boss.getY(0)
    if count % 45 == 0 and between(count, t0(0), t1(get_time_count() + 600)) then
        local ways, turn = shape()
        -- The streams start on a ring around her, a little apart.
        local gap, spread = Param3(width(40), PI2 / ways, rd_dt(count * 0.02))
        for i = 0, ways - 1 do
            local a = spread + gap * i
            local sx = x + cos_(a) * 40
            local stream = id(BendLaser.create(sx, y_dt(y, a, 40), length(24), CL_PURPLE, spup(3), a, 0))
            BendLaser.setSize(10)
            streams[#streams + 1] = {id = stream, turn = (i % 2 == 0) and r_dt(turn) or r_dt(-turn)}
        end
    end
    -- A stream lives for one loop of its curl.
    for n = #streams, 1, -1 do
        local s = streams[n]
        if BendLaser.isFlag(s.id) then
            BendLaser.setAngle(BendLaser.getAngle(s.id) + s.turn)
            if BendLaser.getCount(s.id) > timeOfRotationBack(3, 3 / fabs_(s.turn)) then BendLaser.setFlag(false) end
            clearOldBendLaser(s.id)
        else
            table.remove(streams, n)
        end
    end
end
)lua";

// Attack 4, the last: Shizuku takes up her sword and dashes at the player; between the dashes
// her shots split in two, and a guard rides along on each side.
constexpr const char* kBoss1Attack4 = R"lua(-- Shizuku, attack 4: the sword.
dofile_bullet("/Script/Library/Object/Bullet/BulletCopy.lua")
dofile_timeline("/Script/BossBullet/Boss1/timeline.lua")
set_time(Time(12:40:40:40))
BossId.setId(0)
Boss.setHp(HP(2400))
need_all_kill(true)
complete_bonus(true)
score_bonus(40, Score(800000))
add_drop_item(ITEM_LIFE_UP, 1, false)
change_direction_mode(DIRECTION_MODE_FRONT)
guards = {}

function Bullet::init()
    cut_in(0, "剣符「しずくの太刀」")
    reset_position()
    crush(0.5, 30)
    -- On the easy level Shizuku starts the last attack a little worn.
    local slot = Boss.getTypeIndex(N01_MS_SHIZUKU)
    Boss.setType(N01_MS_SHIZUKU)
    if difficulty() == 0 then Boss.setHp(Boss.getHp(slot) * 3 / 4) end
    -- The streams of the last attack go with it.
    for _, s in ipairs(streams or {}) do
        if BendLaser.isFlag(s.id) then BendLaser.setFlag(false) end
    end
    guards = {}
    for side = -1, 1, 2 do
        local g = spawnPointMinion(60, Boss.getX(0) + side * 240, Boss.getY(0), MINION_MAGIC_RING)
        guards[#guards + 1] = g
    end
end

function Bullet::process(time_count)
    local x = Boss.getX(0)
    local y = Boss.getY(0)
    if time_count == DASH_FIRST then call_weapon(0) end
    -- Her shadow stands in her place while she dashes.
    if time_count == DASH_FIRST + 10 and not Boss.isFlag(2) then
        Boss.summon(2)
        Boss.setType(Boss.getType(0))
        Boss.setFlag(true)
        Boss.setHp(1)
        Boss.setX(x)
        Boss.setY(y)
        Boss.setZ(Boss.getZ(0))
        Boss.setSize(Boss.getSize(0) * 0.9)
    end
    if Boss.isFlag(2) and Boss.getCount(2) > 100 + Boss.getState1(2) then desummonBoss(2) end
    if time_count > DASH_FIRST and (time_count - DASH_FIRST) % DASH_EVERY == 0 then
        call_weapon_custom(0, stageLevel(90, 70, 60, 50))
    end
    -- Close to her, or straight below her, the knives come less often.
    local every = stageLevel(40, 30, 30, 30)
    if get_time() >= 6 then every = every - 6 end
    if hitInCircle(x, y, Player.getX(), Player.getY(), 300) or delta(Player.getX(), x) < 40 then every = 45 end
    if isInterval(time_count, every, 0) then
        local ways = stageLevel(5, 10, 12, 14)
        local aim = homing(x, y, Player.getX(), Player.getY())
        for i = 0, ways - 1 do
            Shot.create(x, y, BULLET_IMAGE_KNIFE, CL_RED, 2.5, aim + PI2 * i / ways, 2)
        end
    end
end

-- A knife splits in two at SPLIT_AT frames, the halves turning apart.
function Bullet::shotTrans(id)
    if Shot.getState1(id) == 2 and Shot.getCount(id) == SPLIT_AT then
        local a = Shot.getAngle(id)
        Shot.setState1(3)
        Shot.setAngle(a - 0.25)
        local twin = copyShot(id, a + 0.25)
        if twin >= 0 then Shot.setShine(true) end
    end
    clearFarBullets(id)
end

-- The guards keep their place beside Shizuku.
function Bullet::minionTrans(id)
    local side = -1
    if Minion.getX(id) > Boss.getX(0) then side = 1 end
    Minion.setMove2D(Boss.getX(0) + side * 240, Boss.getY(0), 10)
end
)lua";

// Run before the fight: speak, turn 2D, the guards come, then Shizuku.
constexpr const char* kBoss1Start = R"lua(-- The fight with Shizuku.
function EventScene()
    Scene(0)
    callAutoSave()
    PlayerMove.freezControl(true)
    NovelText.setSerifAllInfo(1, "しずく", "ここから先へは行かせないよ。", "", "")
    Scene(1)
    NovelText.hideBox()
    PlayerMove.freezControl(false)
    ChangeMode(1, 0)
    WaitAndSkip(230)
    Scene(2)
    ScoreStart()
    PlayBGMInScene(ROOD_1)
    if IsScene() then summonGuardRow() end
    WaitAndSkip(480)
    Scene(3)
    if IsScene() then Minion.clearAll() end
    summonBoss(0, N01_MS_SHIZUKU)
    setAutoBossPosition()
    PlayBGMInScene(BOSS_1)
    setBossBulletRange(1, 4)
    setBossFinishNovelScriptName("boss1_finish")
    startBossBullet(1)
    EndEvent()
end
)lua";

// After the fight: Shizuku gives way, the play turns 3D again and the game is saved.
constexpr const char* kBoss1Finish = R"lua(-- After the fight with Shizuku.
function EventScene()
    Scene(0)
    FadeOutBGMInScene()
    NovelModel.summon(0, MS_SHIZUKU, 1360, 640, 1.0)
    NovelModel.statusMouthAndBack(0, mouth(2), false)
    NovelText.setSerifAllInfo(1, "しずく", "まいった、まいった。", "通っていいよ。", "")
    Scene(1)
    NovelModel.setMotion(0, 1, 30)
    NovelModel.setMove(0, 1900, 640, 60)
    NovelText.setSerifSimpleInfo("しずく", "またね。", "See you.", "")
    Scene(2)
    NovelModel.desummon(0)
    NovelText.hideBox()
    ScoreEnd()
    if IsScene() then Player.recoveryHP() end
    ChangeMode(0, 0)
    SetStoryNumber(2)
    callAutoSave()
    EndEvent()
end
)lua";

// ---- the camp ----

// Names of the camp's people (a talk library: loaded with dofile_talk).
constexpr const char* kCampNames = R"lua(-- The camp's people.
NAME_MIRA = "ミラ"
NAME_MENHERA = "メンヘラ"
)lua";

// Words of the camp (a word library: loaded with dofile_word).
constexpr const char* kCampWords = R"lua(-- Words of the camp.
WORD_CAMP = "キャンプ"
WORD_GIFT = "ほのおのつえ"
)lua";

// The camp's first story scene: Mira meets the menhera, a call comes, and she is given a
// weapon and a health drink. The story number becomes 1, which opens Shizuku's area.
constexpr const char* kCampStory0 = R"lua(-- The camp's first story scene.
dofile_talk("/Script/Library/Talk/camp_names.lua")
dofile_word("/Script/Library/Word/camp_words.lua")

function EventScene()
    Scene(0)
    PlayerMove.freezControl(true)
    PlayerMove.NoMove()
    PlayNovelBGMInScene(AFTER_NOON)
    NovelModel.summon(0, EM_MIRA, 560, 640, 1.0)
    NovelModel.statusFace(0, brow(0), eye(0), mouth(0))
    NovelModel.setType(1, JD_MENHERA)
    NovelModel.setPos(1, 1360, 640)
    NovelModel.setSize(1, 1.0)
    NovelModel.setBody(1, 0)
    NovelModel.setSummon(1)
    NovelModel.setFlag(1, true)
    NovelModel.statusAll(1, brow(1), eye(1), mouth(1), back(false))
    NovelText.setSerifAllInfo(0, NAME_MIRA, "ここが" .. WORD_CAMP .. "……？", "だれかいる。", "")
    Scene(1)
    NovelModel.setBack(0, true)
    NovelModel.setBack(1, false)
    NovelModel.setFacialEffect(1, 1, 10, 40)
    NovelModel.setEye(1, 2)
    NovelModel.setBrow(1, 2)
    NovelModel.setMouth(1, 1)
    NovelText.setBox()
    NovelText.setDirection(1)
    NovelText.setName(NAME_MENHERA)
    NovelText.setNameColor(255, 200, 220)
    NovelText.setSerifText(0, "いらっしゃい。")
    NovelText.setSerifColor(0, 255, 255, 255)
    NovelText.setSerifText(1, "Welcome to the camp.")
    NovelText.setSerifColor(1, 200, 200, 200)
    Scene(2)
    NovelModel.setBack(0, false)
    NovelModel.setBack(1, true)
    ObjectPicture.spawn(0, 960, 360, CALLING)
    NovelText.setType(0)
    NovelText.setX(0)
    NovelText.setY(0)
    NovelText.setSerifTextInfo("あ、電話だ。", "A call...", "")
    Scene(3)
    ObjectPicture.despawn(0)
    ObjectPicture.spawn(1, 960, 420, MIRA_WEAPON)
    NovelText.setSerifAllInfo(1, NAME_MENHERA, "これを持っていって。", WORD_GIFT .. "よ。", "")
    Scene(4)
    ObjectPicture.despawnNoFade(1)
    NovelText.hideBox()
    -- The menhera goes back to her place.
    NpcMove.transPosition(NPC_JD_MENHERA, 0, -400, 500)
    NpcMove.setMotion(NPC_MOTION_STANDBY, 6)
    NpcMove.NoMove()
    NovelModel.desummon(0)
    NovelModel.desummon(1)
    GiveWeapon("magic_stick_fire", false)
    GiveTargetPlayerWeapon(1, "azuma_tutorial_sword", true)
    GiveItem(true, ITEM_HEALTH_DRINK, ITEM_HEALTH_DRINK, ITEM_POINT, ITEM_POINT)
    SystemMessage.setBox()
    SystemMessage.setColor(255, 255, 160)
    SystemMessage.setText("ほのおのつえを手に入れた！", "Got the fire stick!", "", "", "", "", "", "", "", "")
    WaitAndSkip(60)
    Scene(5)
    SystemMessage.setMessage("ストーリーが進んだ。", "The story moves on.", "", "", "", "", "", "", "", "")
    SetStoryNumber(1)
    WaitAndSkip(60)
    Scene(6)
    SystemMessage.hideBox()
    PlayBGMInScene(CAMP_ENV)
    PlayerMove.freezControl(false)
    EndEvent()
end
)lua";

// The bridge's ambush: three minions close in, each dropping experience; a title overlay
// names the place, and the player gets a full bomb to meet them.
constexpr const char* kBridgeAmbush = R"lua(-- The bridge: an ambush.
function EventScene()
    Scene(0)
    -- The box is drawn from its position down: at 800 only its top shows, a band
    -- along the foot of the screen that leaves the fight above clear.
    NovelOverRayText.setOverText("", "", "", "", "", "", "", "")
    NovelOverRayText.position(200, 800)
    NovelOverRayText.setTextLine(0, "渡月橋")
    NovelOverRayText.addTextLine(1, "Togetsukyo Bridge")
    PlaySEInScene(LUNATIC_IN)
    summonEventMinion(60, -300, 300, MINION_REIBOU, 0, 0)
    setMinionDropItem(ITEM_EXP, 3, false)
    summonEventMinion(60, 0, 400, MINION_TOSORUN, 0, 0)
    setMinionDropItem(ITEM_EXP, 3, false)
    summonEventMinion(60, 300, 300, MINION_REIBOU, 0, 0)
    setMinionDropItem(ITEM_HEALTH_DRINK, 1, true)
    WaitAndSkip(90)
    Scene(1)
    NovelOverRayText.hideBox()
    PlayerBomCall()
    EndEvent()
end
)lua";

// A lantern at the bridge's side: the player is stood before it, and the map's help opens;
// the scene goes on as the player walks away.
constexpr const char* kBridgeLantern = R"lua(-- The lantern by the bridge.
function EventScene()
    Scene(0)
    setFixAxisX(true)
    setFixAxisZ(false)
    transEventPlayerPosition(getEventAxisX(), getEventAxisZ() - 200)
    NovelText.setSerifAllInfo(0, "ミラ", "地図の見方は……こうだっけ。", "How the map works...", "")
    DistanceSkip(400)
    Scene(1)
    NovelText.hideBox()
    OpenHelp(ATLAS_HELP)
    DistanceXSkip(600)
    DistanceZSkip(600)
    Scene(2)
    setFixAxisX(false)
    EndEvent()
end
)lua";

// The bridge's far end, after Shizuku: the score of the story goes into the record.
constexpr const char* kBridgeGoal = R"lua(-- The far end of the bridge.
function EventScene()
    Scene(0)
    PlayerMove.freezControl(true)
    NovelText.setSerifAllInfo(0, "ミラ", "橋を渡りきった。", "Across the bridge at last.", "")
    Scene(1)
    NovelText.hideBox()
    ScoreEnd()
    OpenScoreSaveMenu()
    Scene(2)
    PlayerMove.freezControl(false)
    EndEvent()
end
)lua";

// A fade and a rest on the bridge: the field is cleared, the music stops and comes back.
constexpr const char* kBridgeRest = R"lua(-- A rest on the bridge.
function EventScene()
    Scene(0)
    FadeOut(30, 1)
    StopBGMInScene()
    clearField()
    WaitAndSkip(40)
    Scene(1)
    if IsScene() then
        Player.setHP(Player.getHP() + 1)
        play_se(LIFEGET)
        stop_bgm()
        play_bgm(CAMP_ENV)
        fade_out_bgm()
        play_bgm(CAMP_ENV)
    end
    FadeIn(30, 1)
    WaitAndSkip(40)
    Scene(2)
    OpenSaveMenu()
    Scene(3)
    EndEvent()
end
)lua";

// Stepping stones on the bridge: the player hops forward by script, and the second
// character joins as a partner.
constexpr const char* kBridgeStones = R"lua(-- Stepping stones on the bridge.
function EventScene()
    Scene(0)
    if IsScene() then
        Player.setZ(Player.getZ() + 150)
        Player.setX(Player.getX())
        Player.setY(Player.getY())
        Player.setSpeed(4.8, 14.4)
        if Player.getType() ~= 0 then Player.setType(0) end
        Player.transPosition(Player.getX(), Player.getVertAxis())
    end
    PlayerSubUnlockType(1)
    PlayerMove.setMotion(3, 6)
    WaitAndSkip(30)
    Scene(1)
    if IsScene() and NovelText.getTottaly() then NovelText.hideBox() end
    EndEvent()
end
)lua";

}  // namespace

// Returns a new map from data-root path to script text on every call, built from the thirty
// constants above. The map is built from an initializer list, so if two entries share a path, only
// the first is kept and the second is dropped without any warning. Some paths are named inside the
// scripts themselves: the dofile calls, and the finish script name "boss1_finish", which matches
// /Script/Event/boss1_finish.lua. Changing a key here means changing every script that names that
// path.
std::map<std::string, std::string> sampleStoryScripts() {
    // The boss attacks sit at at1 to at4 under Boss1, matching the setBossBulletRange(1, 4) and
    // startBossBullet(1) calls in boss1_start. The stage mover and bullet files follow the
    // Stage<n>/Mover or Bullet/at_<k>.lua layout under MinionOperation. Libraries sit under
    // /Script/Library, each in the folder of the loader that reads it: Talk for dofile_talk, Word
    // for dofile_word, Object/Bullet for dofile_bullet, and Common for plain dofile.
    return {
        {"/Script/Library/Object/Bullet/BulletProp.lua", kBulletProp},
        {"/Script/Library/Object/Bullet/BulletCopy.lua", kBulletCopy},
        {"/Script/Library/Common/field.lua", kFieldLibrary},
        {"/Script/Library/Talk/camp_names.lua", kCampNames},
        {"/Script/Library/Word/camp_words.lua", kCampWords},
        {"/Script/PlayerShootPattern/operator.lua", kPlayerShootPattern},
        {"/Script/PlayerShootPattern/needle.lua", kPlayerNeedle},
        {"/Script/MinionOperation/operator.lua", kMinionOperator},
        {"/Script/MinionOperation/Stage1/common.lua", kStage1Common},
        {"/Script/MinionOperation/Stage1/Mover/at_0.lua", kStage1Move0},
        {"/Script/MinionOperation/Stage1/Mover/at_1.lua", kStage1Move1},
        {"/Script/MinionOperation/Stage1/Bullet/at_0.lua", kStage1Bullet0},
        {"/Script/MinionOperation/Stage1/Bullet/at_1.lua", kStage1Bullet1},
        {"/Script/MinionOperation/Stage2/common.lua", kStage2Common},
        {"/Script/MinionOperation/Stage2/Mover/at_0.lua", kStage2Move0},
        {"/Script/MinionOperation/Stage2/Bullet/at_0.lua", kStage2Bullet0},
        {"/Script/BossBullet/Boss1/common.lua", kBoss1Common},
        {"/Script/BossBullet/Boss1/timeline.lua", kBoss1Timeline},
        {"/Script/BossBullet/Boss1/at1.lua", kBoss1Attack1},
        {"/Script/BossBullet/Boss1/at2.lua", kBoss1Attack2},
        {"/Script/BossBullet/Boss1/at3.lua", kBoss1Attack3},
        {"/Script/BossBullet/Boss1/at4.lua", kBoss1Attack4},
        {"/Script/Event/boss1_start.lua", kBoss1Start},
        {"/Script/Event/boss1_finish.lua", kBoss1Finish},
        {"/Script/Event/camp_story_0.lua", kCampStory0},
        {"/Script/Event/bridge_ambush.lua", kBridgeAmbush},
        {"/Script/Event/bridge_lantern.lua", kBridgeLantern},
        {"/Script/Event/bridge_goal.lua", kBridgeGoal},
        {"/Script/Event/bridge_rest.lua", kBridgeRest},
        {"/Script/Event/bridge_stones.lua", kBridgeStones},
    };
}

}  // namespace tools
