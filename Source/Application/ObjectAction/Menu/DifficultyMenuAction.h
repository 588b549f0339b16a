#pragma once
// The difficulty menu an event opens: four levels, the shot key sets the one
// under the cursor and the menu stays; closing hides it on the next update.
// It does not pause the scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOMSelector;
}

namespace act {

class DifficultyMenuAction : public ObjectAction {
public:
    struct Entry {
        std::string name;
        std::string description;
    };

    explicit DifficultyMenuAction(GameMasterHandler* handler);
    ~DifficultyMenuAction() override;

    void start() override;
    void draw() override;
    void update() override;

    void open(std::function<void()> onClose);
    void decide();
    void close();
    bool isShown() const { return shown_; }
    bool isClosing() const { return closing_; }
    int getCursor() const;
    const std::vector<Entry>& getEntries() const { return entries_; }

private:
    std::shared_ptr<obj::GOMSelector> selector_;
    std::vector<Entry> entries_;
    std::function<void()> onClose_ = [] {};
    bool shown_ = false;
    bool closing_ = false;
};

}  // namespace act
