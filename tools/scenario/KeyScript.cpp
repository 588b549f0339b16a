/*
 * Reads a line-based key script into frame ranges, each holding the input held over it, and
 * answers what input is held at a given frame. A line starts with a frame or an inclusive
 * first-last range, then words naming held keys, key presses, mouse position, left button, wheel
 * notches, pad bits, raw key codes or text; "#" starts a comment. parse stores one range per line
 * in ranges_ keyed by first frame, and at merges every range covering the frame. Key names match
 * case-insensitively against a table of the platform layer's key codes.
 */
#include "KeyScript.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>
#include <vector>

#include "library/LibHelper/LibHelperInput.h"

namespace scenario {

namespace {

// The key table's names, as the platform layer's key codes spell them.
const std::vector<std::pair<const char*, int>>& keyNames() {
    // Built once on first use; lookups scan it in order and the first matching name wins, so names
    // are kept upper-case to match upper's output.
    static const std::vector<std::pair<const char*, int>> names = {
    {"ESCAPE", LibHelper::KEY_ESCAPE},
    {"1", LibHelper::KEY_1},
    {"2", LibHelper::KEY_2},
    {"3", LibHelper::KEY_3},
    {"4", LibHelper::KEY_4},
    {"5", LibHelper::KEY_5},
    {"6", LibHelper::KEY_6},
    {"7", LibHelper::KEY_7},
    {"8", LibHelper::KEY_8},
    {"9", LibHelper::KEY_9},
    {"0", LibHelper::KEY_0},
    {"MINUS", LibHelper::KEY_MINUS},
    {"EQUALS", LibHelper::KEY_EQUALS},
    {"BACK", LibHelper::KEY_BACK},
    {"TAB", LibHelper::KEY_TAB},
    {"Q", LibHelper::KEY_Q},
    {"W", LibHelper::KEY_W},
    {"E", LibHelper::KEY_E},
    {"R", LibHelper::KEY_R},
    {"T", LibHelper::KEY_T},
    {"Y", LibHelper::KEY_Y},
    {"U", LibHelper::KEY_U},
    {"I", LibHelper::KEY_I},
    {"O", LibHelper::KEY_O},
    {"P", LibHelper::KEY_P},
    {"LBRACKET", LibHelper::KEY_LBRACKET},
    {"RBRACKET", LibHelper::KEY_RBRACKET},
    {"RETURN", LibHelper::KEY_RETURN},
    {"LCONTROL", LibHelper::KEY_LCONTROL},
    {"A", LibHelper::KEY_A},
    {"S", LibHelper::KEY_S},
    {"D", LibHelper::KEY_D},
    {"F", LibHelper::KEY_F},
    {"G", LibHelper::KEY_G},
    {"H", LibHelper::KEY_H},
    {"J", LibHelper::KEY_J},
    {"K", LibHelper::KEY_K},
    {"L", LibHelper::KEY_L},
    {"SEMICOLON", LibHelper::KEY_SEMICOLON},
    {"APOSTROPHE", LibHelper::KEY_APOSTROPHE},
    {"GRAVE", LibHelper::KEY_GRAVE},
    {"LSHIFT", LibHelper::KEY_LSHIFT},
    {"BACKSLASH", LibHelper::KEY_BACKSLASH},
    {"Z", LibHelper::KEY_Z},
    {"X", LibHelper::KEY_X},
    {"C", LibHelper::KEY_C},
    {"V", LibHelper::KEY_V},
    {"B", LibHelper::KEY_B},
    {"N", LibHelper::KEY_N},
    {"M", LibHelper::KEY_M},
    {"COMMA", LibHelper::KEY_COMMA},
    {"PERIOD", LibHelper::KEY_PERIOD},
    {"SLASH", LibHelper::KEY_SLASH},
    {"RSHIFT", LibHelper::KEY_RSHIFT},
    {"MULTIPLY", LibHelper::KEY_MULTIPLY},
    {"LALT", LibHelper::KEY_LALT},
    {"SPACE", LibHelper::KEY_SPACE},
    {"CAPSLOCK", LibHelper::KEY_CAPSLOCK},
    {"F1", LibHelper::KEY_F1},
    {"F2", LibHelper::KEY_F2},
    {"F3", LibHelper::KEY_F3},
    {"F4", LibHelper::KEY_F4},
    {"F5", LibHelper::KEY_F5},
    {"F6", LibHelper::KEY_F6},
    {"F7", LibHelper::KEY_F7},
    {"F8", LibHelper::KEY_F8},
    {"F9", LibHelper::KEY_F9},
    {"F10", LibHelper::KEY_F10},
    {"NUMLOCK", LibHelper::KEY_NUMLOCK},
    {"SCROLL", LibHelper::KEY_SCROLL},
    {"NUMPAD7", LibHelper::KEY_NUMPAD7},
    {"NUMPAD8", LibHelper::KEY_NUMPAD8},
    {"NUMPAD9", LibHelper::KEY_NUMPAD9},
    {"SUBTRACT", LibHelper::KEY_SUBTRACT},
    {"NUMPAD4", LibHelper::KEY_NUMPAD4},
    {"NUMPAD5", LibHelper::KEY_NUMPAD5},
    {"NUMPAD6", LibHelper::KEY_NUMPAD6},
    {"ADD", LibHelper::KEY_ADD},
    {"NUMPAD1", LibHelper::KEY_NUMPAD1},
    {"NUMPAD2", LibHelper::KEY_NUMPAD2},
    {"NUMPAD3", LibHelper::KEY_NUMPAD3},
    {"NUMPAD0", LibHelper::KEY_NUMPAD0},
    {"DECIMAL", LibHelper::KEY_DECIMAL},
    {"OEM_102", LibHelper::KEY_OEM_102},
    {"F11", LibHelper::KEY_F11},
    {"F12", LibHelper::KEY_F12},
    {"F13", LibHelper::KEY_F13},
    {"F14", LibHelper::KEY_F14},
    {"F15", LibHelper::KEY_F15},
    {"KANA", LibHelper::KEY_KANA},
    {"RO", LibHelper::KEY_RO},
    {"CONVERT", LibHelper::KEY_CONVERT},
    {"NOCONVERT", LibHelper::KEY_NOCONVERT},
    {"YEN", LibHelper::KEY_YEN},
    {"NUMPADEQUALS", LibHelper::KEY_NUMPADEQUALS},
    {"PREVTRACK", LibHelper::KEY_PREVTRACK},
    {"STOP", LibHelper::KEY_STOP},
    {"NEXTTRACK", LibHelper::KEY_NEXTTRACK},
    {"NUMPADENTER", LibHelper::KEY_NUMPADENTER},
    {"RCONTROL", LibHelper::KEY_RCONTROL},
    {"MUTE", LibHelper::KEY_MUTE},
    {"CALCULATOR", LibHelper::KEY_CALCULATOR},
    {"PLAYPAUSE", LibHelper::KEY_PLAYPAUSE},
    {"MEDIASTOP", LibHelper::KEY_MEDIASTOP},
    {"VOLUMEDOWN", LibHelper::KEY_VOLUMEDOWN},
    {"VOLUMEUP", LibHelper::KEY_VOLUMEUP},
    {"WEBHOME", LibHelper::KEY_WEBHOME},
    {"NUMPADCOMMA", LibHelper::KEY_NUMPADCOMMA},
    {"DIVIDE", LibHelper::KEY_DIVIDE},
    {"SYSRQ", LibHelper::KEY_SYSRQ},
    {"RALT", LibHelper::KEY_RALT},
    {"PAUSE", LibHelper::KEY_PAUSE},
    {"HOME", LibHelper::KEY_HOME},
    {"UP", LibHelper::KEY_UP},
    {"PGUP", LibHelper::KEY_PGUP},
    {"LEFT", LibHelper::KEY_LEFT},
    {"RIGHT", LibHelper::KEY_RIGHT},
    {"END", LibHelper::KEY_END},
    {"DOWN", LibHelper::KEY_DOWN},
    {"PGDN", LibHelper::KEY_PGDN},
    {"INSERT", LibHelper::KEY_INSERT},
    {"DELETE", LibHelper::KEY_DELETE},
    {"LWIN", LibHelper::KEY_LWIN},
    {"RWIN", LibHelper::KEY_RWIN},
    {"APPS", LibHelper::KEY_APPS},
    {"POWER", LibHelper::KEY_POWER},
    {"SLEEP", LibHelper::KEY_SLEEP},
    {"WEBSEARCH", LibHelper::KEY_WEBSEARCH},
    {"WEBFAVORITES", LibHelper::KEY_WEBFAVORITES},
    {"WEBREFRESH", LibHelper::KEY_WEBREFRESH},
    {"WEBSTOP", LibHelper::KEY_WEBSTOP},
    {"WEBFORWARD", LibHelper::KEY_WEBFORWARD},
    {"WEBBACK", LibHelper::KEY_WEBBACK},
    {"MYCOMPUTER", LibHelper::KEY_MYCOMPUTER},
    {"MAIL", LibHelper::KEY_MAIL},
    {"MEDIASELECT", LibHelper::KEY_MEDIASELECT},
    };
    return names;
}

std::string upper(std::string text) {
    // Goes through unsigned char so bytes above 0x7F reach toupper as valid values; non-ASCII
    // bytes are left unchanged.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A whole decimal or 0x hex number, within [0, limit].
bool readNumber(const std::string& text, long long limit, long long& out) {
    if (text.empty()) return false;
    size_t used = 0;
    try {
        // Base 0 takes decimal, "0x" hex and leading-zero octal: "0x1F" gives 31, "010" gives 8;
        // no digits or overflow throws and counts as failure.
        out = std::stoll(text, &used, 0);
    } catch (...) {
        return false;
    }
    // Trailing text is rejected through used ("12a"), and a parsed sign is caught by the range
    // check ("-5" fails).
    return used == text.size() && out >= 0 && out <= limit;
}

// A whole decimal number, sign allowed, within [low, high].
bool readSigned(const std::string& text, long long low, long long high, long long& out) {
    // A lone sign has no digits and is rejected up front.
    if (text.empty() || text == "-" || text == "+") return false;
    size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        // Capping at high minus low while accumulating keeps value from overflowing: for -100 to
        // 100 the cap is 200, "-150" passes here and fails the range check below.
        if (value > high - low) return false;
    }
    out = text[0] == '-' ? -value : value;
    return out >= low && out <= high;
}

// Merges one range's input into the frame's total: keys are united, pad bits ORed, a later mouse
// position replaces an earlier one, the button is ORed, wheel notches summed, text joined and
// presses appended in order.
void add(HeldInput& into, const HeldInput& from) {
    into.keys.insert(from.keys.begin(), from.keys.end());
    into.pad |= from.pad;
    if (from.mouse) into.mouse = from.mouse;
    into.leftButton = into.leftButton || from.leftButton;
    into.wheel += from.wheel;
    into.text += from.text;
    into.presses.insert(into.presses.end(), from.presses.begin(), from.presses.end());
}

}  // namespace

// Returns -1 for a name not in the table; "z" and "Z" both give KEY_Z.
int keyCodeOfName(const std::string& name) {
    const std::string wanted = upper(name);
    for (const auto& [n, code] : keyNames())
        if (wanted == n) return code;
    return -1;
}

std::optional<KeyScript> KeyScript::parse(const std::string& text, std::string* error) {
    KeyScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Sets the message with the 1-based line number when error is given, and makes parse return no
    // script.
    auto fail = [&](const std::string& why) {
        if (error) *error = "key script line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    // Frames up to a day of play at 60 a second are plenty for any scenario.
    constexpr long long kMaxFrame = 60LL * 60 * 60 * 24;
    while (std::getline(lines, line)) {
        ++number;
        // Everything from the first "#" is dropped, even inside text, so "text:a#b" gives "a".
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frames;
        // Blank and comment-only lines add no range.
        if (!(words >> frames)) continue;
        long long first = 0, last = 0;
        const size_t dash = frames.find('-');
        // A single frame is a one-frame range; "10-20" covers 10 through 20, and a reversed or
        // signed bound fails.
        if (dash == std::string::npos) {
            if (!readNumber(frames, kMaxFrame, first)) return fail("bad frame \"" + frames + "\"");
            last = first;
        } else if (!readNumber(frames.substr(0, dash), kMaxFrame, first) ||
                   !readNumber(frames.substr(dash + 1), kMaxFrame, last) || last < first) {
            return fail("bad frame range \"" + frames + "\"");
        }
        Range range{static_cast<int>(first), static_cast<int>(last), {}};
        std::string key;
        while (words >> key) {
            long long value = 0;
            const std::string name = upper(key);
            // The prefix is matched case-insensitively but the text keeps its case, since it is
            // cut from key rather than name.
            if (name.rfind("TEXT:", 0) == 0) {
                // The rest of the line, from just after "text:".
                const std::streamoff at = words.tellg();
                std::string rest = key.substr(5) + (at < 0 ? std::string() : line.substr(static_cast<size_t>(at)));
                while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
                range.input.text += rest;
                // Text takes the rest of the line, so no word after it is read as a key.
                break;
            }
            if (name.rfind("MOUSE:", 0) == 0) {
                const std::string xy = key.substr(6);
                const size_t comma = xy.find(',');
                long long x = 0, y = 0;
                // Both coordinates must be whole numbers within plus or minus 10000, e.g.
                // "mouse:-5,300"; a later mouse word on the line replaces the position.
                if (comma == std::string::npos || !readSigned(xy.substr(0, comma), -10000, 10000, x) ||
                    !readSigned(xy.substr(comma + 1), -10000, 10000, y))
                    return fail("bad mouse position \"" + key + "\"");
                range.input.mouse = std::make_pair(static_cast<int>(x), static_cast<int>(y));
            } else if (name == "LBUTTON") {
                range.input.leftButton = true;
            } else if (name.rfind("WHEEL:", 0) == 0) {
                // Each wheel word may move -100 to 100 notches, and several words on one line add
                // up.
                if (!readSigned(key.substr(6), -100, 100, value)) return fail("bad wheel notches \"" + key + "\"");
                range.input.wheel += static_cast<int>(value);
            } else if (name == "ENTER" || name == "ESC") {
                // ENTER and ESC are presses of the return and escape keys, not held keys.
                range.input.presses.push_back(name == "ENTER" ? LibHelper::KEY_RETURN : LibHelper::KEY_ESCAPE);
            } else if (name.rfind("PRESS:", 0) == 0) {
                const int code = keyCodeOfName(key.substr(6));
                if (code < 0) return fail("unknown key \"" + key + "\"");
                // Presses keep their order of appearance, duplicates included.
                range.input.presses.push_back(code);
            } else if (name.rfind("PAD:", 0) == 0) {
                // Pad bits up to 0xFFFF, ORed into those already given.
                if (!readNumber(key.substr(4), 0xFFFF, value)) return fail("bad pad bits \"" + key + "\"");
                range.input.pad |= static_cast<int>(value);
            } else if (upper(key).rfind("CODE:", 0) == 0) {
                // A raw code from 0 to 255 is held as is, without a name lookup.
                if (!readNumber(key.substr(5), 255, value)) return fail("bad key code \"" + key + "\"");
                range.input.keys.insert(static_cast<int>(value));
            } else {
                // Any other word is a held key name from the table.
                const int code = keyCodeOfName(key);
                if (code < 0) return fail("unknown key \"" + key + "\"");
                range.input.keys.insert(code);
            }
        }
        // Each non-blank line becomes one range, stored under its first frame.
        script.ranges_.emplace(range.first, std::move(range));
    }
    return script;
}

HeldInput KeyScript::at(int frame) const {
    HeldInput held;
    // The loop stops at the first range starting after the frame, relying on ranges_ iterating by
    // first frame; ranges already over are skipped.
    for (auto it = ranges_.begin(); it != ranges_.end() && it->first <= frame; ++it) {
        const Range& r = it->second;
        if (frame > r.last) continue;
        add(held, r.input);
    }
    // With ranges 0-10 holding Z and 5 pressing ENTER, frame 5 gives Z with an ENTER press, and
    // frame 11 gives the empty default input.
    return held;
}

}  // namespace scenario
