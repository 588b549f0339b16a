// The sample boss's attacks through the real game scene: Shizuku's fight is started from its
// area as in play (very hard, the heaviest level), each attack is reached in turn and held
// running for a while, the player invincible at the bottom of the field. For each attack it
// prints the cost of the scene's update per frame without drawing (median and 99th percentile)
// and then of the full frame (update, drawing and the flip), and the live bullets.
// The heaviest attack is the one with the highest median update.
//   bench_sample_attack <data root folder, the one holding image/ and json_data/> [frames]
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchGame.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletBendLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/ObjectAction/Bullet/BendLaserAction.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/LaserAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"

namespace {

using benchgame::find;
using Clock = std::chrono::steady_clock;

struct Figures {
    double median, p99;
};

Figures figures(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))]; };
    return {at(0.5), at(0.99)};
}

template <class Pool>
int live(const Pool& pool) {
    int n = 0;
    for (const auto& b : pool) n += b->isActive() ? 1 : 0;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const auto workspace = benchgame::Workspace::open(argc, argv, "sample_attack", 900, 60);
    if (!workspace) return 2;
    const int frames = workspace->frames;

    int status = 0;
    {
        kwtest::FrameDriver driver;
        if (!driver.started()) {
            std::fprintf(stderr, "the game did not start (no display?)\n");
            return 1;
        }
        const benchgame::Camp camp = benchgame::enterCamp(driver);
        component::ObjectActionComponent* actions = camp.actions;
        auto* attack = find<act::BossBulletAction>(actions);
        auto* bosses = find<act::BossAction>(actions);
        auto* damage = find<act::PlayerDamageAction>(actions);
        auto* bullets = find<act::BulletAction>(actions);
        driver.runFrames(40);
        benchgame::walkToShizuku(driver, camp);
        for (int i = 0; i < 3000 && attack->getState() != 2; ++i) actions->updateAll();
        std::printf("sample attack costs, very hard, %d frames each (ms per frame: median / p99)\n", frames);
        std::printf("%-8s %-22s %-22s %s\n", "attack", "update (no drawing)", "full frame (drawn)", "live bullets (shots/lasers/bend)");
        double heaviest = 0;
        int heaviestNumber = 0;
        for (int number = 1; number <= 4 && attack->getState() == 2; ++number) {
            if (attack->getBulletNumber() != number) break;
            attack->setTime(INT_MAX / 2);
            damage->setInvincible(true);
            // Warm up until the pattern is in full flow.
            for (int i = 0; i < 600; ++i) actions->updateAll();
            std::vector<double> update, full;
            for (int i = 0; i < frames; ++i) {
                const auto t0 = Clock::now();
                actions->updateAll();
                update.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            for (int i = 0; i < frames / 3; ++i) {
                const auto t0 = Clock::now();
                driver.runFrames(1);
                full.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            const Figures u = figures(update), f = figures(full);
            std::printf("%-8d %8.3f / %-11.3f %8.3f / %-11.3f %d / %d / %d\n", number, u.median, u.p99, f.median, f.p99,
                        live(bullets->getShotAction()->getShots()), live(bullets->getLaserAction()->getLasers()),
                        live(bullets->getBendLaserAction()->getBendLasers()));
            if (u.median > heaviest) {
                heaviest = u.median;
                heaviestNumber = number;
            }
            // On to the next attack: Shizuku falls (attack 3 ends on its timer).
            attack->setTime(attack->getTimeCount() + 2);
            for (auto& boss : bosses->getBosses()) boss->getHealthPoint()->set(-1);
            for (int i = 0; i < 400 && (attack->getState() != 2 || attack->getBulletNumber() == number); ++i)
                actions->updateAll();
        }
        if (heaviestNumber == 0) {
            std::fprintf(stderr, "the fight did not start\n");
            status = 1;
        } else {
            std::printf("heaviest: attack %d, update median %.3f ms (goal: within %.3f ms, a quarter frame)\n",
                        heaviestNumber, heaviest, 16.7 / 4);
        }
    }
    workspace->remove();
    return status;
}
