#pragma once
#include <vector>

#include "platform/render/CameraView.h"
#include "platform/render/Environment.h"

namespace ws {

class Camera;
class Scene;
struct RenderSettings;

/// What the renderer needs of a scene camera. `order` is the camera's place among the
/// frame's cameras (lower draws first). Our viewports count from the bottom-left corner,
/// the renderer's from the top-left: y is turned over here.
gfx::CameraView cameraView(const Camera& camera, int order);

/// Every enabled camera of the scene, in drawing order (ascending depth, then creation).
std::vector<gfx::CameraView> sceneCameras(const Scene& scene);

/// The renderer's light, fog and sky from the scene's render settings.
gfx::Environment environmentOf(const RenderSettings& settings);

}  // namespace ws
