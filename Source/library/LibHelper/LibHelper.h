#pragma once
// The platform wrapper layer: the only way the game reaches the window,
// drawing, sound, input and the operating system.
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperInput.h"
#include "library/LibHelper/LibHelperModel.h"
#include "library/LibHelper/LibHelperMovie.h"
#include "library/LibHelper/LibHelperSound.h"
#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/StartFailure.h"
#include "library/LibHelper/Vec3.h"
