#pragma once
// Least form for the menus: item texts and stock limits by kind, here only
// the values for kinds the list does not cover. The item work completes it.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class ItemDataAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    std::string getItemName(int kind) const;
    std::string getLore(int kind) const;
    std::string getUseMessage(int kind) const;
    int getStickLimit(int kind) const;
};

}  // namespace act
