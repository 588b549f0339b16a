/*
 * Builds and queries a uniform grid over a scope's reference mesh for capsule, sphere and line
 * checks. refresh lays each polygon's box into main cells, and buildBoxCells lays it into box
 * cells that share the main x and z divisions but have their own y rows; both use count,
 * prefix-sum and fill arrays. Box checks test each polygon once, in the first cell it shares with
 * the query, then sort hits into main-cell order. The line check walks main cells along the
 * segment, uses marks to skip repeats and keeps the nearest hit. Marks and candidates are module
 * globals.
 */
#include "Model/ModelCollision.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Common/Log.h"
#include "Model/ModelGeometry.h"
#include "Model/ModelScope.h"

namespace mv1 {

namespace {

// Marks of the polygons tested by the current check, so that a polygon linked
// into many cells is tested once. A mark is the number of the check that set
// it, so nothing needs clearing between checks. Kept between checks.
std::vector<uint32_t> g_marks;
// Number of the current check; it is never 0 while in use, so zero-filled marks never match it.
uint32_t g_check = 0;

void prepareMarks(int polygons) {
    // Grows with 65536 spare entries, so a slowly rising polygon count does not resize on every
    // check; new entries start at 0.
    if (g_marks.size() < size_t(polygons)) g_marks.resize(size_t(polygons) + 65536, 0);
    if (++g_check == 0) {  // wrapped: old marks could match again
        std::fill(g_marks.begin(), g_marks.end(), 0u);
        g_check = 1;
    }
}

// True only the first time a polygon is seen in the current check; `polygon` must be below the
// count given to prepareMarks.
bool testAndMark(int polygon) {
    if (g_marks[size_t(polygon)] == g_check) return false;
    g_marks[size_t(polygon)] = g_check;
    return true;
}

// A float cell coordinate as an index clamped into the grid (NaN goes to 0).
int cellIndex(float v, int divisions) {
    // Truncates toward zero: with 8 divisions, 3.7 gives 3, 9.0 gives 7 and -2 gives 0.
    if (!(v > 0.0f)) return 0;
    if (v >= float(divisions - 1)) return divisions - 1;
    return int(v);
}

// x varies fastest, then y, then z; cell (1, 2, 3) in a 32 x 8 x 32 grid is 1 + (2 + 3*8)*32 =
// 833.
int cellOf(const CollisionGrid& g, int x, int y, int z) { return x + (y + z * g.divisions[1]) * g.divisions[0]; }

bool allocateGrid(CollisionBlock& c, int dx, int dy, int dz, int polygons) {
    const int64_t cells = int64_t(dx) * dy * dz;
    // The product is formed in 64 bits, so large divisions cannot overflow; a non-positive
    // division or more than 2^24 cells fails.
    if (dx <= 0 || dy <= 0 || dz <= 0 || cells > (int64_t(1) << 24)) return false;
    auto grid = std::make_unique<CollisionGrid>();
    // One extra entry, so after the prefix sum cell c's links run from cellStart[c] to
    // cellStart[c+1].
    grid->cellStart.assign(size_t(cells) + 1, 0);
    // Only a capacity hint of two links per polygon; refresh sizes `links` exactly.
    grid->links.reserve(size_t(polygons) * 2);
    grid->divisions[0] = dx, grid->divisions[1] = dy, grid->divisions[2] = dz;
    c.grid = std::move(grid);
    // A new grid holds no links yet, so the next refresh must lay them out.
    c.gridValid = false;
    return true;
}

// Like cellOf, but with the box cells' own y row count.
int boxCellOf(const CollisionGrid& g, int x, int y, int z) { return x + (y + z * g.boxDivisionY) * g.divisions[0]; }

// The box checks' cells (see CollisionGrid); mainLow(p, axis) is polygon p's first main cell on an axis.
template <class MainLow>
void buildBoxCells(CollisionGrid& g, const ReferenceMesh& list, MainLow mainLow) {
    const size_t count = list.polygons.size();
    // `degenerate` is filled here for every polygon and is also read by the line check, which
    // relies on refresh having run this.
    g.degenerate.assign(count, 0);
    for (size_t p = 0; p < count; ++p) {
        const ReferencePolygon& poly = list.polygons[p];
        g.degenerate[p] = isDegenerateTriangle(list.vertices[poly.vertex[0]].position,
                                               list.vertices[poly.vertex[1]].position,
                                               list.vertices[poly.vertex[2]].position);
    }
    // Box rows are about as tall as the wider of the x and z cells. For example, extent.y 10 with
    // cell sizes x 2 and z 4 gives round(2.5) = 3 rows, capped at the main y divisions and never
    // fewer than 1.
    const float across = std::max(g.cellSize.x, g.cellSize.z);
    const float rows = std::round(g.extent.y / across);
    g.boxDivisionY = rows >= float(g.divisions[1]) ? g.divisions[1] : std::max(1, int(rows));
    float height = g.extent.y / float(g.boxDivisionY);
    // A flat model (extent.y 0) or NaN gets one-unit rows, so every polygon lands in row 0.
    if (!(height >= 1e-5f)) height = 1.0f;
    g.boxInverseCellSizeY = 1.0f / height;
    const int dx = g.divisions[0], dy = g.boxDivisionY, dz = g.divisions[2];
    g.boxCellStart.assign(size_t(dx) * size_t(dy) * size_t(dz) + 1, 0);
    auto lowY = [&](const ReferencePolygon& poly) { return cellIndex((poly.min.y - g.min.y) * g.boxInverseCellSizeY, dy); };
    auto highY = [&](const ReferencePolygon& poly) { return cellIndex((poly.max.y - g.min.y) * g.boxInverseCellSizeY, dy); };
    auto highX = [&](const ReferencePolygon& poly) { return cellIndex((poly.max.x - g.min.x) * g.inverseCellSize.x, dx); };
    auto highZ = [&](const ReferencePolygon& poly) { return cellIndex((poly.max.z - g.min.z) * g.inverseCellSize.z, dz); };
    // Pass 0 counts links per cell into boxCellStart[cell+1]. Pass 1 turns the counts into start
    // offsets and writes each link at its cell's fill cursor. Both passes must visit the same
    // cells for the counts to match the writes.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int32_t> fill;
        if (pass == 1) {
            for (size_t n = 1; n < g.boxCellStart.size(); ++n) g.boxCellStart[n] += g.boxCellStart[n - 1];
            g.boxLinks.assign(size_t(g.boxCellStart.back()), CollisionGrid::BoxLink{});
            fill.assign(g.boxCellStart.begin(), g.boxCellStart.end() - 1);
        }
        for (size_t p = 0; p < count; ++p) {
            // Degenerate polygons get no box links, so box checks never see them.
            if (g.degenerate[p]) continue;
            const ReferencePolygon& poly = list.polygons[p];
            // The stored low cells let collideBox find the first shared cell without recomputing:
            // x and z come from the main ranges, y from the box rows. mainLowY keeps the main y
            // cell for the hit order.
            const CollisionGrid::BoxLink link{int32_t(p), poly.min, poly.max, {mainLow(p, 0), lowY(poly), mainLow(p, 2)},
                                              mainLow(p, 1)};
            for (int z = link.lo[2]; z <= highZ(poly); ++z)
                for (int y = link.lo[1]; y <= highY(poly); ++y)
                    for (int x = link.lo[0]; x <= highX(poly); ++x) {
                        const int cell = boxCellOf(g, x, y, z);
                        if (pass == 0)
                            ++g.boxCellStart[size_t(cell) + 1];
                        else
                            g.boxLinks[size_t(fill[size_t(cell)]++)] = link;
                    }
        }
    }
}

int refresh(const Scope& s);

int build(const Scope& s, int dx, int dy, int dz) {
    CollisionBlock& c = s.collision();
    // Makes sure the scope's reference mesh exists; if it cannot be made, the build fails with -1.
    if (!s.slot(true, true).list && updateReference(s, true, true) != 0) return -1;
    const int polygons = s.slot(true, true).list->header.polygonCount;
    // Storage is reallocated only when the cell count changes; going from 32x8x32 to 8x32x32 keeps
    // the arrays, but the changed divisions still mark the grid for relinking.
    if (!c.grid || int64_t(c.grid->cellCount()) != int64_t(dx) * dy * dz) {
        if (!allocateGrid(c, dx, dy, dz, polygons)) {
            kwlog::write(kwlog::Level::Error, kwlog::Area::Model,
                         "コリジョン情報を格納するメモリ領域の確保に失敗しました");
            return -1;
        }
    }
    if (c.grid->divisions[0] != dx || c.grid->divisions[1] != dy || c.grid->divisions[2] != dz) c.gridValid = false;
    c.grid->divisions[0] = dx, c.grid->divisions[1] = dy, c.grid->divisions[2] = dz;
    // The grid exists by now, so refresh does not call back into build; with unchanged divisions a
    // valid grid is left as it is. refresh's result is not passed on.
    refresh(s);
    return 0;
}

int refresh(const Scope& s) {
    CollisionBlock& c = s.collision();
    // Without a grid, the default 32 x 8 x 32 grid is built; build then calls refresh again with
    // the grid in place.
    if (!c.grid) return build(s, 32, 8, 32);
    // The reference mesh is updated on every call, but links are laid out again only when the grid
    // is not marked valid.
    updateReference(s, true, true);
    if (c.gridValid) return 0;
    c.gridValid = true;
    CollisionGrid& g = *c.grid;
    const ReferenceMesh& list = *s.slot(true, true).list;
    g.min = list.header.min;
    g.max = list.header.max;
    g.extent = g.max - g.min;
    const float ext[3] = {g.extent.x, g.extent.y, g.extent.z};
    float size[3];
    for (int k = 0; k < 3; ++k) {
        size[k] = ext[k] / float(g.divisions[k]);
        // An axis with no extent (for example a flat floor with extent.y 0), or NaN, gets cell
        // size 1, so every polygon falls into cell 0 there instead of a division by zero.
        if (!(size[k] >= 1e-5f)) size[k] = 1.0f;
    }
    g.cellSize = {size[0], size[1], size[2]};
    g.inverseCellSize = {1.0f / size[0], 1.0f / size[1], 1.0f / size[2]};
    // Each polygon's cell range, counted per cell first, then laid out cell
    // after cell with the highest polygon first in each.
    struct Range {
        int lo[3], hi[3];
    };
    std::vector<Range> ranges(list.polygons.size());
    const float inv[3] = {g.inverseCellSize.x, g.inverseCellSize.y, g.inverseCellSize.z};
    // cellStart is reused between refreshes, so the old counts are cleared before counting.
    std::fill(g.cellStart.begin(), g.cellStart.end(), 0);
    for (size_t p = 0; p < list.polygons.size(); ++p) {
        const ReferencePolygon& poly = list.polygons[p];
        const float pmin[3] = {poly.min.x - g.min.x, poly.min.y - g.min.y, poly.min.z - g.min.z};
        const float pmax[3] = {poly.max.x - g.min.x, poly.max.y - g.min.y, poly.max.z - g.min.z};
        Range& r = ranges[p];
        for (int k = 0; k < 3; ++k) {
            // Ranges are kept so that the fill pass and buildBoxCells reuse them without
            // recomputing.
            r.lo[k] = cellIndex(pmin[k] * inv[k], g.divisions[k]);
            r.hi[k] = cellIndex(pmax[k] * inv[k], g.divisions[k]);
        }
        for (int z = r.lo[2]; z <= r.hi[2]; ++z)
            for (int y = r.lo[1]; y <= r.hi[1]; ++y)
                for (int x = r.lo[0]; x <= r.hi[0]; ++x) ++g.cellStart[cellOf(g, x, y, z) + 1];
    }
    // Prefix sum: counts 0, 2, 0, 3 become offsets 0, 2, 2, 5.
    for (size_t n = 1; n < g.cellStart.size(); ++n) g.cellStart[n] += g.cellStart[n - 1];
    g.links.assign(size_t(g.cellStart.back()), CollisionGrid::Link{});
    std::vector<int32_t> fill(g.cellStart.begin(), g.cellStart.end() - 1);
    // Walking the polygons backwards while each fill cursor moves forward is what gives that
    // per-cell order.
    for (size_t p = list.polygons.size(); p-- > 0;) {
        const Range& r = ranges[p];
        for (int z = r.lo[2]; z <= r.hi[2]; ++z)
            for (int y = r.lo[1]; y <= r.hi[1]; ++y)
                for (int x = r.lo[0]; x <= r.hi[0]; ++x)
                    g.links[fill[cellOf(g, x, y, z)]++] = {int32_t(p), list.polygons[p].min, list.polygons[p].max};
    }
    // The box cells reuse the main x and z low cells kept in `ranges`.
    buildBoxCells(g, list, [&](size_t p, int k) { return ranges[p].lo[k]; });
    return 0;
}

// The scope's grid and list, ready for a check; false gives the empty result.
bool prepare(int handle, int frame, int mesh, Scope& s, const CollisionGrid*& grid, const ReferenceMesh*& list) {
    if (!resolveScope(handle, frame, mesh, s)) return false;
    // Only a missing grid is built here; an existing grid is used as it stands.
    if (!s.collision().grid && refresh(s) != 0) return false;
    grid = s.collision().grid.get();
    list = s.slot(true, true).list.get();
    // Also false when the scope's slot has no reference mesh.
    return grid && list;
}

// Strict comparisons: boxes that only touch count as meeting.
bool boxesApart(const Float3& qmin, const Float3& qmax, const Float3& min, const Float3& max) {
    return qmin.x > max.x || qmax.x < min.x || qmin.y > max.y || qmax.y < min.y || qmin.z > max.z || qmax.z < min.z;
}

struct Corners {
    Float3 p[3];
};
Corners cornersOf(const ReferenceMesh& list, const ReferencePolygon& poly) {
    return {{list.vertices[poly.vertex[0]].position, list.vertices[poly.vertex[1]].position,
             list.vertices[poly.vertex[2]].position}};
}

MV1CollisionHit hitRecord(const ReferenceMesh& list, int p, const Corners& c, const Float3& at) {
    const ReferencePolygon& poly = list.polygons[p];
    MV1CollisionHit h;
    h.hitFlag = 1;
    h.hitPosition = at;
    h.frameIndex = poly.frame;
    h.meshIndex = poly.mesh;
    h.polygonIndex = p;
    h.materialIndex = poly.material;
    for (int k = 0; k < 3; ++k) {
        h.corners[k] = c.p[k];
        h.cornerFrames[k] = list.vertices[poly.vertex[k]].frame;
    }
    // The normal follows the corner order, (p1 - p0) x (p2 - p0).
    const Float3 n = cross(c.p[1] - c.p[0], c.p[2] - c.p[0]);
    h.normal = n * (1.0f / std::sqrt(lengthSq(n)));  // not degenerate: the checks skipped those
    return h;
}

// A hit of a box check before its record is made, with its place in the order:
// the first main cell (z, y, x) under the query box that its polygon is linked
// into, then the polygon, highest first, as the cell lists it.
struct Candidate {
    int cell;
    int polygon;
    Float3 at;
    bool before(const Candidate& o) const { return cell != o.cell ? cell < o.cell : polygon > o.polygon; }
};
std::vector<Candidate> g_candidates;  // kept between checks

// Capsule and sphere: every polygon whose box meets the query box, each tested in
// the first of the box cells it shares with the query; the hits come out in the
// order of a walk over the main cells.
template <class Test>
void collideBox(MV1CollisionHitList& out, int handle, int frame, int mesh, const Float3& qmin, const Float3& qmax,
                Test test) {
    // The output is cleared first, so every early return leaves an empty list.
    out.hits.clear();
    out.hitCount = 0;
    Scope s;
    const CollisionGrid* g;
    const ReferenceMesh* list;
    if (!prepare(handle, frame, mesh, s, g, list)) return;
    // A query box outside the grid bounds has no hits; inside them, the clamped indices below keep
    // the walk within the grid.
    if (boxesApart(qmin, qmax, g->min, g->max)) return;
    const float lo[3] = {(qmin.x - g->min.x) * g->inverseCellSize.x, (qmin.y - g->min.y) * g->inverseCellSize.y,
                         (qmin.z - g->min.z) * g->inverseCellSize.z};
    const float hi[3] = {(qmax.x - g->min.x) * g->inverseCellSize.x, (qmax.y - g->min.y) * g->inverseCellSize.y,
                         (qmax.z - g->min.z) * g->inverseCellSize.z};
    int from[3], to[3];
    for (int k = 0; k < 3; ++k) {
        from[k] = cellIndex(lo[k], g->divisions[k]);
        to[k] = cellIndex(hi[k], g->divisions[k]);
    }
    // Box cells: the main ones in x and z, their own in y.
    const int fromY = cellIndex((qmin.y - g->min.y) * g->boxInverseCellSizeY, g->boxDivisionY);
    const int toY = cellIndex((qmax.y - g->min.y) * g->boxInverseCellSizeY, g->boxDivisionY);
    g_candidates.clear();
    for (int z = from[2]; z <= to[2]; ++z)
        for (int y = fromY; y <= toY; ++y)
            for (int x = from[0]; x <= to[0]; ++x) {
                const int cell = boxCellOf(*g, x, y, z);
                for (int n = g->boxCellStart[size_t(cell)]; n < g->boxCellStart[size_t(cell) + 1]; ++n) {
                    const CollisionGrid::BoxLink& link = g->boxLinks[size_t(n)];
                    // Most links miss: one branch for the six tests.
                    if ((qmin.x > link.max.x) | (qmax.x < link.min.x) | (qmin.z > link.max.z) |
                        (qmax.z < link.min.z) | (qmin.y > link.max.y) | (qmax.y < link.min.y))
                        continue;
                    // Its box meets the query box, so it shares cells with it; the first is tested.
                    if (std::max(link.lo[0], from[0]) != x || std::max(link.lo[1], fromY) != y ||
                        std::max(link.lo[2], from[2]) != z)
                        continue;
                    const Corners c = cornersOf(*list, list->polygons[size_t(link.polygon)]);
                    Float3 at;
                    if (!test(c, at)) continue;
                    // The sort key uses main y cells (mainLowY and from[1]), not box rows, so hits
                    // come out as a walk over the main grid would find them.
                    const int first = cellOf(*g, std::max(link.lo[0], from[0]), std::max(link.mainLowY, from[1]),
                                             std::max(link.lo[2], from[2]));
                    g_candidates.push_back({first, link.polygon, at});
                }
            }
    // Few hits per check: an insertion sort.
    for (size_t i = 1; i < g_candidates.size(); ++i)
        for (size_t j = i; j > 0 && g_candidates[j].before(g_candidates[j - 1]); --j)
            std::swap(g_candidates[j], g_candidates[j - 1]);
    for (const Candidate& h : g_candidates)
        out.hits.push_back(hitRecord(*list, h.polygon, cornersOf(*list, list->polygons[size_t(h.polygon)]), h.at));
    out.hitCount = int(out.hits.size());
}

}  // namespace

// -1 when the handle, frame or mesh resolve to no scope; otherwise build's result.
int MV1BuildCollisionGrid(int handle, int frame, int dx, int dy, int dz, int mesh) {
    Scope s;
    if (!resolveScope(handle, frame, mesh, s)) return -1;
    return build(s, dx, dy, dz);
}

int MV1RefreshCollisionGrid(int handle, int frame, int mesh) {
    Scope s;
    if (!resolveScope(handle, frame, mesh, s)) return -1;
    return refresh(s);
}

int MV1FreeCollisionGrid(int handle, int frame, int mesh) {
    Scope s;
    if (!resolveScope(handle, frame, mesh, s)) return -1;
    // Any pointer that MV1GetCollisionGrid returned for this scope is left dangling.
    s.collision().grid.reset();
    s.collision().gridValid = false;  // a later build links afresh
    return 0;
}

// The grid stays owned by the scope's collision block; the result is null when no grid is built. A
// rebuild with a new cell count, or MV1FreeCollisionGrid, destroys it.
const CollisionGrid* MV1GetCollisionGrid(int handle, int frame, int mesh) {
    Scope s;
    if (!resolveScope(handle, frame, mesh, s)) return nullptr;
    return s.collision().grid.get();
}

void MV1CollideCapsule(MV1CollisionHitList& out, int handle, int frame, const Float3& a, const Float3& b, float r,
                       int mesh) {
    // The query box is the segment's box grown by r on every side.
    const Float3 qmin{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::min(a.z, b.z) - r};
    const Float3 qmax{std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, std::max(a.z, b.z) + r};
    collideBox(out, handle, frame, mesh, qmin, qmax, [&](const Corners& c, Float3& at) {
        // Capsule hits carry no contact point: `at` stays at the origin.
        at = {0, 0, 0};
        // A distance of exactly r counts as a hit.
        return SegmentTriangleMinDistanceSq(a, b, c.p[0], c.p[1], c.p[2]) <= r * r;
    });
}

MV1CollisionHitList MV1CollideCapsule(int handle, int frame, const Float3& a, const Float3& b, float r, int mesh) {
    MV1CollisionHitList out;
    MV1CollideCapsule(out, handle, frame, a, b, r, mesh);
    return out;
}

void MV1CollideSphere(MV1CollisionHitList& out, int handle, int frame, const Float3& centre, float r, int mesh) {
    const Float3 qmin{centre.x - r, centre.y - r, centre.z - r}, qmax{centre.x + r, centre.y + r, centre.z + r};
    collideBox(out, handle, frame, mesh, qmin, qmax, [&](const Corners& c, Float3& at) {
        // The contact point is the triangle's point closest to the centre; the hit holds when it
        // is within r, boundary included.
        at = TriangleClosestPoint(centre, c.p[0], c.p[1], c.p[2]);
        return r * r >= lengthSq(centre - at);
    });
}

MV1CollisionHitList MV1CollideSphere(int handle, int frame, const Float3& centre, float r, int mesh) {
    MV1CollisionHitList out;
    MV1CollideSphere(out, handle, frame, centre, r, mesh);
    return out;
}

MV1CollisionHit MV1CollideLine(int handle, int frame, const Float3& start, const Float3& end, int mesh) {
    // Only the hit nearest to `start` is returned; a default MV1CollisionHit means none.
    MV1CollisionHit none;
    Scope s;
    const CollisionGrid* g;
    const ReferenceMesh* list;
    if (!prepare(handle, frame, mesh, s, g, list)) return none;
    const Float3 qmin{std::min(start.x, end.x), std::min(start.y, end.y), std::min(start.z, end.z)};
    const Float3 qmax{std::max(start.x, end.x), std::max(start.y, end.y), std::max(start.z, end.z)};
    if (boxesApart(qmin, qmax, g->min, g->max)) return none;
    // Marks advance before any test, so a polygon linked into several cells is tested once in this
    // check.
    prepareMarks(list->header.polygonCount);
    const Float3 seg = end - start;
    const float lenSq = lengthSq(seg);
    // Segments shorter than about 3.2e-6 (squared length 1e-11) give no hit, which also keeps L
    // from being zero below.
    if (!(lenSq > 1e-11f)) return none;
    const float L = std::sqrt(lenSq);
    const Float3 D = seg * (1.0f / L);

    const float S[3] = {start.x, start.y, start.z}, Dv[3] = {D.x, D.y, D.z};
    const float mn[3] = {g->min.x, g->min.y, g->min.z}, mx[3] = {g->max.x, g->max.y, g->max.z};
    const float inv[3] = {g->inverseCellSize.x, g->inverseCellSize.y, g->inverseCellSize.z};
    const float size[3] = {g->cellSize.x, g->cellSize.y, g->cellSize.z};
    float W[3] = {S[0], S[1], S[2]};
    float t = 0;
    int cell[3];
    // Half-open, like the cells: a start exactly on the max face counts as outside.
    const bool inside = S[0] >= mn[0] && S[0] < mx[0] && S[1] >= mn[1] && S[1] < mx[1] && S[2] >= mn[2] && S[2] < mx[2];
    if (inside) {
        for (int k = 0; k < 3; ++k) cell[k] = cellIndex((S[k] - mn[k]) * inv[k], g->divisions[k]);
    } else {
        bool entered = false;
        for (int a = 0; a < 3 && !entered; ++a) {
            float tt;
            int face;
            if (S[a] < mn[a]) {
                // Starting below the slab and moving further down can never enter the grid.
                if (Dv[a] < 0) return none;
                // Nearly parallel to this axis, so another axis's face is tried instead.
                if (!(Dv[a] > 1e-7f)) continue;
                tt = (mn[a] - S[a]) / Dv[a];
                face = 0;
            } else if (S[a] > mx[a]) {
                if (Dv[a] > 0) return none;
                if (!(Dv[a] < -1e-7f)) continue;
                tt = (mx[a] - S[a]) / Dv[a];
                // Entering through the max face puts the walk in the last cell on this axis.
                face = g->divisions[a] - 1;
            } else {
                continue;
            }
            float P[3];
            for (int k = 0; k < 3; ++k) P[k] = S[k] + Dv[k] * tt;
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            // The entry point must lie within the face on the other two axes; otherwise the next
            // axis is tried.
            if (P[b] >= mn[b] && P[b] < mx[b] && P[c] >= mn[c] && P[c] < mx[c]) {
                entered = true;
                t = tt;
                for (int k = 0; k < 3; ++k) W[k] = P[k];
                cell[a] = face;
                cell[b] = cellIndex((P[b] - mn[b]) * inv[b], g->divisions[b]);
                cell[c] = cellIndex((P[c] - mn[c]) * inv[c], g->divisions[c]);
            }
        }
        if (!entered) return none;
    }

    int best = -1;
    float bestD = 0;
    LineTriangleHit bestHit;
    Corners bestCorners;
    // Each step crosses one cell boundary: the walk ends within the sum of the divisions.
    const int maxSteps = g->divisions[0] + g->divisions[1] + g->divisions[2] + 3;
    for (int step = 0; step < maxSteps; ++step) {
        const int here = cellOf(*g, cell[0], cell[1], cell[2]);
        for (int n = g->cellStart[here]; n < g->cellStart[here + 1]; ++n) {
            const CollisionGrid::Link& link = g->links[n];
            // The segment's box prunes links whose polygons cannot meet the segment.
            if (boxesApart(qmin, qmax, link.min, link.max)) continue;
            const int p = link.polygon;
            if (!testAndMark(p)) continue;
            // `degenerate` was filled by buildBoxCells during refresh.
            if (g->degenerate[size_t(p)]) continue;
            const Corners c = cornersOf(*list, list->polygons[p]);
            const LineTriangleHit h = LineTriangleHitCheck(start, end, c.p[0], c.p[1], c.p[2]);
            if (!h.hit) continue;
            const float d = lengthSq(h.position - start);
            // Nearest by squared distance from start; on a tie, the first found is kept.
            if (best < 0 || bestD > d) {
                best = p;
                bestD = d;
                bestHit = h;
                bestCorners = c;
            }
        }
        int axis = -1;
        float dist = 0;
        for (int k = 0; k < 3; ++k) {
            if (!(std::fabs(Dv[k]) > 1e-7f)) continue;
            // Distance along D to the next cell wall on each moving axis; the smallest picks the
            // wall crossed. For example, with cell size 2, min 0, cell 1, W 2.5 and D 0.5, the
            // wall at 4 lies 3 ahead.
            const float boundary = Dv[k] > 0 ? mn[k] + static_cast<float>(cell[k] + 1) * size[k]
                                             : mn[k] + static_cast<float>(cell[k]) * size[k];
            const float dk = (boundary - W[k]) / Dv[k];
            if (axis < 0 || dk < dist) axis = k, dist = dk;
        }
        if (axis < 0) break;
        cell[axis] += Dv[axis] > 0 ? 1 : -1;
        // Leaving the grid, or reaching the segment's length L below, ends the walk.
        if (cell[axis] < 0 || cell[axis] >= g->divisions[axis]) break;
        t += dist;
        if (!(t < L)) break;
        // W moves onto the crossed wall, so the next distances are measured from there.
        for (int k = 0; k < 3; ++k) W[k] += Dv[k] * dist;
    }
    if (best < 0) return none;
    MV1CollisionHit h = hitRecord(*list, best, bestCorners, bestHit.position);
    // The weights are copied as the line-triangle test gave them.
    std::memcpy(h.weights, bestHit.weights, sizeof h.weights);
    return h;
}

void MV1FreeCollisionHits(MV1CollisionHitList& list) {
    list.hits.clear();
    // Asks for the storage to be released as well as emptied.
    list.hits.shrink_to_fit();
    list.hitCount = 0;
}

void MV1FreeCollisionScratch() {
    // Swapping with empty vectors releases their storage; g_check 0 lets the next prepareMarks
    // start again at 1 over zero-filled marks.
    std::vector<uint32_t>().swap(g_marks);
    std::vector<Candidate>().swap(g_candidates);
    g_check = 0;
}

}  // namespace mv1
