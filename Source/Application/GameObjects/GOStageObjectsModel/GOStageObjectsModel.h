#pragma once
// One stage model of the 3D mode: draws the model or its distant view, culls
// their meshes against the camera every frame and readies the collision model.
#include <vector>

#include "Application/GameObjects/GameObject/GameObject.h"

namespace res {
class MapModel;
}

namespace obj {

class GOStageObjectsModel : public GameObject {
public:
    // The bounds of one mesh, taken from the frame of the same number.
    struct MeshBox {
        int mesh = 0;
        Vec3 lower;
        Vec3 upper;
        Vec3 centre;
        bool visible = true;
    };

    // The index is the stage-model number, the size the uniform scale.
    explicit GOStageObjectsModel(GameMasterHandler* handler);

    void activate() override;
    void draw() override;
    // Places the model (and its distant view) at the object's position, then shows the meshes
    // whose boxes touch the view and hides the others.
    void update() override;

    void setDistantView(bool on) { distantView_ = on; }
    bool isDistantView() const { return distantView_; }
    // Rebuilds the boxes (before scaling) and scales the model and its distant view.
    void setupModel();
    // Scales, places and grids the collision model.
    void setupCollisionModel();
    int getCollisionModel();
    // Appends the box of mesh i when its frame has reference polygons.
    void addMeshBox(int model, int mesh, std::vector<MeshBox>& list);

    const std::vector<MeshBox>& getModelBoxes() const { return modelBoxes_; }
    const std::vector<MeshBox>& getDistantBoxes() const { return distantBoxes_; }

private:
    const res::MapModel* mapModel() const;
    void prepareMeshes(int model, std::vector<MeshBox>& list);
    static void cull(int model, std::vector<MeshBox>& list);

    std::vector<MeshBox> modelBoxes_;
    std::vector<MeshBox> distantBoxes_;
    bool distantView_ = false;
};

}  // namespace obj
