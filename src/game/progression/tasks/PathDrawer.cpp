#include "game/progression/tasks/PathDrawer.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/navigation/NavMesh.h"

namespace fairgrove {
namespace {

constexpr float kPointsPerMetre = 2;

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
    const std::vector<Vec3> corners = NavMesh::CalculatePath(ends.first, ends.second);
    if (corners.empty()) return;
    drawnEnds = ends;
    lineRendrer->points.clear();
    for (std::size_t i = 1; i < corners.size(); ++i)
        AppendSegment(lineRendrer->points, corners[i - 1], corners[i]);
}

}  // namespace fairgrove
