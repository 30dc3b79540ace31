/*
 * Turns corners into a line of points with directions, for other code to sweep or fill.
 * `RoundedPath` works out how much of its edges each corner may use, `AddCorner` puts in two
 * points or an arc, and the distances are added up once all points stand. There must be at least
 * two corners, and neighbours must differ, or an edge has no direction.
 */
#include "engine/render/model/Path.h"

#include "core/math/Rotation.h"

namespace {

constexpr int MaxSegmentsPerTurn = 64;

struct Corner {
    Vector3 position;
    Vector3 incoming;
    Vector3 outgoing;
    float room;  ///< How far from the corner its arc may start.
};

void AddCorner(std::vector<PathPoint>& path, const Corner& corner, float radius, float tolerance) {
    const float degrees = Math::Angle(corner.incoming, corner.outgoing);
    const Vector3 axis = Math::Normalized(glm::cross(corner.incoming, corner.outgoing));
    // The axis is zero where the line runs straight on or doubles back, and no arc fits there.
    if (radius <= 0 || axis == Vector3()) {
        path.push_back({corner.position, corner.incoming});
        path.push_back({corner.position, corner.outgoing});
        return;
    }
    // An arc of radius r starts r * tan(angle / 2) before the corner, which is r itself for a
    // right angle. The next line caps the radius so that this stays within the room.
    const float setbackPerRadius = std::tan(degrees * Math::DegToRad / 2);
    radius = std::min(radius, corner.room / setbackPerRadius);
    const Vector3 toStart = glm::cross(corner.incoming, axis) * radius;
    const Vector3 center = corner.position - corner.incoming * (radius * setbackPerRadius) - toStart;
    const int segments = SegmentsForArc(radius, degrees * Math::DegToRad, tolerance);
    for (int i = 0; i <= segments; ++i) {
        const Quaternion turn = Math::AngleAxis(degrees * static_cast<float>(i) / static_cast<float>(segments), axis);
        const PathPoint point{center + turn * toStart, turn * corner.incoming};
        // Arcs that use up a whole edge meet on it, and the point they share is kept once.
        const bool continuesArc =
            i == 0 && !path.empty() && glm::distance(path.back().position, point.position) < Math::NegligibleLength;
        if (!continuesArc) path.push_back(point);
    }
}

}  // namespace

int SegmentsForArc(float radius, float radians, float tolerance) {
    // A chord over the angle s strays by r * (1 - cos(s / 2)), solved here for s. Radius 1 and
    // tolerance 0.002 give 0.1265, so a quarter turn needs 12.4 pieces, rounded up to 13. Taking
    // off 0.01 keeps a rounding error from adding a piece.
    const float step = 2 * std::acos(std::max(1 - tolerance / std::max(radius, tolerance), 0.0f));
    return std::max(1,
                    static_cast<int>(std::ceil(radians / std::max(step, 2 * Math::Pi / MaxSegmentsPerTurn) - 0.01f)));
}

std::vector<PathPoint> RoundedPath(std::span<const Vector3> corners, bool closed, float radius, float tolerance) {
    const size_t count = corners.size();
    std::vector<PathPoint> path;
    if (!closed) path.push_back({corners[0], Math::Normalized(corners[1] - corners[0])});
    for (size_t i = closed ? 0 : 1; i < (closed ? count : count - 1); ++i) {
        const Vector3 before = corners[i] - corners[(i + count - 1) % count];
        const Vector3 after = corners[(i + 1) % count] - corners[i];
        // Two corners share the edge between them; an end of the line needs none of it.
        const float room = std::min(glm::length(before) / (!closed && i == 1 ? 1 : 2),
                                    glm::length(after) / (!closed && i == count - 2 ? 1 : 2));
        AddCorner(path, {corners[i], Math::Normalized(before), Math::Normalized(after), room}, radius, tolerance);
    }
    path.push_back(closed ? path.front()
                          : PathPoint{corners.back(), Math::Normalized(corners.back() - corners[count - 2])});
    for (size_t i = 1; i < path.size(); ++i) {
        path[i].distance = path[i - 1].distance + glm::distance(path[i - 1].position, path[i].position);
    }
    return path;
}
