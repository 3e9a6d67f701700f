#pragma once
// The renderer's insides, shared by its source files. Internal: includes SDL and GL.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Frustum.h"
#include "platform/base/HandlePool.h"
#include "platform/render/Renderer.h"
#include "platform/render/detail/GlProgram.h"
#include "platform/render/detail/GpuTypes.h"

namespace ws::gfx {

/// A highlighted mesh of one camera's view; its instance data sits in the instance buffer.
struct OutlineDraw {
    const GpuMesh* mesh;
    GpuInstance instance;
    Color color;
    float width;  ///< pixels
};

/// The sky dome's lowest ring, in degrees of elevation: the sky below it is one colour
/// (more than six times its sine below the horizon reaches the ground colour).
inline constexpr float kSkyLowestDegrees = -12.0f;

/// One camera's matrices and limits while its view is drawn.
struct CameraContext {
    const CameraView* camera = nullptr;
    glm::mat4 view{1.0f}, viewProj{1.0f};
    Frustum frustum;
    glm::vec3 position{0.0f}, right{1, 0, 0}, up{0, 1, 0};
    float cullDistance = 0;  ///< far plane, or where the fog hides everything
    float fogDensity = 0;    ///< 0 when this camera sees no fog
    float lodScale = 1;      ///< distance multiplier for terrain detail (zoom, bias)
    int viewportX = 0, viewportY = 0, viewportW = 1, viewportH = 1;  ///< GL pixels, bottom-left
    int paintX = 0, paintY = 0, paintW = 1, paintH = 1;              ///< the scissor: the painted part of the viewport
};

/// Vertex buffers a frame writes once each. Rewriting a buffer the frame has already drawn
/// from makes the software rasteriser finish everything queued before it can go on (a
/// stall and a full store and reload of the frame's tiles), so every write of a frame
/// takes a buffer of its own; the pool is reused from frame to frame.
class StreamBuffers {
  public:
    /// A buffer not yet written this frame.
    GLuint next();
    /// A new frame: every buffer may be written again.
    void restart() { used_ = 0; }
    /// Deletes the buffers; call while the context is current.
    void release();

  private:
    std::vector<GLuint> pool_;
    size_t used_ = 0;
};

struct Renderer::Impl {
    // --- window and context ---
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;  ///< SDL video is ours to stop
    bool glReady = false;       ///< entry points loaded
    bool gles = false;
    bool isFullscreen = false;
    bool hidden = false;  ///< RendererConfig::offscreen: nothing is shown, frames are read back
    uint32_t windowId = 0;
    glm::ivec2 frame{1, 1};
    bool frameDrawn = false;

    // --- keeping an unchanged picture on a shown window (FrameReuse) ---
    bool keepUnchanged = true;
    double idleRepaintSeconds = 1.0;
    uint64_t resourceStamp = 0;         ///< bumped when a resource changes or goes: its id draws differently
    uint64_t frameHash = 0;             ///< of this frame's submissions, set by endFrame
    std::optional<uint64_t> shownHash;  ///< of the picture on screen
    std::chrono::steady_clock::time_point shownAt;
    std::atomic<bool> repaintWanted{false};  ///< set from SDL's event watch: the picture was damaged
    bool frameKept = false;                  ///< endFrame kept the picture on screen and drew nothing

    // --- resources ---
    HandlePool<GpuMesh, MeshId> meshes;
    HandlePool<GpuTexture, TextureId> textures;
    HandlePool<MaterialDesc, MaterialId> materials;
    HandlePool<GpuTerrain, TerrainId> terrains;
    std::unique_ptr<Font> font;
    Canvas canvas;

    // --- GPU objects of the passes ---
    enum MeshVariant { kPlain, kTextured, kCutout, kFaceted, kMeshVariants };
    GlProgram meshPrograms[kMeshVariants];
    uint64_t meshProgramStamp[kMeshVariants] = {};  ///< cameraStamp its camera uniforms belong to
    uint64_t cameraStamp = 0;
    const CameraContext* meshContext = nullptr;
    GlProgram* meshProgram = nullptr;  ///< the variant in use
    GlProgram outlineProgram, skyProgram, billboardProgram, lineProgram;
    GlProgram canvasPrograms[static_cast<int>(CanvasShader::Count)];  ///< by CanvasShader
    GLuint skyVao = 0, skyVbo = 0, skyIbo = 0;
    GLsizei skyIndexCount = 0;
    GLuint sunTexture = 0;
    GLuint whiteTexture = 0, discTexture = 0, fontTexture = 0;
    StreamBuffers streams;   ///< instance, decal, billboard and line data of this frame
    GLuint instanceVbo = 0;  ///< the current camera's instances (one of `streams`)
    GLuint billboardVao = 0, billboardCornerVbo = 0;
    GLuint lineVao = 0;
    GLuint decalVao = 0;
    GLuint canvasVao = 0, canvasVbo = 0, canvasIbo = 0;

    // --- this frame's submissions ---
    struct QueuedBatch {
        MeshId mesh;
        MaterialId material;
        uint8_t layer;
        size_t first, count;
        bool tinted;
    };
    struct QueuedTerrain {
        TerrainId id;
        uint8_t layer;
    };
    struct QueuedBillboards {
        BillboardStyle style;
        size_t first, count;
    };
    struct QueuedLine {
        size_t first, count;
        float width;
        Color color;
        uint8_t layer;
    };
    Environment environment;
    std::vector<CameraView> cameras;
    std::vector<DrawItem> draws;
    std::vector<QueuedBatch> batches;
    std::vector<glm::mat4> batchTransforms;
    std::vector<Color> batchTints;
    std::vector<QueuedTerrain> terrainDraws;
    std::vector<QueuedBillboards> billboardCalls;
    std::vector<Billboard> billboards;
    std::vector<QueuedLine> lines;
    std::vector<glm::vec3> linePoints;
    std::vector<Decal> decals;
    FrameStats stats;

    ~Impl();
    bool open(const RendererConfig& config);
    /// Draws this frame's submissions: cameras in depth order, then the canvas.
    void drawSubmitted();
    /// True when this frame (frameHash) may stay unrendered: the window shows it already,
    /// nothing damaged that picture and it is not older than idleRepaintSeconds.
    bool mayKeepShownFrame() const;
    /// The picture of this frame is now on screen.
    void noteShown();
    /// Watches SDL's window events for ours being exposed, resized or focused.
    void watchWindowEvents();
    void unwatchWindowEvents();
    bool createPipeline(const RendererConfig& config);
    GLuint uploadTexture(const ImageData& image, const TextureOptions& options);
    GLuint textureOrWhite(TextureId id) const;
    void createSky();

    // Passes (ScenePass, TerrainPass, OutlinePass, SkyPass, EffectsPass, CanvasPass).
    void renderCamera(const CameraView& camera);
    CameraContext makeContext(const CameraView& camera) const;
    /// Starts the mesh drawing of a camera: its uniforms go to each variant when first used.
    void beginMeshes(const CameraContext& ctx);
    /// Picks the mesh shader variant of `m`, sets its uniforms and GL state. A non-zero
    /// `texture` replaces the material's own.
    void applyMaterial(const MaterialDesc& m, const CameraContext& ctx, GLuint texture = 0);
    void drawTerrains(const CameraContext& ctx);
    /// Outlines of `outlines`, whose instances start at `firstInstance` in instanceVbo.
    void drawOutlines(const CameraContext& ctx, const std::vector<OutlineDraw>& outlines, size_t firstInstance);
    void drawSky(const CameraContext& ctx);
    /// The one colour of the sky below the dome's lowest ring, cleared before the view.
    Color skyBelow(const CameraContext& ctx) const;
    void drawDecals(const CameraContext& ctx);
    void drawBillboards(const CameraContext& ctx);
    void drawLines(const CameraContext& ctx);
    void drawCanvas();
};

/// Puts a mesh-format vertex array's attributes 0..3 on the bound array buffer.
void setMeshVertexLayout();
/// Points attributes 4..8 of the bound vertex array at instance data `offset` bytes into
/// the bound array buffer.
void setInstanceLayout(size_t offset);
/// Vertex arrays without per-instance data (terrain chunks, decals) read attributes 4..8
/// as constants: an identity model matrix and a white tint.
void setIdentityInstance();

}  // namespace ws::gfx
