/*
 * Loads each playable character's nine motions from a row table, plus the hitbox, barrier and
 * shoot-angle pictures. Each row gives the folder, the 2D or 3D set, and whether all eight
 * directions or direction 6 alone are read. It also gives cells, ticks and looping for each
 * character. init must run before load, because it sizes each character's table to nine records
 * that load writes into.
 */
#include "Resource/Images/CharacterMotion/PlayerImage/PlayerImage.h"

#include <string>

#include "Application/Vocabulary/PlayerKinds.h"
#include "Resource/ResourceFiles.h"

namespace res {

namespace {

static_assert(PLAYER_KINDS.size() == PlayerImage::kCharacters);

struct Cells {
    int cells, ticks;
    bool loops;
};

// One row per motion id: folder under the set, the Player3D or Player2D set, the direction choice,
// and one Cells per character.
struct MotionRow {
    const char* folder;
    bool is3D;
    bool allDirections;  // otherwise R_270 alone
    Cells mira, azuma;   // cells 0: not loaded
};

// A row with cells 0 is skipped, as Azuma's Free row is, which leaves a default record with
// cellCount 0.
constexpr MotionRow kMotionRows[PlayerImage::kMotions] = {
    {"FrontFlying", false, true, {7, 8, true}, {7, 8, true}},
    {"RightFlying", false, true, {7, 8, true}, {7, 8, true}},
    {"Standby", true, true, {1, 1, true}, {1, 1, true}},
    {"NormalWalk", true, true, {22, 3, true}, {22, 3, true}},
    {"NormalRun", true, true, {16, 3, true}, {8, 6, true}},
    {"Apeal", true, false, {13, 3, false}, {11, 10, false}},
    {"Free", true, false, {10, 6, true}, {0, 0, false}},
    {"Damage", true, false, {6, 1, true}, {1, 1, true}},
    {"Down", true, false, {1, 1, false}, {1, 1, false}},
};

constexpr const char* kCharacterFolders[PlayerImage::kCharacters] = {"Mira", "Azuma"};

}  // namespace

void PlayerImage::init() {
    hitbox_ = barrier_ = shootAngle_ = 0;
    for (auto& table : motions_) table.assign(kMotions, CharacterMotion());
}

const PlayerImage::MotionTable& PlayerImage::getMotions(int playerKind) const {
    static const MotionTable none;
    return playerKind >= 0 && playerKind < kCharacters ? motions_[static_cast<std::size_t>(playerKind)] : none;
}

void PlayerImage::load() {
    files::images("/image/Player/", {{"hitbox.png", &hitbox_}, {"barrier.png", &barrier_}});
    files::image("/image/CharacterMotions/Player3D/shoot_angle.png", &shootAngle_);
    for (int c = 0; c < kCharacters; ++c) {
        for (int m = 0; m < kMotions; ++m) {
            const MotionRow& row = kMotionRows[m];
            // Character 0 takes the mira column; any other index, here only 1, takes azuma.
            const Cells& cells = c == 0 ? row.mira : row.azuma;
            if (cells.cells == 0) continue;
            // For NormalRun and character 1 this gives "CharacterMotions/Player3D/Azuma", so eight
            // R_ folders under "/image/CharacterMotions/Player3D/Azuma/NormalRun/" are read at 8
            // cells and 6 ticks each.
            const std::string set =
                std::string("CharacterMotions/") + (row.is3D ? "Player3D/" : "Player2D/") + kCharacterFolders[c];
            CharacterMotion& motion = motions_[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)];
            if (row.allDirections)
                motion.loadAllDirections(set, row.folder, cells.cells, cells.ticks, cells.loops);
            else
                motion.loadDirections(set, row.folder, cells.cells, cells.ticks, cells.loops, {6});
        }
    }
}

void PlayerImage::release() {
    // The three single pictures are deleted together; after that, each motion record deletes its
    // own frames.
    files::deleteImages({&hitbox_, &barrier_, &shootAngle_});
    for (auto& table : motions_)
        for (auto& motion : table) motion.release();
}

}  // namespace res
