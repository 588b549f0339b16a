#pragma once
// The characters of the sample game, drawn in one style: each player, NPC,
// minion and boss its own silhouette and palette, in any facing and any step
// of a walk.
#include <string>

#include "SampleCanvas.h"

namespace tools {

struct Figure {
    enum Kind { Girl, Frog, Crystal, Wisp, Beast, Flame, Ring };
    Kind kind = Girl;
    Colour hair, outfit, accent, legs{52, 44, 70, 255};
    int hairStyle = 0;  // 0 bob, 1 long, 2 twin tails, 3 ponytail, 4 short
    int headwear = 0;   // 0 none, 1 ribbon, 2 witch hat, 3 cap, 4 horns, 5 flower
    bool apron = false;
};

// The figure of a character set by its folder name ("Mira", "shizuku", "JD_Store", ...).
Figure figureOf(const std::string& who);

struct Pose {
    double facing = 270;  // degrees, 0 right, 90 away from the viewer, 270 towards
    double phase = 0;     // 0-1 through a walk or a hover
    double stride = 0;    // 0 stands, 1 a full walking swing
    double lying = 0;     // radians the figure is turned about its feet
    double arms = 0;      // 0 down, 1 raised (an appeal)
};

// Draws the figure with its feet at (cx, footY), h pixels tall.
void drawFigure(Canvas& c, const Figure& f, double cx, double footY, double h, const Pose& pose);

}  // namespace tools
