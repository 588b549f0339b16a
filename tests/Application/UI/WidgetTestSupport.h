#pragma once
// Windowless widget tests: a handler with a sound player, and keys fed to the
// shared key input through the platform's test hooks, one frame at a time.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "Application/GameMasterHandler.h"
#include "Application/KeyInput.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelperInput.h"

namespace widgettest {

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        handler.setSoundPlayer(std::make_shared<app::SoundPlayer>(loader->getResourceList()));
        LibHelper::clearInputForTesting();
        app::keyInput().setDefaults(0);
        sample();  // every key up
    }
    ~WidgetTest() override {
        LibHelper::clearInputForTesting();
        sample();
    }

public:
    // Sets the keyboard keys that are down from now on.
    static void hold(std::initializer_list<int> codes) {
        LibHelper::clearInputForTesting();
        for (int c : codes) LibHelper::setKeyForTesting(c, true);
    }
    static void release() { LibHelper::clearInputForTesting(); }
    // One frame of key input, as the main loop samples it.
    static void sample() {
        app::keyInput().updateKeyboard();
        app::keyInput().update();
    }

protected:
    std::shared_ptr<res::ResourceLoader> loader = std::make_shared<res::ResourceLoader>();
    GameMasterHandler handler{loader};
};

}  // namespace widgettest
