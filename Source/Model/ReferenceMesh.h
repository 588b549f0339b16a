#pragma once
// A plain copy of a model scope's triangles with a box per triangle.
#include <cstdint>
#include <vector>

#include "Formats/MV1/MV1Types.h"

namespace mv1 {

struct ReferencePolygon {
    uint16_t frame = 0, mesh = 0, material = 0;
    int32_t vertex[3] = {0, 0, 0};
    Float3 min, max;
};

struct ReferenceVertex {
    Float3 position, normal;
    float uv[2][2] = {};
    uint32_t diffuse = 0, specular = 0;
    int32_t frame = 0;
};

// The list header the game reads: counts and the box.
struct MV1ReferenceMesh {
    int polygonCount = 0;
    int vertexCount = 0;
    Float3 min, max;
};

struct ReferenceMesh {
    MV1ReferenceMesh header;
    std::vector<ReferencePolygon> polygons;
    std::vector<ReferenceVertex> vertices;
};

// Cells over the box of a world positions-only list; each cell lists the
// polygons whose boxes touch it, highest polygon index first.
struct CollisionGrid {
    int divisions[3] = {0, 0, 0};
    Float3 min, max, extent, cellSize, inverseCellSize;
    std::vector<int32_t> heads;  // first node of each cell, -1 none
    struct Node {
        int32_t polygon;
        int32_t next;
    };
    std::vector<Node> nodes;
};

}  // namespace mv1
