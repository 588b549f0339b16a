/*
 * Input test fixture that starts the library once per suite in a scratch folder and clears input
 * around each test. It also provides helpers that push SDL key events and a virtual joystick whose
 * buttons, axes and hat a test sets. Pushed events reach the library only at the next
 * processMessage, which pump calls.
 */
#pragma once
// Starts the platform layer once for the input tests and injects SDL events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"

namespace inputtest {

class LibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<kwtest::ScratchDir>();
        // startLibrary gives 0 on success; SetUp asserts this, so every test in the suite fails
        // instead of running on an unstarted library.
        started_ = LibHelper::startLibrary() == 0;
    }
    static void TearDownTestSuite() {
        LibHelper::endLibrary();
        dir_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(started_);
        // Messages are processed before input is cleared, so events left from the previous test
        // are drained and then forgotten.
        LibHelper::processMessage();
        LibHelper::clearInputForTesting();
    }
    void TearDown() override { LibHelper::clearInputForTesting(); }
    static inline bool started_ = false;
    static inline std::unique_ptr<kwtest::ScratchDir> dir_;
};

inline void pushKey(SDL_Scancode sc, bool down) {
    // Zero-initialised, so every field not set here is 0.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    SDL_PushEvent(&e);
}

inline void pump() { LibHelper::processMessage(); }

// A virtual pad as SDL's joystick layer sees a real one.
class VirtualPad {
public:
    VirtualPad(int axes = 2, int buttons = 16, int hats = 1) {
        // A negative index means the attach failed; joystick_ stays null and ok() is false, and
        // the setters then pass null to SDL.
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
        // Pumping lets the library see the device arrive; the destructor pumps again for its
        // removal.
        pump();
    }
    ~VirtualPad() {
        if (joystick_) SDL_JoystickClose(joystick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        pump();
    }
    bool ok() const { return joystick_ != nullptr; }
    void button(int b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    // The value is narrowed to Sint16, so it should lie in -32768 to 32767.
    void axis(int a, int value) { SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value)); }
    // Only hat 0 is ever set.
    void hat(Uint8 value) { SDL_JoystickSetVirtualHat(joystick_, 0, value); }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace inputtest
