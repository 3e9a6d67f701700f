#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>

#include "platform/render/CameraView.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawCommands.h"
#include "platform/render/Environment.h"
#include "platform/render/ImageData.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/render/TerrainDesc.h"

namespace ws::gfx {

/// How the renderer opens its window.
struct RendererConfig {
    int width = 1280;  ///< frame pixels
    int height = 720;
    std::string title = "Wildshot";
    /// A hidden window: screenshots and tests. With no X server SDL's offscreen driver
    /// still gives OpenGL (software), so this works anywhere.
    bool offscreen = false;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    /// A shown window whose next frame equals the one on screen keeps its picture instead
    /// of drawing and swapping the same again: a still menu costs next to nothing. Hidden
    /// windows always draw (their frames are read back).
    bool keepUnchangedFrames = true;
    /// An unchanged picture is still drawn again this often (seconds): a safety net for a
    /// picture the window system lost without telling us.
    float idleRepaintSeconds = 1.0f;
    int msaaSamples = 0;  ///< 0: no multisampling (costly on software rendering)
    bool gles = false;    ///< an OpenGL ES 3.0 context instead of OpenGL 3.3 core
    std::string fontPath = Font::defaultPath();
    float fontBaseSize = 40.0f;  ///< pixels of the baked distance-field glyphs
    glm::vec2 canvasReference{1280.0f, 720.0f};
    float canvasMatch = 0.5f;  ///< see Canvas::setReference
};

/// Options of a texture.
struct TextureOptions {
    bool smooth = true;   ///< linear filtering (false: pixelated)
    bool repeat = false;  ///< wraps outside 0..1 (false: clamps)
    bool mipmaps = true;
};

/// The game's window and OpenGL renderer. The only owner of the window and the GL context;
/// nothing of SDL or OpenGL shows through this interface.
///
/// Resources (meshes, textures, materials, terrains) are retained: create once, draw by
/// id each frame, destroy when done. Frames are immediate: between beginFrame() and
/// endFrame() submit cameras and draws (copied, nothing needs to outlive the call), then
/// present() to show the frame or screenshot() to keep it. One renderer per process.
class Renderer {
  public:
    /// Opens the window and context. Returns null and logs a clear reason when SDL video or
    /// OpenGL is unavailable (callers without a GPU path then run headless).
    static std::unique_ptr<Renderer> create(const RendererConfig& config);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- window ---
    /// Current frame size in pixels (follows window resizes).
    glm::ivec2 frameSize() const;
    void setFullscreen(bool fullscreen);
    bool fullscreen() const;
    void setVsync(bool vsync);
    void setTitle(const std::string& title);
    /// Resizes the window (and so the frame).
    void resize(int width, int height);
    /// SDL's id of our window, for matching window events in the input service.
    uint32_t windowId() const;
    /// Frame pixels per window coordinate (2 on a high-density screen): mouse and touch
    /// positions arrive in window coordinates, the canvas works in frame pixels.
    glm::vec2 pixelsPerWindowUnit() const;
    /// Refresh rate of the window's display in frames per second (60 when it is unknown).
    int refreshRate() const;
    /// Draws the next frame even if it equals the one on screen. The renderer asks for this
    /// itself when the window is exposed, shown, resized, restored or focused.
    void requestRepaint();
    /// "OpenGL 4.5 (Core Profile) Mesa ... | llvmpipe": what we got, for logs.
    std::string driverInfo() const;

    // --- resources ---
    /// Uploads a mesh. An invalid mesh logs and gives an invalid id.
    MeshId createMesh(const MeshData& mesh);
    void destroyMesh(MeshId id);
    /// Bounds of a mesh in its own space (empty for an unknown id).
    Bounds meshBounds(MeshId id) const;
    /// A simpler mesh for far copies and a distance past which copies are skipped. The far
    /// mesh may have a LOD of its own (up to four steps are followed).
    void setMeshLod(MeshId id, const MeshLod& lod);
    TextureId createTexture(const ImageData& image, const TextureOptions& options = {});
    /// Replaces a texture's picture (any size): a minimap or a picture drawn at run time.
    void updateTexture(TextureId id, const ImageData& image);
    void destroyTexture(TextureId id);
    MaterialId createMaterial(const MaterialDesc& desc);
    /// Changes a material: every draw using it looks different from the next frame on.
    void setMaterial(MaterialId id, const MaterialDesc& desc);
    const MaterialDesc* material(MaterialId id) const;
    void destroyMaterial(MaterialId id);
    /// Builds the terrain's chunks and uploads them.
    TerrainId createTerrain(const TerrainDesc& desc);
    void destroyTerrain(TerrainId id);
    /// The terrain as registered (heights for placing things), or null.
    const TerrainDesc* terrain(TerrainId id) const;

    // --- frame ---
    /// Starts a frame: clears the previous frame's submissions, reads the window size and
    /// begins the canvas.
    void beginFrame();
    void setEnvironment(const Environment& env);
    const Environment& environment() const;
    void addCamera(const CameraView& camera);
    void draw(const DrawItem& item);
    /// Many copies of one mesh; `tints` is empty or one colour per transform.
    void drawInstanced(MeshId mesh, MaterialId material, std::span<const glm::mat4> transforms,
                       std::span<const Color> tints = {}, uint8_t layer = 0);
    void drawTerrain(TerrainId terrain, uint8_t layer = 0);
    void drawBillboards(std::span<const Billboard> billboards, const BillboardStyle& style = {});
    /// A ribbon through `points`, `width` metres wide, always facing the camera.
    void drawLine(std::span<const glm::vec3> points, float width, Color color, uint8_t layer = 0);
    void drawDecal(const Decal& decal);
    /// A soft dark disc on the ground under a creature, the cheap shadow.
    void drawBlobShadow(const glm::vec3& groundPoint, const glm::vec3& groundNormal, float radius,
                        float darkness = 0.45f);
    /// The 2D layer of this frame, drawn over every camera.
    Canvas& canvas();
    /// Draws the frame: cameras in depth order, then the canvas. On a shown window a frame
    /// equal to the one on screen (same size, environment, cameras, draws, canvas and
    /// resources) is not drawn: the window keeps its picture (FrameStats::repainted false).
    void endFrame();
    /// Shows the frame in the window (nothing to do when endFrame kept the picture on
    /// screen). A hidden window shows nothing: there present() waits until the frame is
    /// done, so frames never queue up in the driver, and the picture stays readable.
    /// Every drawn frame must end with present() or a read-back.
    void present();
    /// Waits until the GPU has finished the frame (honest timing on software rendering).
    void finish();
    /// The frame drawn by the last endFrame(), alpha forced opaque. Call before present()
    /// (a hidden window's frame can also be read after it).
    ImageData readPixels();
    /// readPixels() written as a PNG. Returns false and logs on failure.
    bool screenshot(const std::string& path);
    /// Draw calls, triangles and culling of the last endFrame(), for timedemos and tests; all
    /// zero (repainted false) when a shown window kept its picture.
    const FrameStats& stats() const;
    const Font* font() const;

    struct Impl;

  private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace ws::gfx
