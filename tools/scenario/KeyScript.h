#pragma once
// The keys a scenario holds, frame by frame, read from a small text format:
//
//   # a comment; blank lines are skipped
//   <frame> <key> <key> ...          keys held on one frame
//   <first>-<last> <key> <key> ...   keys held on every frame of the range, both ends included
//
// A key is a name of the key table (Z, X, C, LSHIFT, SPACE, ESCAPE, UP, DOWN, LEFT,
// RIGHT, RETURN, A..Z, F1..F15, ... in any case), code:<n> for key-table position n
// (0..255), or pad:<bits> for bits of the first pad (decimal or 0x hex; bits 0-3
// down, left, right, up, bit 4 + n button n). Lines that name the same frame add
// up. On frames no line names nothing is held.
//
// The mouse and the text boxes (positions in back-screen pixels, 1920 x 1080):
//   mouse:<x>,<y>    the cursor moves there (and stays)
//   lbutton          the left button held, like a key
//   wheel:<n>        n wheel notches, forward positive
//   enter, esc       Enter or Esc pressed and released
//   press:<key>      any key of the table pressed and released
//   text:<rest>      the rest of the line typed (UTF-8, spaces kept, trailing ones dropped)
// Wheel notches, presses and typed text happen on every frame the line names.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace scenario {

struct HeldInput {
    std::set<int> keys;  // key-table positions
    int pad = 0;         // pad bits
    // The mouse and typed input of the frame, in this order.
    std::optional<std::pair<int, int>> mouse;
    bool leftButton = false;
    int wheel = 0;
    std::string text;
    std::vector<int> presses;  // key-table positions pressed and released, after the text
};

class KeyScript {
public:
    // Reads a script; on a bad line returns nothing and says why (with the line number).
    static std::optional<KeyScript> parse(const std::string& text, std::string* error);

    // What is held on a frame (frames count from 0, the first traced frame).
    HeldInput at(int frame) const;

private:
    struct Range {
        int first, last;
        HeldInput input;
    };
    std::multimap<int, Range> ranges_;  // by first frame
};

// The key-table position of a key name (case-insensitive), or -1.
int keyCodeOfName(const std::string& name);

}  // namespace scenario
