#pragma once
// The title of the music that plays, in the top left corner.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class SoundNameAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
    // No title for no music (-1) and for the tracks past the titled ones.
    void draw() override;

private:
    // The title drawn, kept while the music stays the same.
    std::string title_;
    int titleId_ = -1;
};

}  // namespace act
