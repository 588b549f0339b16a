#pragma once
// Drives the platform's mouse and text input the way SDL's events do, without a
// window (back-screen pixels then equal window pixels), on a fake clock.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestSupport.h"
#include "library/LibHelper/InputEvents.h"
#include "library/LibHelper/LibHelperInput.h"

namespace toolbartest {

inline void feed(SDL_Event e) { LibHelper::input::handleEvent(e); }

inline void mouseTo(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    feed(e);
}

inline void mouseButton(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    int x = 0, y = 0;
    LibHelper::getMousePoint(&x, &y);
    e.button.x = x;
    e.button.y = y;
    feed(e);
}

// The cursor at (x, y) with the left button held or not.
inline void mouse(int x, int y, bool down) {
    mouseTo(x, y);
    mouseButton(down);
}

inline void wheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    feed(e);
}

inline void type(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text.c_str(), sizeof(e.text.text) - 1);
    feed(e);
}

inline void press(SDL_Scancode sc) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    feed(e);
    e.type = SDL_KEYUP;
    feed(e);
}

class ToolbarTest : public ::testing::Test {
protected:
    void TearDown() override {
        LibHelper::releaseKeyInput();
        LibHelper::clearInputForTesting();
        mouse(0, 0, false);
    }
    kwtest::FakeClock clock;
};

}  // namespace toolbartest
