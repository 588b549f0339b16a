#pragma once
// Ten stage-model objects: places the stage's model when a load finishes, gives its collision
// model to both playable characters and draws the models in 3D play.
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOStageObjectsModel;
}

namespace act {

class PlayerBomAction;
class PlayerDictionaryAction;

class StageObjectsModelAction : public ObjectAction {
public:
    static constexpr int kModelCount = 10;

    explicit StageObjectsModelAction(GameMasterHandler* handler);

    void start() override;
    void draw() override;
    void update() override;

    // Fresh inactive objects in every slot.
    void resetModels();
    // Places each id at the origin, then readies every active model and hands its collision
    // model to both characters.
    void setModels(const std::vector<int>& ids);
    // The first free slot takes the model at scale 2; none free, nothing happens.
    void spawnModel(const Vec3& position, int id);
    void setUseDistantModels(bool on);
    // In 2D play (and while a bomb runs) the back-draw action draws the models instead.
    bool isHidden() const;
    const std::vector<std::shared_ptr<obj::GOStageObjectsModel>>& getModels() const { return models_; }

private:
    std::vector<std::shared_ptr<obj::GOStageObjectsModel>> models_;
    PlayerBomAction* bomb_ = nullptr;
    PlayerDictionaryAction* playerDictionary_ = nullptr;
};

}  // namespace act
