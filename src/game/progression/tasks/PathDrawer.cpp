#include "game/progression/tasks/PathDrawer.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/navigation/NavMesh.h"

namespace fairgrove {
namespace {

constexpr float kPointsPerMetre = 2;
constexpr float kStep = 0.5f;  ///< Metres between the probes of a way off a plot.

/// Where a walk from `from` straight toward `to` first sets foot on the mesh, or `to` when it never does. The
/// player may stand on a plot, which visitors' paths go round; the line then leaves the plot on the side
/// facing the other end rather than at whatever edge lies nearest.
Vec3 WayOnto(Vec3 from, Vec3 to) {
    const float length = glm::distance(Flat(from), Flat(to));
    for (float along = 0; along < length; along += kStep) {
        const Vec3 probe = glm::mix(from, to, along / length);
        if (NavMesh::SamplePosition(probe, 0.3f)) return probe;
    }
    return to;
}

/// The corners of the line from `target` to `player`.
std::vector<Vec3> Corners(Vec3 target, Vec3 player) {
    const Vec3 onto = WayOnto(target, player);
    if (onto == player) return {Flat(target), Flat(player)};
    const Vec3 off = WayOnto(player, target);
    std::vector<Vec3> corners = NavMesh::CalculatePath(onto, off);
    if (corners.empty()) return {};
    if (onto != target) corners.insert(corners.begin(), Flat(target));
    if (off != player) corners.push_back(Flat(player));
    return corners;
}

void AppendSegment(std::vector<Vec3>& points, Vec3 from, Vec3 to) {
    const int count = std::max(1, CeilToInt(glm::distance(from, to) * kPointsPerMetre));
    for (int i = 0; i <= count; ++i) points.push_back(glm::mix(from, to, 1.0f * i / count));
}

}  // namespace

void PathDrawer::OnCreate() { lineRendrer = GetNode().Get<LineRenderer>(); }

void PathDrawer::ShowPath(Node* from, Node* to) {
    initialPosition = from;
    finalPosition = to;
    GetNode().SetActive(true);
}

void PathDrawer::StopPath() {
    initialPosition = finalPosition = nullptr;
    if (lineRendrer) lineRendrer->points.clear();
    GetNode().SetActive(false);
}

void PathDrawer::OnUpdate() {
    if (!IsShown()) return;
    const std::pair ends(initialPosition->Position(), finalPosition->Position());
    if (!lineRendrer->points.empty() && ends == drawnEnds) return;
    const std::vector<Vec3> corners = Corners(ends.first, ends.second);
    if (corners.empty()) return;
    drawnEnds = ends;
    lineRendrer->points.clear();
    for (std::size_t i = 1; i < corners.size(); ++i)
        AppendSegment(lineRendrer->points, corners[i - 1], corners[i]);
}

}  // namespace fairgrove
