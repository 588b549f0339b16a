#pragma once
// The event scripts an NPC runs, one after the other, when talked to.
#include <string>
#include <utility>
#include <vector>

namespace obj {

class GOCNpcEventScript {
public:
    // Loop flag and paths replaced; the current index stays.
    void set(bool loop, std::vector<std::string> paths) {
        loop_ = loop;
        paths_ = std::move(paths);
    }
    const std::vector<std::string>& getScriptPathList() const { return paths_; }
    // The path at the current index; empty for an index outside the list
    // (an empty list, or a saved index that is stale).
    std::string getCurrentScriptPath() const;
    int getCurrentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index) { currentIndex_ = index; }
    bool isLoopScript() const { return loop_; }
    // The index after a talk: one on; past the last, 0 with the loop flag, else the last.
    int nextIndex() const;

private:
    std::vector<std::string> paths_;
    int currentIndex_ = 0;
    bool loop_ = false;
};

}  // namespace obj
