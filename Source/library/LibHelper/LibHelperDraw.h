#pragma once
// 2D drawing, render targets and shaders.
#include <string>

namespace LibHelper {

int loadImage(const std::string& path, int* handle);
int deleteAllImages();
int drawRotaGraph(float x, float y, double scale, double angle, int handle, int transparent, int flipX = 0,
                  int flipY = 0);
int setDrawMode(int mode);
int setDrawTarget(int target);
int clearScreen();
int flipScreen();

}  // namespace LibHelper
