#pragma once
// Pictures of the visual-novel scenes: layered characters, facial effects,
// text windows, the system message box and the object pictures.
#include <array>

#include "Resource/Resource.h"

namespace res {

class NovelImage : public Resource {
public:
    static constexpr int kCharacters = 15;
    static constexpr int kObjectPictures = 11;

    struct Character {
        std::array<int, 4> bodies{};  // body, damage, pose, effect (only body is loaded)
        std::array<int, 5> eyes{};
        std::array<int, 5> mouths{};
        std::array<int, 4> eyebrows{};
        int spare = 0;
    };

    void init() override;
    void load() override;
    void release() override;

    // The record of a novel character id; characters without pictures hold zeros.
    const Character& getCharacter(int id) const;
    int getAccent(int i) const { return handleAt(accents_, i); }
    int getHappy(int i) const { return handleAt(happies_, i); }
    int getSweat() const { return sweat_; }
    int getBlack() const { return black_; }
    int getAngry() const { return angry_; }
    int getTextWindow(int style) const { return handleAt(textWindows_, style); }
    int getTurnSymbol() const { return turnSymbol_; }
    int getSystemMessageBox() const { return systemMessageBox_; }
    int getObjectPicture(int id) const { return handleAt(objectPictures_, id); }

private:
    std::array<Character, kCharacters> characters_{};
    std::array<int, 2> accents_{}, happies_{};
    int sweat_ = 0, black_ = 0, angry_ = 0;
    std::array<int, 3> textWindows_{};
    int turnSymbol_ = 0, systemMessageBox_ = 0;
    std::array<int, kObjectPictures> objectPictures_{};
};

}  // namespace res
