/*
 * Loads every bullet picture from a table of sprite sheets. Each sheet is cut into cells and
 * stored in its kind's block of kColours handles, and its collision radius is copied alongside.
 * load then loads the player-shot pictures with their radii, the two charge-effect cells and the
 * collision picture. release deletes the bullet and player-shot handles.
 */
#include "Resource/Images/BulletImage.h"

#include <string>

#include "Resource/ResourceFiles.h"

namespace res {

namespace {

// kind picks the block of handles and the radius slot; cells is how many colour cells the sheet
// holds; width and height are the size of one cell; radius is copied into shotRadius_.
struct Sheet {
    int kind;
    const char* file;
    int cells;
    int width, height;
    float radius;
};

// One sheet per bullet kind, cut into one row of cells (the colours).
constexpr Sheet kSheets[] = {
    {0, "shot/Mega.png", 10, 120, 120, 20},          {1, "special/stop_sign.png", 1, 96, 96, 20},
    {2, "special/no_return_sign.png", 1, 96, 96, 30}, {3, "shot/Big.png", 10, 90, 92, 27},
    {4, "shot/Poiful.png", 10, 50, 114, 22},         {5, "shot/BigStar.png", 10, 104, 104, 22},
    {6, "shot/Bfly.png", 10, 84, 84, 27},            {7, "shot/Ghost.png", 10, 52, 108, 26},
    {8, "shot/Knife.png", 10, 52, 140, 18},          {9, "shot/Ice.png", 10, 48, 48, 13},
    {10, "shot/Bone.png", 10, 48, 48, 7},            {11, "shot/Overlap.png", 10, 46, 46, 18},
    {12, "shot/Normal.png", 10, 40, 40, 15},         {13, "shot/RainDust.png", 10, 48, 48, 16},
    {14, "shot/Triangle.png", 10, 44, 44, 20},       {15, "shot/Tramp.png", 10, 48, 48, 15},
    {16, "shot/Petal.png", 10, 32, 48, 12},          {17, "shot/Ammo.png", 10, 48, 48, 10},
    {18, "shot/Scaly.png", 10, 42, 42, 10},          {19, "shot/MiniStar.png", 10, 32, 32, 6},
    {20, "shot/Crystal.png", 10, 48, 56, 12},        {21, "shot/Rice.png", 10, 48, 48, 8},
    {22, "shot/Dust.png", 10, 32, 32, 7},            {23, "lazer/Normal.png", 10, 50, 90, 22},
    {24, "lazer/Rice.png", 10, 20, 36, 8},           {25, "lazer/Clock.png", 10, 70, 384, 9},
    {26, "special/LifeUp.png", 1, 144, 128, 60},     {27, "special/Apple.png", 1, 96, 96, 30},
    {28, "special/Lock.png", 1, 320, 320, 1},        {29, "special/TurnLazer.png", 11, 48, 48, 1},
    {30, "special/StartEffect.png", 1, 72, 72, 16},  {31, "special/HideBack.png", 1, 48, 48, 0},
    {32, "special/HideFront.png", 1, 48, 48, 0},
};

struct PlayerShot {
    const char* file;
    float radius;
};

// Indexed by player-shot id, in the order getPlayerShot and getPlayerShotRadius use; the array
// bound stops the list from holding more than kPlayerShots entries.
constexpr PlayerShot kPlayerShotFiles[BulletImage::kPlayerShots] = {
    {"NormalShot.png", 1.0f}, {"NeedleShot.png", 1.0f},  {"FrenzyNeedleShot.png", 6.0f},
    {"ParallelNeedleShot.png", 12.0f}, {"SonicBoom.png", 10.0f}, {"Missile.png", 2.0f},
    {"LazThunder.png", 1.5f}, {"LaserPoint.png", 0.0f},  {"ShotComet.png", 1.0f},
    {"SideNeedle.png", 0.0f}, {"MagicBook.png", 0.0f},   {"LunaRing.png", 0.0f},
    {"GuardPoint.png", 0.0f}, {"AreaEncountY.png", 0.0f}, {"AreaEncountB.png", 0.0f},
};

}  // namespace

void BulletImage::init() {
    shots_.fill(0);
    playerShots_.fill(0);
}

void BulletImage::load() {
    const std::string dir = "/image/Bullet/";
    for (const Sheet& s : kSheets) {
        // All cells are cut from a single row. Kind k's cells start at handle k*kColours, so kind
        // 3 begins at handle 33. A sheet with fewer cells than kColours, such as the one-cell stop
        // sign, fills only the front of its block.
        files::splitImage(dir + s.file, s.cells, s.cells, 1, s.width, s.height,
                          &shots_[static_cast<std::size_t>(s.kind * kColours)]);
        shotRadius_[static_cast<std::size_t>(s.kind)] = s.radius;
    }
    for (std::size_t i = 0; i < playerShots_.size(); ++i) {
        // Handle i and radius i come from the same entry, so the two arrays stay paired by id.
        files::image(dir + "player_shot/" + kPlayerShotFiles[i].file, &playerShots_[i]);
        playerShotRadius_[i] = kPlayerShotFiles[i].radius;
    }
    // Two 64x64 cells side by side, filling both charge-effect handles.
    files::splitImage(dir + "player_shot/ChargeEffect.png", 2, 2, 1, 64, 64, chargeEffect_.data());
    files::image(dir + "special/collision.png", &collisionPicture_);
}

void BulletImage::release() {
    for (int& h : shots_) files::deleteImage(&h);
    for (int& h : playerShots_) files::deleteImage(&h);
}

}  // namespace res
