#pragma once
// The auto save: makes the game as it stands the current play document (no
// file), so a retry in this run starts here, and shows a notice that fades in
// over 30 frames, holds until 300 frames after the save and fades out over 30.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"
#include "Common/Tween.h"

namespace act {

class SaveDataJsonGenerator;

class AutoSaveAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
    ~AutoSaveAction() override;

    void start() override;
    void draw() override;
    void update() override;

    // A save during a notice restarts it from the fade-in.
    void save();

    bool isVisible() const { return visible_; }
    bool isHolding() const { return holding_; }
    // The notice's alpha: the fade's value while it runs, else 255.
    int getAlpha() const;

private:
    std::shared_ptr<SaveDataJsonGenerator> generator_;
    app::Tween fade_;
    bool visible_ = false;
    bool holding_ = false;
    int frameCount_ = 0;
};

}  // namespace act
