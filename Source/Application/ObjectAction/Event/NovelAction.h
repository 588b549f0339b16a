#pragma once
// The visual-novel layer of events. So far only its text window and overlay
// text, which the event key routing reveals; the rest is still to come.
#include <memory>

#include "Application/GameObjects/GONovel/GONovelOverRayText.h"
#include "Application/GameObjects/GONovel/GONovelText.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelAction : public ObjectAction {
public:
    explicit NovelAction(GameMasterHandler* handler)
        : ObjectAction(handler),
          text_(std::make_shared<obj::GONovelText>(handler, nullptr)),
          overRayText_(std::make_shared<obj::GONovelOverRayText>(handler, nullptr)) {}

    std::shared_ptr<obj::GONovelText> getText() const { return text_; }
    std::shared_ptr<obj::GONovelOverRayText> getOverRayText() const { return overRayText_; }

private:
    std::shared_ptr<obj::GONovelText> text_;
    std::shared_ptr<obj::GONovelOverRayText> overRayText_;
};

}  // namespace act
