#pragma once
// Ten logical keys read as frames held, from the first pad and the keyboard.
#include <array>

#include <nlohmann/json.hpp>

namespace app {

enum LogicalKey : int {
    KEY_UP = 0,
    KEY_DOWN = 1,
    KEY_RIGHT = 2,
    KEY_LEFT = 3,
    KEY_SHOT = 4,
    KEY_BOMB = 5,
    KEY_MELEE = 6,
    KEY_SLOW = 7,
    KEY_SHOT_ANGLE_LOCK = 8,
    KEY_MENU = 9,
    LOGICAL_KEY_COUNT = 10,
};

class KeyInput {
public:
    // Button slot 16 is never pressed.
    static constexpr int kUnmapped = 16;

    void setDefaults(int mode);
    void applyKeyConfig(int mode, const nlohmann::json& document);
    void updateKeyboard();
    void update();
    int get(int key) const;
    int getMapping(int key) const;
    int firstPressedPadButton() const;

private:
    std::array<int, LOGICAL_KEY_COUNT> mapping_{3, 0, 2, 1, 6, 5, 11, 10, 12, 13};
    std::array<int, 17> pad_{};
    std::array<int, 256> keyboard_{};
    int mode_ = 0;
};

// The one key state shared by the whole program.
KeyInput& keyInput();

}  // namespace app
