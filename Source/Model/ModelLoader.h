#pragma once
// Builds a ModelBase from a file image: the file tree, texture images, the
// default frame matrices, mesh transparency and the triangle-list vertices.
// Runs on loading threads: it touches no handle and no GPU state.
#include <memory>
#include <string>
#include <vector>

#include "Formats/MV1/MV1Reader.h"
#include "Model/ModelData.h"

namespace mv1 {

struct BaseRequest {
    std::string path, folder, name;
    ReadOptions options;
    int maxTextureSize = 16384;
};

// Null on failure; the failure's log line is written. `notModel` is set when
// the bytes are not a model file at all (no log line then).
std::shared_ptr<ModelBase> buildModelBase(const std::vector<uint8_t>& bytes, const BaseRequest& request,
                                          bool* notModel = nullptr);

void MV1SetupFrameLocalMatrices(ModelBase& base);
void MV1ComputeMeshSemiTransparent(ModelBase& base);
void MV1FillTriangleListVertices(ModelBase& base);

}  // namespace mv1
