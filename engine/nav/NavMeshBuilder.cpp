/*
 * Gathers ground triangles and solid boxes into one triangle list with an area mark each, then
 * turns it into a single-tile Detour mesh. Build voxelises the triangles with Recast, filters out
 * what an agent cannot stand on, shrinks the rest by the agent radius, and traces regions into
 * polygons that Detour packs. Each stage reads the result of the one before, so their order is
 * fixed. Build leaves the gathered geometry alone, so one builder can build again with other
 * settings.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

namespace engine {

namespace {

// Polygon flag every walkable polygon carries: the default query filter lets through only
// polygons with a flag it includes, and the mesh builder sets none.
constexpr unsigned short kWalkFlag = 1;

// These deleters let Build return from any stage without leaking the Recast objects made so far.
struct HeightfieldFree { void operator()(rcHeightfield* p) const { rcFreeHeightField(p); } };
struct CompactFree { void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); } };
struct ContourFree { void operator()(rcContourSet* p) const { rcFreeContourSet(p); } };
struct PolyMeshFree { void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); } };
struct DetailFree { void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); } };

std::unique_ptr<NavMesh> Fail(std::string* error, const char* why) {
    if (error) *error = std::string("navigation mesh: ") + why;
    return nullptr;
}

}  // namespace

void NavMeshBuilder::AddTriangles(std::span<const Vec3> vertices, std::span<const int> indices) {
    // Indices count from the start of the caller's own vertices; base shifts them to where those
    // land in the shared list.
    int base = static_cast<int>(vertices_.size() / 3);
    for (Vec3 v : vertices) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles_.insert(triangles_.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
        areas_.push_back(RC_WALKABLE_AREA);
    }
}

void NavMeshBuilder::AddGround(Vec3 center, Vec2 size) {
    Vec3 h(size.x * 0.5f, 0, size.y * 0.5f);
    const Vec3 corners[] = {center + Vec3(-h.x, 0, -h.z), center + Vec3(h.x, 0, -h.z), center + Vec3(h.x, 0, h.z),
                            center + Vec3(-h.x, 0, h.z)};
    const int quad[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(corners, quad);
}

void NavMeshBuilder::AddObstacle(const NavObstacle& obstacle) {
    int base = static_cast<int>(vertices_.size() / 3);
    float yaw = glm::radians(obstacle.yaw);
    // At yaw 90, right becomes (0, 0, -1) and forward (1, 0, 0), a turn about +Y.
    Vec3 right(std::cos(yaw), 0, -std::sin(yaw));
    Vec3 forward(std::sin(yaw), 0, std::cos(yaw));
    Vec3 h = obstacle.size * 0.5f;
    // The bits of i pick the corner: 1 is right, 2 is up, 4 is forward. Corner 5 (4 + 1) is thus
    // right, low and forward; the face table relies on this numbering.
    for (int i = 0; i < 8; ++i) {
        Vec3 p = obstacle.center + right * (i & 1 ? h.x : -h.x) + Vec3(0, i & 2 ? h.y : -h.y, 0) + forward * (i & 4 ? h.z : -h.z);
        vertices_.insert(vertices_.end(), {p.x, p.y, p.z});
    }
    // Twelve triangles of the six faces; solid, so their winding does not matter.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        triangles_.insert(triangles_.end(), {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
        // One mark for each of the face's two triangles: Build takes its triangle count from
        // areas_, so the two lists must stay in step.
        areas_.insert(areas_.end(), {RC_NULL_AREA, RC_NULL_AREA});
    }
}

void NavMeshBuilder::Clear() {
    vertices_.clear();
    triangles_.clear();
    areas_.clear();
}

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavMeshBuildSettings& s, std::string* error) const {
    if (triangles_.empty()) return Fail(error, "no walkable triangles were given");
    // Written as negated comparisons, the size checks also turn down NaN.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || s.agentRadius < 0 || s.agentMaxClimb < 0)
        return Fail(error, "cell sizes and agent height must be positive, radius and climb not negative");

    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so whole cells never grant more than was
    // asked. With the defaults, radius 0.5 over cells of 0.2 is 2.5, which becomes 3 cells, or 0.6
    // units of clearance.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.maxSimplificationError;
    cfg.minRegionArea = s.minRegionArea;
    cfg.mergeRegionArea = s.mergeRegionArea;
    // Detour's polygons have room for this many vertices and no more.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Zero turns off the height samples inside polygons. The default of 6 cells gives a sample
    // every 1.2 units.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;

    const int vertexCount = static_cast<int>(vertices_.size() / 3);
    const int triangleCount = static_cast<int>(areas_.size());
    // Obstacle corners count too, so a box reaching past the ground enlarges the grid.
    rcCalcBounds(vertices_.data(), vertexCount, cfg.bmin, cfg.bmax);
    // Cells on whole multiples of the cell height, so that flat ground at such a height (y = 0)
    // lies on a cell boundary.
    cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch;
    // Room above the highest ground for the agent's height.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail(error, "out of memory for the height field");
    // A copy, because the slope test below depends on this call's settings and must not alter the
    // stored marks.
    std::vector<unsigned char> areas(areas_);
    // Ground steeper than the slope limit is not walkable; either winding counts as facing up.
    const float minUp = std::cos(glm::radians(s.agentMaxSlope));
    for (int t = 0; t < triangleCount; ++t) {
        if (areas[static_cast<std::size_t>(t)] == RC_NULL_AREA) continue;
        const float* a = &vertices_[static_cast<std::size_t>(triangles_[static_cast<std::size_t>(t * 3)]) * 3];
        const float* b = &vertices_[static_cast<std::size_t>(triangles_[static_cast<std::size_t>(t * 3 + 1)]) * 3];
        const float* c = &vertices_[static_cast<std::size_t>(triangles_[static_cast<std::size_t>(t * 3 + 2)]) * 3];
        Vec3 n = glm::cross(Vec3(b[0] - a[0], b[1] - a[1], b[2] - a[2]), Vec3(c[0] - a[0], c[1] - a[1], c[2] - a[2]));
        float len = glm::length(n);
        // The normal's vertical share is the cosine of the slope: at a limit of 45 degrees minUp
        // is about 0.707, so a 60 degree slope, at 0.5, is refused. The length test comes first to
        // keep triangles without area from dividing by zero.
        if (len <= 0 || std::abs(n.y) / len < minUp) areas[static_cast<std::size_t>(t)] = RC_NULL_AREA;
    }
    // Unwalkable triangles are rasterised as well: their spans take up room and limit the headroom
    // of the ground beneath them.
    if (!rcRasterizeTriangles(&ctx, vertices_.data(), vertexCount, triangles_.data(), areas.data(), triangleCount,
                              *solid, cfg.walkableClimb))
        return Fail(error, "could not rasterise the triangles");
    // This filter makes unwalkable spans walkable again when they rise no more than the climb
    // above walkable ground, so it runs first; after the other two it could bring back ledges and
    // low passages they had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return Fail(error, "could not build the compact height field");
    solid.reset();
    // Keeps the agent radius clear of obstacles and edges.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail(error, "could not erode the walkable area");
    // Measured after the erosion, so that distances run from the shrunken border; the region
    // growing below needs them. Its border size is 0 because a lone tile has no neighbours to
    // overlap.
    if (!rcBuildDistanceField(&ctx, *chf)) return Fail(error, "could not build the distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Fail(error, "could not build regions");

    std::unique_ptr<rcContourSet, ContourFree> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return Fail(error, "could not trace contours");
    std::unique_ptr<rcPolyMesh, PolyMeshFree> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly))
        return Fail(error, "could not build polygons");
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return Fail(error, "could not build the detail mesh");
    // Recast can succeed with an empty mesh, so this needs its own check.
    if (poly->npolys == 0) return Fail(error, "nothing walkable is left (obstacles or agent size cover the ground)");
    // Detour's vertex indices are 16 bits wide.
    if (poly->nverts >= 0xffff) return Fail(error, "too many vertices for one tile; use a larger cell size");
    for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    // Span tops round up to the next cell: ground on a cell boundary comes out one cell high.
    // Lower the whole mesh by that cell (polygon corners through the origin, detail points directly).
    poly->bmin[1] -= cfg.ch;
    // At the default cell height, ground at y = 0 came out at 0.1 and returns to 0 here. Both
    // bounds shift together to keep the tile's height.
    poly->bmax[1] -= cfg.ch;
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= cfg.ch;

    // The params only point into poly and detail, which must stay alive until dtCreateNavMeshData
    // has copied them into its own block.
    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return Fail(error, "could not pack the mesh data");
    dtNavMesh* mesh = dtAllocNavMesh();
    // With this flag a successful init hands data to the mesh, which frees it with its tile. After
    // a failure it is still ours, so both are freed here; Detour accepts null for either.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return Fail(error, "could not initialise the mesh");
    }
    return std::make_unique<NavMesh>(mesh);
}

}  // namespace engine
