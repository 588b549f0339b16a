/*
 * Keeps one stage model ready for drawing and collision. setupModel needs the index and size to be
 * set already; it measures each mesh's local bounds once and scales the visual model, and also its
 * distant view when that is a separate model. update places both at the object's position and
 * hides each mesh whose transformed box lies outside the view; draw then shows one of the two.
 * setupCollisionModel scales, places and grids the collision model separately. activate only
 * resets state and turns the object on; it does not rebuild the boxes.
 */
#include "Application/GameObjects/GOStageObjectsModel/GOStageObjectsModel.h"

#include "Resource/Model/MapModel.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperModel.h"

namespace obj {

namespace {
constexpr int kGridDivisions = 32;
}

GOStageObjectsModel::GOStageObjectsModel(GameMasterHandler* handler) : GameObject(handler) {}

const res::MapModel* GOStageObjectsModel::mapModel() const {
    return getResourceList()->at<res::MapModel>(res::SLOT_MAP_MODEL);
}

void GOStageObjectsModel::activate() {
    reset();
    setActive(true);
    distantView_ = false;
}

void GOStageObjectsModel::addMeshBox(int model, int mesh, std::vector<MeshBox>& list) {
    // The reference mesh is built only to read the bounds and is freed right after, whether or not
    // it had polygons. A mesh without polygons gets no box, so update never changes its
    // visibility.
    LibHelper::buildReferenceMesh(model, mesh, 1);
    if (LibHelper::hasReferencePolygons(model, mesh)) {
        MeshBox box;
        box.mesh = mesh;
        LibHelper::getReferenceMin(box.lower, model, mesh);
        LibHelper::getReferenceMax(box.upper, model, mesh);
        box.centre = LibHelper::scale(LibHelper::add(box.lower, box.upper), 0.5f);
        box.visible = true;
        list.push_back(box);
    }
    LibHelper::freeReferenceMesh(model, mesh, 1);
}

void GOStageObjectsModel::prepareMeshes(int model, std::vector<MeshBox>& list) {
    const int meshes = LibHelper::getMeshCount(model);
    for (int i = 0; i < meshes; ++i) {
        LibHelper::setMeshCullMode(model, i, 0);
        LibHelper::setMaterialBlendMode(model, i, 0);
        addMeshBox(model, i, list);
    }
}

void GOStageObjectsModel::setupModel() {
    // Both lists are cleared first, so calling setupModel again rebuilds them instead of
    // appending.
    modelBoxes_.clear();
    distantBoxes_.clear();
    const res::MapModel* maps = mapModel();
    const int number = getIndex();
    const float s = getSize();
    const int model = maps->getVisual(number);
    prepareMeshes(model, modelBoxes_);
    LibHelper::setModelScale(model, Vec3(s, s, s));
    const int distant = maps->getDistant(number);
    // When the distant view is the same model its boxes stay empty, which tells update to skip the
    // second placing and culling.
    if (distant != model) {
        prepareMeshes(distant, distantBoxes_);
        LibHelper::setModelScale(distant, Vec3(s, s, s));
    }
}

void GOStageObjectsModel::setupCollisionModel() {
    const int collision = getCollisionModel();
    const float s = getSize();
    LibHelper::setModelScale(collision, Vec3(s, s, s));
    LibHelper::setModelPosition(collision, getPosition());
    LibHelper::buildCollisionGrid(-1, kGridDivisions, kGridDivisions, kGridDivisions, collision);
}

int GOStageObjectsModel::getCollisionModel() { return mapModel()->getCollision(getIndex()); }

void GOStageObjectsModel::cull(int model, std::vector<MeshBox>& list) {
    LibHelper::Matrix m;
    // The boxes are in the model's local, unscaled space, so both corners go through the model
    // matrix before the view test.
    LibHelper::getModelMatrix(model, m);
    for (MeshBox& box : list) {
        const Vec3 lo = LibHelper::transform(box.lower, m);
        const Vec3 hi = LibHelper::transform(box.upper, m);
        // The flag kept in each box matches what was set on the mesh, so getModelBoxes and
        // getDistantBoxes report the last cull.
        box.visible = !LibHelper::isOutsideView(lo, hi);
        LibHelper::setMeshVisible(model, box.mesh, box.visible ? 1 : 0);
    }
}

void GOStageObjectsModel::update() {
    if (!isActive()) return;
    const res::MapModel* maps = mapModel();
    const int number = getIndex();
    // Placed before culling: the boxes are judged where the object stands, also on frames
    // that are not drawn (so far only draw placed the model) and on the first after a load.
    const int model = maps->getVisual(number);
    LibHelper::setModelPosition(model, getPosition());
    cull(model, modelBoxes_);
    // This list is empty when setupModel found the distant view to be the visual model, or when
    // none of its meshes had polygons.
    if (!distantBoxes_.empty()) {
        const int distant = maps->getDistant(number);
        LibHelper::setModelPosition(distant, getPosition());
        cull(distant, distantBoxes_);
    }
}

void GOStageObjectsModel::draw() {
    if (!isActive()) return;
    const res::MapModel* maps = mapModel();
    const int number = getIndex();
    const int model = distantView_ ? maps->getDistant(number) : maps->getVisual(number);
    LibHelper::setModelPosition(model, getPosition());
    // The blend mode is changed for this model only and restored to 0, 0 afterwards for whatever
    // draws next.
    LibHelper::setDrawBlendMode(1, 255);
    LibHelper::drawModel(model);
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace obj
