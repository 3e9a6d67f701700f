#pragma once
#include <vector>

#include "platform/graphics/Shape.h"
#include "platform/render/MeshData.h"

namespace ws {

/// How much of a model a mesh keeps: the full model near the camera, a cheaper
/// stand-in far away.
struct ShapeDetail {
    /// Multiplies the segments of round shapes (at least 4 are kept).
    float segmentScale = 1.f;
    /// Shapes whose largest extent is below this share of the model's size are left out
    /// (eyes, hooves, buttons: invisible from afar).
    float dropBelow = 0.f;
};

/// Turns a MeshRenderer's primitive shapes into one vertex-coloured mesh, each shape
/// placed by its offset and Euler rotation in the model's own space. Round shapes share
/// their vertices (the renderer's faceted materials give them the flat low-poly look at
/// a third of the vertex work).
gfx::MeshData meshFromShapes(const std::vector<Shape>& shapes, const ShapeDetail& detail = {});

}  // namespace ws
