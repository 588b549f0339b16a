#pragma once
// Pictures of the save menu, the auto-save notice and the play-data selection.
#include "Resource/Resource.h"

namespace res {

class SaveMenuImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    int getBack() const { return back_; }
    int getCard() const { return card_; }
    int getSaveTitle() const { return saveTitle_; }
    int getReadTitle() const { return readTitle_; }
    int getAutoSave() const { return autoSave_; }

private:
    int back_ = 0, card_ = 0, saveTitle_ = 0, readTitle_ = 0, autoSave_ = 0;
};

}  // namespace res
