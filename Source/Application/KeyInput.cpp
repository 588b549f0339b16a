/*
 * Turns the first pad and the keyboard into frames-held counts for ten logical keys. Each logical
 * key maps to one of sixteen pad buttons, or to an unmapped value. Each frame, updateKeyboard
 * counts keyboard keys and update counts pad buttons, then raises each mapped button to its
 * keyboard key's count. get reads a logical key through its mapping, and applyKeyConfig can remap
 * the six action keys from a JSON document.
 */
#include "Application/KeyInput.h"

#include <cstdio>

#include "library/LibHelper/LibHelper.h"

namespace app {

namespace {

// Pad button for each logical key in LogicalKey order, matching the member's initial value.
constexpr std::array<int, LOGICAL_KEY_COUNT> kDefaultMapping{3, 0, 2, 1, 6, 5, 11, 10, 12, 13};
// Keyboard key for each logical key, in the same order.
constexpr std::array<int, LOGICAL_KEY_COUNT> kKeyboardKey{
    LibHelper::KEY_UP, LibHelper::KEY_DOWN, LibHelper::KEY_RIGHT, LibHelper::KEY_LEFT, LibHelper::KEY_Z,
    LibHelper::KEY_X,  LibHelper::KEY_C,    LibHelper::KEY_LSHIFT, LibHelper::KEY_SPACE, LibHelper::KEY_ESCAPE};
// Merge order: left, up, right, down, then shot to menu.
constexpr std::array<int, LOGICAL_KEY_COUNT> kMergeOrder{3, 0, 2, 1, 4, 5, 6, 7, 8, 9};

// Only buttons 0 to 15 count as mapped; 16 and above or negatives are not.
bool isMapped(int button) { return button >= 0 && button < KeyInput::kUnmapped; }

// Truncates toward zero; numbers no int can hold become an unmapped button.
int toButton(double value) {
    // The negated test also catches NaN, which fails both comparisons; 2.7 becomes 2 and -0.5
    // becomes 0.
    if (!(value > -1e9 && value < 1e9)) return -1;
    return static_cast<int>(value);
}

bool isEmptyDocument(const nlohmann::json& d) {
    return d.is_null() || ((d.is_object() || d.is_array()) && d.empty());
}

}  // namespace

KeyInput& keyInput() {
    static KeyInput input;
    return input;
}

void KeyInput::setDefaults(int mode) {
    // Clears the held counts so no button carries over as pressed.
    pad_.fill(0);
    mode_ = mode;
    mapping_ = kDefaultMapping;
}

void KeyInput::applyKeyConfig(int mode, const nlohmann::json& document) {
    mode_ = mode;
    if (isEmptyDocument(document) || !document.is_object()) return;
    const auto it = document.find("key_config");
    if (it == document.end() || isEmptyDocument(*it) || !it->is_object()) return;
    // These six names set logical keys 4 to 9, shot through menu, in that order.
    static const char* const names[] = {"z", "x", "c", "l_shift", "shot_angle_lock", "esc"};
    for (int i = 0; i < 6; ++i) {
        const auto e = it->find(names[i]);
        // A member that is missing or no number leaves the key's button as it is.
        if (e == it->end() || !e->is_number()) continue;
        mapping_[static_cast<size_t>(4 + i)] = toButton(e->get<double>());
    }
}

void KeyInput::updateKeyboard() {
    char state[256];
    LibHelper::getKeyboardState(state);
    // A held key counts up each frame and a released one drops to 0, so 1 means it went down this
    // frame.
    for (size_t i = 0; i < keyboard_.size(); ++i) keyboard_[i] = state[i] ? keyboard_[i] + 1 : 0;
}

void KeyInput::update() {
    // updateKeyboard has to run first, or the merge below uses last frame's keyboard counts.
    const int bits = LibHelper::getPadState(1);
    for (int i = 0; i < 16; ++i) pad_[static_cast<size_t>(i)] = (bits >> i) & 1 ? pad_[static_cast<size_t>(i)] + 1 : 0;
    pad_[kUnmapped] = 0;
    for (int k : kMergeOrder) {
        const int m = mapping_[static_cast<size_t>(k)];
        if (!isMapped(m)) continue;  // an out-of-range button is never read or written
        const int kb = keyboard_[static_cast<size_t>(kKeyboardKey[static_cast<size_t>(k)])];
        // Taking the larger count lets either source press the key; a button shared by two keys
        // ends with the highest of them.
        if (kb > pad_[static_cast<size_t>(m)]) pad_[static_cast<size_t>(m)] = kb;
    }
}

int KeyInput::get(int key) const {
    if (key < 0 || key >= LOGICAL_KEY_COUNT) {
        std::fputs("Key Over\n", stdout);
        return -1;
    }
    const int m = mapping_[static_cast<size_t>(key)];
    // An unmapped key still answers to its keyboard key.
    if (!isMapped(m)) return keyboard_[static_cast<size_t>(kKeyboardKey[static_cast<size_t>(key)])];
    return pad_[static_cast<size_t>(m)];
}

int KeyInput::getMapping(int key) const {
    return key >= 0 && key < LOGICAL_KEY_COUNT ? mapping_[static_cast<size_t>(key)] : -1;
}

// A count of exactly 1 means the button went down this frame; the lowest such button wins.
int KeyInput::firstPressedPadButton() const {
    for (int i = 0; i < 16; ++i)
        if (pad_[static_cast<size_t>(i)] == 1) return i;
    return -1;
}

}  // namespace app
