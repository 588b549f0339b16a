// The bullet pools of the game scene under a boss-like Lua pattern: rings of shots and single
// lasers fired through the bindings until 4,000 shots and 500 lasers are live, every frame.
// LaunchedShot (the minion operator's per-shot call) runs on no shot, on a quarter of them
// (about 1,000) or on every one, each call reading and setting two fields; lasers follow the
// same share with LaunchedLaser. Prints the bullet action's update time per frame (mean, p95),
// the pattern's own time, heap allocations per frame and the Lua allocator's bytes per frame.
// Headless, on a hand-built action list: the pools are updated, not drawn.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/LaserAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/System/RoodAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"
#include "Common/Log.h"
#include "Resource/ResourceLoader.h"
#include "SampleText.h"

namespace {

constexpr int kWarmUp = 900;
constexpr int kFrames = 1200;
constexpr int kRounds = 3;

// The minion operator: each steered bullet reads and sets two fields.
const char* const kOperator = R"lua(
function LaunchedShot(stage, id)
    Shot.setAngle(Shot.getAngle(id) + 0.002)
    Shot.setSpeed(Shot.getSpeed(id) * 1.0005)
end

function LaunchedLaser(stage, id)
    Laser.setAngle(Laser.getAngle(id) - 0.001)
    Laser.setSpeed(Laser.getSpeed(id) * 1.0005)
end
)lua";

// What a boss attack's Bullet_process does: a ring while shots are missing, up to four lasers
// while lasers are missing. Every TRANS_EVERY-th bullet is steered (0: none).
const char* const kPattern = R"lua(
TRANS_EVERY = 0
fired = 0

local function state()
    fired = fired + 1
    if TRANS_EVERY > 0 and fired % TRANS_EVERY == 0 then return 1 end
    return -1
end

function BenchProcess(count, liveShots, liveLasers)
    if liveShots <= 4000 - 48 then
        local base = count * 0.13
        for i = 0, 47 do
            Shot.create(960, 300, BULLET_IMAGE_NORMAL, CL_RED, 2.5 + (i % 3), base + PI * 2 * i / 48, state())
        end
    end
    for i = liveLasers, math.min(liveLasers + 3, 499) do
        Laser.create(960, 300, BULLET_IMAGE_NORMAL, CL_BLUE, 3, count * 0.37 + i, state())
    end
end
)lua";

struct Row {
    const char* name;
    int transEvery;
    double meanMs = 0, p95Ms = 0, patternMs = 0;
    double shots = 0, lasers = 0, steered = 0;
    double allocations = 0, luaBytes = 0;
};

template <class Pool>
int live(const Pool& pool) {
    int n = 0;
    for (const auto& b : pool) n += b->isActive() ? 1 : 0;
    return n;
}

template <class Pool>
int steered(const Pool& pool) {
    int n = 0;
    for (const auto& b : pool) n += b->isActive() && b->getState() != -1 ? 1 : 0;
    return n;
}

double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool run(Row& row) {
    GameMasterHandler handler(std::make_shared<res::ResourceLoader>());
    handler.set2DMode(true);
    // The actions the pools work with, in the standard set's order; the player stands where a
    // boss fight puts it, so shots pass it and graze.
    auto actions = std::make_unique<component::ObjectActionComponent>(&handler);
    auto* player = actions->addAction<act::PlayerAction>();
    auto* bullets = actions->addAction<act::BulletAction>();
    actions->addAction<act::EffectAction>();
    actions->addAction<act::ScoreAction>();
    auto* linker = actions->addAction<act::ScriptLinkerAction>();
    auto* rood = actions->addAction<act::RoodAction>();
    actions->startAll();
    player->getPlayer()->setPosition(Vec3(960, 900, 0));
    rood->update();  // loads the operator
    script::ScriptWrapper& lua = *linker->getScriptWrapper();
    lua.doString(kPattern);
    lua.doString("TRANS_EVERY = " + std::to_string(row.transEvery));
    const auto& shots = bullets->getShotAction()->getShots();
    const auto& lasers = bullets->getLaserAction()->getLasers();

    int liveShots = 0, liveLasers = 0;
    std::vector<double> update;
    update.reserve(kFrames);
    double pattern = 0, shotSum = 0, laserSum = 0, steeredSum = 0;
    uint64_t allocations = 0;
    std::size_t luaBytes = 0;
    for (int f = 0; f < kWarmUp + kFrames; ++f) {
        const bool measured = f >= kWarmUp;
        const uint64_t allocBefore = benchalloc::allocations();
        const std::size_t luaBefore = lua.usage().allocatedBytes;
        const auto t0 = std::chrono::steady_clock::now();
        lua.callGlobal("BenchProcess", {f, liveShots, liveLasers});
        const auto t1 = std::chrono::steady_clock::now();
        bullets->update();
        const auto t2 = std::chrono::steady_clock::now();
        if (measured) {
            allocations += benchalloc::allocations() - allocBefore;
            luaBytes += lua.usage().allocatedBytes - luaBefore;
        }
        liveShots = live(shots);
        liveLasers = live(lasers);
        if (!measured) continue;
        pattern += ms(t1 - t0);
        update.push_back(ms(t2 - t1));
        shotSum += liveShots;
        laserSum += liveLasers;
        steeredSum += steered(shots) + steered(lasers);
    }
    if (!lua.getErrors().empty()) {
        std::fprintf(stderr, "%s", lua.getErrors()[0].c_str());
        return false;
    }
    std::sort(update.begin(), update.end());
    row.meanMs = std::accumulate(update.begin(), update.end(), 0.0) / kFrames;
    row.p95Ms = update[static_cast<std::size_t>(kFrames * 95 / 100)];
    row.patternMs = pattern / kFrames;
    row.shots = shotSum / kFrames;
    row.lasers = laserSum / kFrames;
    row.steered = steeredSum / kFrames;
    row.allocations = static_cast<double>(allocations) / kFrames;
    row.luaBytes = static_cast<double>(luaBytes) / kFrames;
    actions.reset();
    return true;
}

}  // namespace

int main() {
    kwlog::setSink(nullptr);
    const auto dir = std::filesystem::temp_directory_path() / "kw_bench_bullet_pools";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    const auto write = [](const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path("resource" + path).parent_path());
        std::ofstream("resource" + path, std::ios::binary) << text;
    };
    const auto sample = tools::sampleTextFiles();
    write("/Script/Library/Object/Bullet/BulletProp.lua", sample.at("/Script/Library/Object/Bullet/BulletProp.lua"));
    write("/Script/MinionOperation/operator.lua", kOperator);
    script::ScriptSourceCache::clearForTesting();

    // Rounds alternate the cases, so that none has the quieter moments of a shared machine;
    // each figure is the median over the rounds.
    Row rows[] = {{"LaunchedShot on none", 0}, {"LaunchedShot on a quarter", 4}, {"LaunchedShot on all", 1}};
    std::vector<Row> rounds[3];
    for (int r = 0; r < kRounds; ++r)
        for (int i = 0; i < 3; ++i) {
            Row row = rows[i];
            if (!run(row)) return 1;
            rounds[i].push_back(row);
        }
    for (int i = 0; i < 3; ++i) {
        const auto median = [&](double Row::*field) {
            std::vector<double> v;
            for (const Row& row : rounds[i]) v.push_back(row.*field);
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        for (double Row::*field : {&Row::meanMs, &Row::p95Ms, &Row::patternMs, &Row::shots, &Row::lasers,
                                   &Row::steered, &Row::allocations, &Row::luaBytes})
            rows[i].*field = median(field);
    }

    std::printf("medians of %d rounds of %d frames after %d of warm-up; one core, update only (no drawing)\n",
                kRounds, kFrames, kWarmUp);
    std::printf("%-26s %8s %8s %8s %8s %8s %9s %8s %10s\n", "", "shots", "lasers", "steered", "update", "p95",
                "pattern", "new/fr", "Lua B/fr");
    for (const Row& row : rows)
        std::printf("%-26s %8.0f %8.0f %8.0f %6.3fms %6.3fms %7.3fms %8.2f %10.0f\n", row.name, row.shots, row.lasers,
                    row.steered, row.meanMs, row.p95Ms, row.patternMs, row.allocations, row.luaBytes);
    const Row& none = rows[0];
    const Row& all = rows[2];
    if (all.steered > none.steered)
        std::printf("per steered bullet (LaunchedShot/LaunchedLaser with two reads and two sets): %.0f ns\n",
                    (all.meanMs - none.meanMs) * 1e6 / (all.steered - none.steered));
    std::printf("goal: heaviest update under 4.2 ms, 0 allocations per frame\n");
    return all.meanMs < 4.2 && all.allocations == 0 ? 0 : 2;
}
