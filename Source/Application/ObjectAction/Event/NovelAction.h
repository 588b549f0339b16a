#pragma once
// The visual-novel display drawn over the field: fifteen character pictures, twenty object
// pictures, the text window, the overlay text and the system message. Scripts drive them.
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GONovelModel;
class GONovelObjectPicture;
class GONovelOverRayText;
class GONovelSystemMessage;
class GONovelText;
}  // namespace obj

namespace act {

class NovelAction : public ObjectAction {
public:
    static constexpr int kModelCount = 15;
    static constexpr int kPictureCount = 20;

    explicit NovelAction(GameMasterHandler* handler);
    ~NovelAction() override;

    // Makes the text window and the overlay text, which follow the scene counter.
    void start() override;
    // Also while stopped.
    void draw() override;
    void update() override;

    std::vector<std::shared_ptr<obj::GONovelModel>> getModels() const { return models_; }
    std::vector<std::shared_ptr<obj::GONovelObjectPicture>> getObjectPictures() const { return pictures_; }
    std::shared_ptr<obj::GONovelText> getText() const { return text_; }
    std::shared_ptr<obj::GONovelOverRayText> getOverRayText() const { return overRayText_; }
    std::shared_ptr<obj::GONovelSystemMessage> getSystemMessage() const { return systemMessage_; }

    // The end of an event: the text window hidden and emptied, every model hidden. Pictures,
    // overlay and system message stay as the script left them.
    void closeNovel();

private:
    std::vector<std::shared_ptr<obj::GONovelModel>> models_;
    std::shared_ptr<obj::GONovelText> text_;
    std::shared_ptr<obj::GONovelOverRayText> overRayText_;
    std::shared_ptr<obj::GONovelSystemMessage> systemMessage_;
    std::vector<std::shared_ptr<obj::GONovelObjectPicture>> pictures_;
};

}  // namespace act
