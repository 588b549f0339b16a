#pragma once
// Internal to the platform layer: the window, the GL context and the back screen.
#include <cstdint>

struct SDL_Window;

namespace LibHelper::platform {

constexpr int kBackWidth = 1920;
constexpr int kBackHeight = 1080;

SDL_Window* window();
bool windowClosed();
// The persistent 1920x1080 off-screen target everything draws into.
unsigned int backScreenFramebuffer();
unsigned int backScreenTexture();
// The letterboxed rectangle the back screen fills in the window.
struct Viewport {
    int x, y, w, h;
};
Viewport windowViewport();
// Called by the drawing layer before the back screen is presented.
void setBeforeFlip(void (*fn)());
// Draws the back screen into the window and swaps.
void present();
// What the back screen holds besides its clear colour: a present copies only that part
// when it is small, and clears the rest of the window (a software driver pays for every
// pixel it scales). Drawing other than the 2D batch counts as the whole screen.
void backScreenCleared();
void backScreenDrawn(int x0, int y0, int x1, int y1);  // pixels, ends excluded
void backScreenDrawnWhole();
bool backScreenAllDrawn();
// When the window was made, in nanoseconds of the steady clock (start-up benchmark).
int64_t windowCreatedNanos();

// The library's start without the start-up log line (the start-failure screen's).
int start();

// 64-bit monotonic milliseconds since start (or the test clock).
int64_t nowMillis();

}  // namespace LibHelper::platform
