// Reference polygons, the collision grid and the capsule, line and sphere
// checks: pure geometry tables, then checks against generated models.
#include <gtest/gtest.h>

#include <cmath>

#include "Application/Collision/GameObjectHandleCollider.h"
#include "MV1Writer.h"
#include "Model/ModelCollision.h"
#include "Model/ModelGeometry.h"
#include "Model/ModelRuntime.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperModel.h"
#include "library/LibHelper/Model/ModelRenderer.h"

using namespace mv1;
using FileModel = tools::mv1w::Model;

namespace {

// Exercises the collision library in two layers: first the pure geometry helpers against one
// triangle on the y = 0 plane, then the model-level sphere, capsule and line checks, collision
// grid and reference lists on models built in memory and loaded from a scratch directory. Each
// model test writes its model through the MV1 writer, loads it through the fixture and queries by
// handle, so the runtime is started and torn down around every test. The expectations are exact
// traced numbers for the given geometry. The closing tests go through the game-facing LibHelper
// wrappers and the sphere slide used by game objects.
void expectNear(const Float3& a, const Float3& b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Triangle on the y = 0 plane.
const Float3 A{0, 0, 0}, B{1, 0, 0}, C{0, 0, 1};

}  // namespace

// Each case lies in a different region around the triangle. For example, the BC case projects to
// (1, 1) in x, z; BC runs from (1, 0) with direction (-1, 1), so t = 1/2 gives the midpoint (0.5,
// 0, 0.5).
TEST(CollisionGeometry, ClosestPointByRegion) {
    struct {
        const char* region;
        Float3 p, expect;
    } cases[] = {
        {"corner A", {-1, 1, -1}, A},         {"corner B", {2, 0, -0.5f}, B},
        {"edge AB", {0.5f, 1, -1}, {0.5f, 0, 0}}, {"corner C", {-1, 0, 2}, C},
        {"edge AC", {-1, 0, 0.5f}, {0, 0, 0.5f}}, {"edge BC", {1, 0, 1}, {0.5f, 0, 0.5f}},
        {"inside", {0.25f, 3, 0.25f}, {0.25f, 0, 0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        expectNear(TriangleClosestPoint(c.p, A, B, C), c.expect);
    }
}

// Expected squared distances are traced by hand: "passes beside" spans y = -1..1 at (2, 2), and
// the nearest point on BC is (0.5, 0.5), so 1.5² + 1.5² = 4.5. The "in the plane" case shows that
// a coplanar segment has zero distance but is not a hit.
TEST(CollisionGeometry, SegmentAgainstTriangle) {
    struct {
        const char* name;
        Float3 s, e;
        bool hit;
        float distSq;
    } cases[] = {
        {"through the inside", {0.25f, 1, 0.25f}, {0.25f, -1, 0.25f}, true, 0},
        {"stops short", {0.25f, 1, 0.25f}, {0.25f, 0.5f, 0.25f}, false, 0.25f},
        {"ends on the plane", {0.25f, 1, 0.25f}, {0.25f, 0, 0.25f}, true, 0},
        {"passes beside", {2, 1, 2}, {2, -1, 2}, false, 4.5f},
        {"parallel above", {0.1f, 2, 0.1f}, {0.3f, 2, 0.3f}, false, 4},
        {"in the plane", {-1, 0, 0.5f}, {2, 0, 0.5f}, false, 0},
        {"beside an edge", {0.5f, 0, -2}, {0.5f, 0, -1}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LineTriangleHit h = LineTriangleHitCheck(c.s, c.e, A, B, C);
        EXPECT_EQ(h.hit, c.hit);
        // The out value is filled by the distance call and must be 1 exactly when the hit check
        // reports a crossing, so both functions must agree on every case.
        int crossing = -1;
        EXPECT_NEAR(SegmentTriangleMinDistanceSq(c.s, c.e, A, B, C, &crossing), c.distSq, 1e-5);
        EXPECT_EQ(crossing, c.hit ? 1 : 0);
    }
    // At (0.25, 0, 0.25) the weight on A is 1 - 0.25 - 0.25 = 0.5, and the weights on B and C
    // equal the x and z coordinates.
    const LineTriangleHit h = LineTriangleHitCheck({0.25f, 1, 0.25f}, {0.25f, -1, 0.25f}, A, B, C);
    expectNear(h.position, {0.25f, 0, 0.25f});
    EXPECT_NEAR(h.weights[0], 0.5f, 1e-6);
    EXPECT_NEAR(h.weights[1], 0.25f, 1e-6);
    EXPECT_NEAR(h.weights[2], 0.25f, 1e-6);
}

TEST(CollisionGeometry, SegmentsPointsAndWeights) {
    EXPECT_FLOAT_EQ(SegmentSegmentMinDistanceSq({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}), 1);  // parallel
    // The segments cross when seen from above but are 2 apart in z, giving 4. Degenerate segments
    // work as points, so the next case is a 3-4-5 triangle.
    EXPECT_FLOAT_EQ(SegmentSegmentMinDistanceSq({-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2}), 4);  // crossing
    EXPECT_FLOAT_EQ(SegmentSegmentMinDistanceSq({0, 0, 0}, {0, 0, 0}, {3, 4, 0}, {3, 4, 0}), 25);   // two points
    EXPECT_FLOAT_EQ(SegmentSegmentMinDistanceSq({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}), 4);    // end to end
    // (-1, 1, 0) lies before the start and clamps to (0, 0, 0), giving 1 + 1. The (1, 5, 0) case
    // projects inside the segment.
    EXPECT_FLOAT_EQ(SegmentPointMinDistanceSq({0, 0, 0}, {2, 0, 0}, {-1, 1, 0}), 2);
    EXPECT_FLOAT_EQ(SegmentPointMinDistanceSq({0, 0, 0}, {2, 0, 0}, {3, 0, 0}), 1);
    EXPECT_FLOAT_EQ(SegmentPointMinDistanceSq({0, 0, 0}, {2, 0, 0}, {1, 5, 0}), 25);
    EXPECT_FLOAT_EQ(SegmentPointMinDistanceSq({1, 1, 1}, {1, 1, 1}, {1, 1, 3}), 4);
    float u, v, w;
    // The outputs follow the corner order A, B, C: u = 1 - 0.25 - 0.5 for A, v = x and w = z.
    TriangleBarycentric(A, B, C, {0.25f, 0, 0.5f}, u, v, w);
    EXPECT_FLOAT_EQ(u, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_FLOAT_EQ(w, 0.5f);
    EXPECT_TRUE(isDegenerateTriangle(A, A, C));
    EXPECT_TRUE(isDegenerateTriangle(A, B, {2, 0, 0}));  // collinear
    EXPECT_FALSE(isDegenerateTriangle(A, B, C));
}

namespace {

// SetUp installs the model host before any load, and TearDown ends the runtime so that handles do
// not carry into the next test. Each load overwrites the same file name, and a negative handle
// means the load failed.
struct ModelFixture : ::testing::Test {
    kwtest::ScratchDir dir;
    void SetUp() override { LibHelper::modelgl::installModelHost(); }
    void TearDown() override { MV1TerminateModelRuntime(); }
    int load(const FileModel& m) {
        const auto bytes = tools::mv1w::writeFile(m);
        dir.write("m.mv1", std::string(bytes.begin(), bytes.end()));
        return MV1LoadModelFile("m.mv1");
    }
};

// A room 10 across (x, z in -5..5) and 4 high; floor mesh 0 in 2 x 2 cells, walls mesh 1.
FileModel room() { return tools::mv1w::roomModel(10, 4, 2); }

}  // namespace

TEST_F(ModelFixture, SphereAndCapsuleHitsAndMisses) {
    const int h = load(room());
    ASSERT_GE(h, 0);
    struct {
        const char* name;
        Float3 centre;
        float radius;
        int hits;
    } spheres[] = {
        {"just touching the floor", {0.5f, 1, 0.5f}, 1.0f, 1},
        {"just short of the floor", {0.5f, 1, 0.5f}, 0.99f, 0},
        {"in a floor corner cell and a wall", {-4.5f, 0.5f, 2.5f}, 0.6f, 2},
        {"far outside", {100, 100, 100}, 1, 0},
    };
    for (const auto& s : spheres) {
        SCOPED_TRACE(s.name);
        MV1CollisionHitList list = MV1CollideSphere(h, -1, s.centre, s.radius, -1);
        EXPECT_EQ(list.hitCount, s.hits);
        ASSERT_EQ(list.hits.size(), size_t(s.hits));
        for (const auto& hit : list.hits) {
            EXPECT_EQ(hit.hitFlag, 1);
            EXPECT_NEAR(std::sqrt(lengthSq(hit.normal)), 1.0f, 1e-5);
            // The 1.0001 factor allows for rounding when the hit point lies exactly on the sphere
            // surface.
            EXPECT_LE(lengthSq(hit.hitPosition - s.centre), s.radius * s.radius * 1.0001f);
        }
        // Freeing resets hitCount to zero, and freeing an already emptied list must do nothing.
        MV1FreeCollisionHits(list);
        EXPECT_EQ(list.hitCount, 0);
        MV1FreeCollisionHits(list);  // harmless twice
    }
    // The floor's normal is up, a wall's points into the room.
    auto floor = MV1CollideSphere(h, -1, {0.5f, 0.5f, 0.5f}, 0.6f, -1);
    ASSERT_EQ(floor.hitCount, 1);
    expectNear(floor.hits[0].normal, {0, 1, 0});
    expectNear(floor.hits[0].hitPosition, {0.5f, 0, 0.5f});
    EXPECT_EQ(floor.hits[0].meshIndex, 0);
    // The wall at z = -5 is 0.5 from the centre, and its normal faces +z into the room. meshIndex
    // separates walls (1) from the floor (0).
    auto wall = MV1CollideSphere(h, -1, {3, 1, -4.5f}, 0.6f, -1);
    ASSERT_EQ(wall.hitCount, 1);
    expectNear(wall.hits[0].normal, {0, 0, 1});
    EXPECT_EQ(wall.hits[0].meshIndex, 1);

    struct {
        const char* name;
        Float3 a, b;
        float radius;
        int hits;
    } capsules[] = {
        {"standing above the floor", {0.5f, 0.5f, 0.5f}, {0.5f, 3, 0.5f}, 0.1f, 0},
        {"exactly at the radius", {0.5f, 0.5f, 0.5f}, {0.5f, 3, 0.5f}, 0.5f, 1},
        {"through the floor", {0.5f, -1, 0.5f}, {0.5f, 1, 0.5f}, 0.1f, 1},
        {"lying across three floor triangles", {-1, 0.05f, 0.5f}, {1, 0.05f, 0.5f}, 0.1f, 3},
    };
    // The lying capsule at z = 0.5 crosses x = 0, where two floor cells meet, and touches three
    // triangles. Every capsule hit is expected to report its position as the origin.
    for (const auto& c : capsules) {
        SCOPED_TRACE(c.name);
        auto list = MV1CollideCapsule(h, -1, c.a, c.b, c.radius, -1);
        EXPECT_EQ(list.hitCount, c.hits);
        for (const auto& hit : list.hits) expectNear(hit.hitPosition, {0, 0, 0});
    }
    // A bad handle, frame or mesh gives the empty result.
    EXPECT_EQ(MV1CollideSphere(-1, -1, {0, 0, 0}, 10, -1).hitCount, 0);
    // Frame 5 and mesh 9 do not exist in the room model, so these calls return the empty result
    // instead of failing.
    EXPECT_EQ(MV1CollideSphere(h, 5, {0, 0, 0}, 10, -1).hitCount, 0);
    EXPECT_EQ(MV1CollideCapsule(h, -1, {0, 0, 0}, {0, 1, 0}, 10, 9).hitCount, 0);
    EXPECT_EQ(MV1CollideLine(h, -1, {0, 5, 0}, {0, -5, 0}, 9).hitFlag, 0);
}

TEST_F(ModelFixture, LineChecks) {
    const int h = load(room());
    ASSERT_GE(h, 0);
    // Building a grid returns 0 on success. The 4 x 4 x 4 grid covers the room's box only, so
    // lines starting above it at y = 9 test entry from outside.
    ASSERT_EQ(MV1BuildCollisionGrid(h, -1, 4, 4, 4, -1), 0);
    struct {
        const char* name;
        Float3 s, e;
        bool hit;
        Float3 at;
    } lines[] = {
        {"down onto the floor", {0.5f, 3, 0.5f}, {0.5f, -3, 0.5f}, true, {0.5f, 0, 0.5f}},
        {"from above the grid, down", {0.5f, 9, 0.5f}, {0.5f, -3, 0.5f}, true, {0.5f, 0, 0.5f}},
        {"from above the grid, up", {0.5f, 9, 0.5f}, {0.5f, 20, 0.5f}, false, {}},
        {"short of the floor", {0.5f, 3, 0.5f}, {0.5f, 1, 0.5f}, false, {}},
        {"from outside through a wall", {0.5f, 1, -20}, {0.5f, 1, 20}, true, {0.5f, 1, -5}},
        {"from inside to the far wall", {0.5f, 1, 0}, {0.5f, 1, 20}, true, {0.5f, 1, 5}},
        {"start on the grid's max x face", {5, 1, 0.5f}, {-20, 1, 0.5f}, false, {}},
        {"too short to count", {0.5f, 1e-6f, 0.5f}, {0.5f, -1e-6f, 0.5f}, false, {}},
    };
    // A line through several walls must report the nearest crossing from its start, as the two
    // wall cases show. A line starting exactly on the grid's max x face is expected to report
    // nothing, even though it spans the room. A segment 2e-6 long across the floor is also treated
    // as no hit.
    for (const auto& l : lines) {
        SCOPED_TRACE(l.name);
        const MV1CollisionHit hit = MV1CollideLine(h, -1, l.s, l.e, -1);
        EXPECT_EQ(hit.hitFlag, l.hit ? 1 : 0);
        if (l.hit) {
            expectNear(hit.hitPosition, l.at, 1e-4f);
            // The weights of a line hit are barycentric, so they must sum to one.
            EXPECT_NEAR(hit.weights[0] + hit.weights[1] + hit.weights[2], 1.0f, 1e-5);
        }
    }
}

// Both index triples repeat a vertex, so each triangle has zero area. Every check must ignore
// them, and building the reference list must still give finite positions.
TEST_F(ModelFixture, ZeroAreaTrianglesAreSkippedEverywhere) {
    FileModel m = tools::mv1w::quadModel(2, "");
    auto& mesh = m.frames[0].meshes[0];
    // Replace the quad by a sliver with two coincident corners and a collinear one.
    mesh.indices = {0, 0, 1, 0, 1, 1};
    const int h = load(m);
    ASSERT_GE(h, 0);
    EXPECT_EQ(MV1CollideSphere(h, -1, {0, 0, -1}, 0.5f, -1).hitCount, 0);
    EXPECT_EQ(MV1CollideCapsule(h, -1, {0, -1, -1}, {0, 1, -1}, 0.5f, -1).hitCount, 0);
    EXPECT_EQ(MV1CollideLine(h, -1, {0, 1, -1}, {0, -1, -1}, -1).hitFlag, 0);
    const ReferenceMesh* list = MV1GetReferenceMesh(h, -1, 1, 1, -1);
    ASSERT_NE(list, nullptr);
    for (const auto& v : list->vertices) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
}

TEST_F(ModelFixture, CollisionGridCells) {
    // A flat quad: no extent in y, so one cell of size 1 on that axis.
    const int flat = load(tools::mv1w::quadModel(2, ""));
    // The first check builds a default 32 x 8 x 32 grid on demand. The sphere at the origin
    // touches both triangles of the quad, so they share that point.
    EXPECT_EQ(MV1CollideSphere(flat, -1, {0, 0, 0}, 0.1f, -1).hitCount, 2);  // a check builds the default grid
    const CollisionGrid* g = MV1GetCollisionGrid(flat, -1, -1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->divisions[0], 32);
    EXPECT_EQ(g->divisions[1], 8);
    EXPECT_EQ(g->divisions[2], 32);
    EXPECT_EQ(g->cellSize.y, 1.0f);

    // 2 x 1 x 2 cells over the room floor: each floor triangle sits in one cell,
    // but the walls span cells, and the triangles touching the maximum lie in the last cells.
    const int h = load(room());
    ASSERT_EQ(MV1BuildCollisionGrid(h, -1, 2, 1, 2, -1), 0);
    g = MV1GetCollisionGrid(h, -1, -1);
    const ReferenceMesh* list = MV1GetReferenceMesh(h, -1, 1, 1, -1);
    ASSERT_NE(list, nullptr);
    auto cellPolygons = [&](int x, int z) {
        std::vector<int> out;
        // Cells are numbered with x fastest over 2 x-cells and 1 y-cell. cellStart holds running
        // offsets into links, so the range for a cell ends at the next cell's start.
        const int cell = x + z * 2 * 1;
        for (int n = g->cellStart[cell]; n < g->cellStart[cell + 1]; ++n) out.push_back(g->links[n].polygon);
        return out;
    };
    // Floor polygons 0-7 (two per floor cell), walls 8-15.
    const std::vector<int> last = cellPolygons(1, 1);
    // Triangles touching the box maximum must land in the last cell and not beyond it. Within a
    // cell, links are stored from the highest polygon index down.
    EXPECT_NE(std::find(last.begin(), last.end(), 6), last.end());  // the +x +z floor cell
    EXPECT_TRUE(std::is_sorted(last.rbegin(), last.rend()));         // highest index first
    int linked = 0;
    for (int z = 0; z < 2; ++z)
        for (int x = 0; x < 2; ++x) {
            const auto p = cellPolygons(x, z);
            // Wall polygon 8 runs the full width along -z, so it is linked in both x cells. The
            // following sphere check must still report it only once.
            linked += int(std::count(p.begin(), p.end(), 8));  // a wall along -z spans both x cells
        }
    EXPECT_EQ(linked, 2);
    // Linked twice, reported once.
    EXPECT_EQ(MV1CollideSphere(h, -1, {3, 1, -4.8f}, 0.5f, -1).hitCount, 1);

    // Refreshing an unchanged model relinks nothing; after a move it follows.
    const CollisionGrid::Link* links = g->links.data();
    ASSERT_EQ(MV1RefreshCollisionGrid(h, -1, -1), 0);
    EXPECT_EQ(g->links.data(), links);
    ASSERT_EQ(MV1SetModelPosition(h, {100, 0, 0}), 0);
    EXPECT_EQ(MV1CollideSphere(h, -1, {103, 1, -4.8f}, 0.5f, -1).hitCount, 0);  // checks use the old grid
    ASSERT_EQ(MV1RefreshCollisionGrid(h, -1, -1), 0);
    EXPECT_FLOAT_EQ(g->min.x, 95);
    EXPECT_EQ(MV1CollideSphere(h, -1, {103, 1, -4.8f}, 0.5f, -1).hitCount, 1);
}

TEST_F(ModelFixture, ReferenceLists) {
    FileModel m = room();
    tools::mv1w::Frame empty;
    empty.name = "empty";
    m.frames.push_back(empty);
    const int h = load(m);
    ASSERT_GE(h, 0);

    // A frame without meshes: no polygons, the box at -1e13.
    const MV1ReferenceMesh none = MV1QueryReferenceMesh(h, 1, 1, 0, -1);
    EXPECT_EQ(none.polygonCount, 0);
    EXPECT_EQ(none.vertexCount, 0);
    EXPECT_EQ(none.min.x, -1e13f);
    EXPECT_EQ(none.max.y, -1e13f);
    EXPECT_FALSE(LibHelper::hasReferencePolygons(h, 1));
    EXPECT_TRUE(LibHelper::hasReferencePolygons(h, 0));

    // Beyond the frames: failure and zeros.
    EXPECT_EQ(MV1BuildReferenceMesh(h, 2, 1, 0, -1), -1);
    EXPECT_EQ(MV1QueryReferenceMesh(h, 2, 1, 0, -1).polygonCount, 0);

    // Whole model, full and positions-only; a mesh list is always full.
    EXPECT_EQ(MV1QueryReferenceMesh(h, -1, 0, 0, -1).polygonCount, 16);
    EXPECT_EQ(MV1QueryReferenceMesh(h, -1, 0, 1, -1).vertexCount, 9 + 16);  // stored positions
    EXPECT_EQ(MV1QueryReferenceMesh(h, -1, 0, 1, 1).vertexCount, MV1QueryReferenceMesh(h, -1, 0, 0, 1).vertexCount);

    // World lists move with the model, but a query of an existing list does not update it.
    ASSERT_EQ(MV1BuildReferenceMesh(h, 0, 1, 0, -1), 0);
    const ReferenceMesh* world = MV1GetReferenceMesh(h, 0, 1, 0, -1);
    EXPECT_FLOAT_EQ(world->header.max.x, 5);
    // A query returns an existing list as it stands. Only building again refreshes it in place, so
    // the pointer is unchanged, and max.x doubles from 5 to 10 under the x scale of 2.
    ASSERT_EQ(MV1SetModelScale(h, {2, 1, 1}), 0);
    EXPECT_FLOAT_EQ(MV1QueryReferenceMesh(h, 0, 1, 0, -1).max.x, 5);
    ASSERT_EQ(MV1BuildReferenceMesh(h, 0, 1, 0, -1), 0);  // building again only updates
    EXPECT_EQ(MV1GetReferenceMesh(h, 0, 1, 0, -1), world);
    EXPECT_FLOAT_EQ(world->header.max.x, 10);
    Vec3 lo, hi;
    // These helpers read the world list that was refreshed, so min.x is -10. The local list
    // queried next still spans -5..5.
    LibHelper::getReferenceMin(lo, h, 0);
    LibHelper::getReferenceMax(hi, h, 0);
    EXPECT_FLOAT_EQ(lo.x, -10);
    EXPECT_FLOAT_EQ(hi.y, 4);
    EXPECT_FLOAT_EQ(MV1QueryReferenceMesh(h, 0, 0, 0, -1).max.x, 5);  // the local list stays put
    // Freeing empties the slot, and freeing an empty slot still returns 0.
    ASSERT_EQ(MV1FreeReferenceMesh(h, 0, 1, 0, -1), 0);
    EXPECT_EQ(MV1GetReferenceMesh(h, 0, 1, 0, -1), nullptr);
    EXPECT_EQ(MV1FreeReferenceMesh(h, 0, 1, 0, -1), 0);  // an empty slot frees fine
}

TEST_F(ModelFixture, GameCallsCopyTheFieldsTheyPromise) {
    const int h = load(room());
    // The wrapper takes the frame first and the model handle last.
    ASSERT_EQ(LibHelper::buildCollisionGrid(-1, 32, 32, 32, h), 0);
    LibHelper::ModelHit line;
    // A line hit returns 1 and copies position, normal and triangle corners. The floor triangle
    // hit here has its first corner at x = 0.
    EXPECT_EQ(LibHelper::collideLine(line, -1, Vec3(0.5f, 3, 0.5f), Vec3(0.5f, -3, 0.5f), h), 1);
    EXPECT_FLOAT_EQ(line.position.y, 0);
    EXPECT_FLOAT_EQ(line.normal.y, 1);
    EXPECT_EQ(line.corners[0].x, 0.0f);
    // The output vector is resized to the number of hits: here from 5 down to 1, and to empty on a
    // miss. A sphere hit leaves the hit field at 0; the count comes from the return value.
    std::vector<LibHelper::ModelHit> hits(5);
    EXPECT_EQ(LibHelper::collideSphere(hits, -1, Vec3(0.5f, 0.5f, 0.5f), 0.6f, h), 1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].hit, 0);
    EXPECT_FLOAT_EQ(hits[0].position.y, 0);
    EXPECT_NE(hits[0].corners[1].x, hits[0].corners[2].x);
    EXPECT_EQ(LibHelper::collideSphere(hits, -1, Vec3(0.5f, 2, 0.5f), 0.6f, h), 0);
    EXPECT_TRUE(hits.empty());
    std::vector<LibHelper::ModelHit> caps;
    EXPECT_EQ(LibHelper::collideCapsule(caps, -1, Vec3(0.5f, -1, 0.5f), Vec3(0.5f, 1, 0.5f), 0.1f, h), 1);
    EXPECT_FLOAT_EQ(caps[0].normal.y, 1);
    EXPECT_EQ(caps[0].corners[0].x, 0.0f);
}

// Each frame the sphere is tested at its proposed end position. If that position is clear, the
// sphere moves there; otherwise slide resolves the move from the hits, the start, the end and the
// step length. The wall at z = -5 is reached after about 22 steps of 0.2, and the sphere then
// slides in +x.
TEST_F(ModelFixture, SphereSlidesAlongAWallWithoutPassingThrough) {
    const int h = load(room());
    ASSERT_EQ(LibHelper::buildCollisionGrid(-1, 32, 32, 32, h), 0);
    // Heading mostly into the -z wall, a little along +x, at waist height.
    Vec3 pos(-3, 1.5f, 0);
    const Vec3 step(0.05f, 0, -0.2f);
    const float radius = 0.5f, moveDistance = LibHelper::length(step);
    std::vector<LibHelper::ModelHit> hits;
    int touching = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 start = pos;
        const Vec3 last = LibHelper::add(pos, step);
        LibHelper::collideSphere(hits, -1, last, radius, h);
        if (hits.empty()) {
            pos = last;
            continue;
        }
        ++touching;
        pos = obj::GameObjectHandleSphereCollider::slide(hits, start, last, moveDistance, 1.0f);
        // Some overlap is allowed, but the centre must stay beyond -5 + 0.25, so at most half the
        // radius may sink into the wall.
        ASSERT_GT(pos.z, -5 + radius * 0.5f) << "frame " << frame;  // never through the wall
    }
    EXPECT_GT(touching, 50);
    EXPECT_GT(pos.x, 1.5f);   // slid a long way along the wall
    EXPECT_LT(pos.z, -4.0f);  // and stayed against it
}
