#pragma once
// The name, lore, use message and stock limit of every item kind, read from
// the item list when the scene starts. Kinds the list does not cover answer
// fixed fallbacks.
#include <string>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class ItemDataAction : public ObjectAction {
public:
    struct Item {
        std::string name;
        std::string lore;
        std::string useMessage;
        int stickLimit = 0;
    };

    using ObjectAction::ObjectAction;

    void start() override;

    std::string getItemName(int kind) const;
    std::string getLore(int kind) const;
    std::string getUseMessage(int kind) const;
    int getStickLimit(int kind) const;
    const std::vector<Item>& getItems() const { return items_; }

    // What a kind the list does not cover answers.
    static Item fallbackItem();

private:
    // The record of the kind; null outside the list (a negative kind too).
    const Item* find(int kind) const;

    std::vector<Item> items_;
};

}  // namespace act
