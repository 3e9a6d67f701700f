#pragma once

namespace ws::detail {

class MeshShapeCache;
struct ColliderRecord;

/// Checks the description of `record` and builds its Bullet shape and local placement.
/// A description that cannot make a shape (sizes not positive, no mesh, mesh indices out
/// of range, no terrain) is logged and false is returned.
bool buildShape(ColliderRecord& record, MeshShapeCache& meshes);

/// Recomputes `record.local` from the collider offset (after an offset change).
void placeShape(ColliderRecord& record);

}  // namespace ws::detail
