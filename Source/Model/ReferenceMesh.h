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
// polygons whose boxes touch it, highest polygon index first. Cell (x, y, z)
// is number x + (y + z * divisions y) * divisions x; its polygons are
// links[cellStart[n] .. cellStart[n + 1]), stored cell after cell, each with
// a copy of its polygon's box so the search reads them in order.
struct CollisionGrid {
    int divisions[3] = {0, 0, 0};
    Float3 min, max, extent, cellSize, inverseCellSize;
    struct Link {
        int32_t polygon = 0;
        Float3 min, max;
    };
    std::vector<int32_t> cellStart;
    std::vector<Link> links;
    int cellCount() const { return divisions[0] * divisions[1] * divisions[2]; }

    // Per polygon: 1 when the triangle is degenerate and can never be hit.
    std::vector<uint8_t> degenerate;

    // The box checks' own cells: the same cells in x and z, and in y as many as
    // make them about as tall as wide (a flat stage has one). Each polygon that is
    // not degenerate is linked into the cells its box touches, with the first cell
    // of its box in these cells (lo) and its first row in y of the main cells
    // (mainLowY), so a check tests it in one cell and can put its hits in the order
    // the main cells give.
    struct BoxLink {
        int32_t polygon = 0;
        Float3 min, max;
        int32_t lo[3] = {0, 0, 0};
        int32_t mainLowY = 0;
    };
    int boxDivisionY = 1;
    float boxInverseCellSizeY = 1.0f;
    std::vector<int32_t> boxCellStart;
    std::vector<BoxLink> boxLinks;
};

}  // namespace mv1
