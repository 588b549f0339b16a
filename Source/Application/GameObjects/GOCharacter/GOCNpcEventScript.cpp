/*
 * Walks an NPC's list of talk scripts by a saved index.
 */
#include "Application/GameObjects/GOCharacter/GOCNpcEventScript.h"

namespace obj {

std::string GOCNpcEventScript::getCurrentScriptPath() const {
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(paths_.size())) return {};
    return paths_[static_cast<std::size_t>(currentIndex_)];
}

int GOCNpcEventScript::nextIndex() const {
    const int last = static_cast<int>(paths_.size()) - 1;
    const int next = currentIndex_ + 1;
    if (next <= last) return next;
    // With three paths and index 2 the loop flag gives 0, else 2 again; an empty list gives 0
    // either way.
    return loop_ ? 0 : (last < 0 ? 0 : last);
}

}  // namespace obj
