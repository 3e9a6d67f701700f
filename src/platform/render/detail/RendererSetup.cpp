// Opening the window and context, and the GPU objects every frame reuses.
#include <cstddef>
#include <iterator>

#include "platform/base/LogSink.h"
#include "platform/render/detail/LeakCheckPin.h"
#include "platform/render/detail/RendererImpl.h"
#include "platform/render/detail/Shaders.h"

namespace ws::gfx {

namespace {

GLuint makeBuffer() {
    GLuint b = 0;
    gl.GenBuffers(1, &b);
    return b;
}

GLuint makeVao() {
    GLuint v = 0;
    gl.GenVertexArrays(1, &v);
    return v;
}

}  // namespace

// Generates a buffer when all in the pool are taken: after a frame that used 5, the next one
// reuses those 5 and a sixth call adds another. A reused buffer still holds old data, so the
// caller must fill it before drawing from it.
GLuint StreamBuffers::next() {
    if (used_ == pool_.size()) pool_.push_back(makeBuffer());
    return pool_[used_++];
}

// Resetting the count with the pool keeps next() from indexing past the end if it is called again.
void StreamBuffers::release() {
    if (!pool_.empty()) gl.DeleteBuffers(static_cast<GLsizei>(pool_.size()), pool_.data());
    pool_.clear();
    used_ = 0;
}

// Records the array buffer bound at the time of the call, so binding another buffer later does not
// redirect the attributes.
void setMeshVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, pos)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
    gl.EnableVertexAttribArray(2);
    // GL_TRUE scales the bytes to 0..1 for the shader: 255 arrives as 1.0.
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    gl.EnableVertexAttribArray(3);
    gl.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
}

// An attribute holds at most four floats, so the model matrix takes locations 4 to 7, one column
// each, and the tint takes 8. Callers pass a different offset to start at a later instance:
// instance 10 begins at 10 * sizeof(GpuInstance).
void setInstanceLayout(size_t offset) {
    const auto stride = static_cast<GLsizei>(sizeof(GpuInstance));
    for (GLuint c = 0; c < 4; ++c) {
        gl.EnableVertexAttribArray(4 + c);
        // Column c lies c * 16 bytes into the instance, which relies on the matrix being the first
        // member of GpuInstance.
        gl.VertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<void*>(offset + c * sizeof(glm::vec4)));
        // Divisor 1 moves the attribute on once per instance; with 0 it would advance with every
        // vertex.
        gl.VertexAttribDivisor(4 + c, 1);
    }
    gl.EnableVertexAttribArray(8);
    gl.VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<void*>(offset + offsetof(GpuInstance, tint)));
    gl.VertexAttribDivisor(8, 1);
}

// These values are context state, not part of a vertex array, and apply where the attribute's
// array is disabled. A vertex array on which setInstanceLayout has run reads its buffer instead.
void setIdentityInstance() {
    gl.VertexAttrib4f(4, 1, 0, 0, 0);
    gl.VertexAttrib4f(5, 0, 1, 0, 0);
    gl.VertexAttrib4f(6, 0, 0, 1, 0);
    gl.VertexAttrib4f(7, 0, 0, 0, 1);
    gl.VertexAttrib4f(8, 1, 1, 1, 1);
}

// On failure this returns at once and undoes nothing: the destructor releases whatever was
// reached, going by videoStarted, window, context and glReady. Each of these must therefore be set
// as soon as its step has succeeded.
bool Renderer::Impl::open(const RendererConfig& config) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ws::log("render: no video: ", SDL_GetError());
        return false;
    }
    videoStarted = true;
    gles = config.gles;
    hidden = config.offscreen;
    keepUnchanged = config.keepUnchangedFrames;
    idleRepaintSeconds = config.idleRepaintSeconds;
    // The attributes must be set before the window is made, since they also decide its pixel
    // format. The context asked for is OpenGL ES 3.0 or OpenGL 3.3 core.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // drawOutlines marks silhouettes in the stencil buffer and counts the painted pixels there.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, config.msaaSamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, config.msaaSamples > 0 ? config.msaaSamples : 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= config.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(config.width, 1), std::max(config.height, 1), flags);
    if (!window) {
        ws::log("render: no OpenGL window (video driver ",
                SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none", "): ", SDL_GetError());
        return false;
    }
    isFullscreen = config.fullscreen;
    windowId = SDL_GetWindowID(window);
    // The destructor stops the watch whenever a window exists, so it starts before the next step
    // that can fail.
    watchWindowEvents();
    context = SDL_GL_CreateContext(window);
    if (!context) {
        ws::log("render: no ", gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core", " context: ", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    // Has to come after the context is created, because it covers just the libraries loaded by
    // now.
    keepLoadedLibrariesForLeakCheck();
    SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
    // The entry points are looked up for the current context, so this must follow
    // SDL_GL_MakeCurrent.
    if (!gl.load()) return false;
    glReady = true;
    int w = 0, h = 0;
    // On a high-DPI display the drawable has more pixels than the window size asked for, and
    // viewports are worked out in these pixels. At least 1 keeps later divisions by the size
    // valid.
    SDL_GL_GetDrawableSize(window, &w, &h);
    frame = glm::ivec2(std::max(w, 1), std::max(h, 1));
    return createPipeline(config);
}

bool Renderer::Impl::createPipeline(const RendererConfig& config) {
    using namespace shaders;
    // The order must follow MeshVariant, which indexes the programs. The cutout variant also
    // defines TEXTURED, as its alpha test needs the texture, and so gets a sampler below.
    const char* variantDefines[kMeshVariants] = {"", "#define TEXTURED\n", "#define TEXTURED\n#define CUTOUT\n",
                                                 "#define FACETED\n"};
    for (int v = 0; v < kMeshVariants; ++v) {
        if (!meshPrograms[v].build("mesh", kMeshVertex, kMeshFragment, gles, variantDefines[v])) return false;
        meshPrograms[v].use();
        // A sampler uniform stays with its program, so it is set once here; applyMaterial then
        // just binds its texture to unit 0.
        if (v == kTextured || v == kCutout) meshPrograms[v].set("uTexture", 0);
    }
    if (!outlineProgram.build("outline", kOutlineVertex, kFlatFragment, gles) ||
        !skyProgram.build("sky", kSkyVertex, kSkyFragment, gles) ||
        !billboardProgram.build("billboard", kBillboardVertex, kBillboardFragment, gles) ||
        !lineProgram.build("line", kLineVertex, kLineFragment, gles))
        return false;
    // The order must follow CanvasShader. The assertion below catches a missing entry, but not two
    // entries swapped.
    const char* shapeDefines[] = {"#define SHAPE_SOLID\n", "#define SHAPE_FLAT\n", "#define SHAPE_TEXT\n",
                                  "#define SHAPE_ROUNDED\n", "#define SHAPE_RADIAL\n"};
    static_assert(std::size(shapeDefines) == static_cast<size_t>(CanvasShader::Count));
    for (size_t k = 0; k < std::size(canvasPrograms); ++k) {
        if (!canvasPrograms[k].build("canvas", kCanvasVertex, kCanvasFragment, gles, shapeDefines[k])) return false;
        canvasPrograms[k].use();
        // Image and font use different units, so both can stay bound while the canvas changes
        // programs.
        canvasPrograms[k].set("uImage", 0);
        canvasPrograms[k].set("uFont", 1);
    }

    billboardProgram.use();
    billboardProgram.set("uTexture", 0);

    // What textureOrWhite returns for a missing texture.
    whiteTexture = uploadTexture(ImageData::solid(2, 2, Color(1.0f)), {true, false, false});
    discTexture = uploadTexture(ImageData::softDisc(64), {});
    createSky();

    // Billboards: one corner quad, instanced.
    billboardVao = makeVao();
    billboardCornerVbo = makeBuffer();
    gl.BindVertexArray(billboardVao);
    // The corners are in triangle strip order: bottom left, bottom right, top left, top right.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    gl.BindBuffer(GL_ARRAY_BUFFER, billboardCornerVbo);
    gl.BufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    // No layout is set here: line and decal data take a new stream buffer for each write, and an
    // attribute pointer is tied to the buffer bound when it is set.
    lineVao = makeVao();
    decalVao = makeVao();

    canvasVao = makeVao();
    canvasVbo = makeBuffer();
    canvasIbo = makeBuffer();
    gl.BindVertexArray(0);

    // A font that does not load is no failure: fontTexture stays 0, the canvas gets a null font
    // and the renderer still opens.
    font = Font::load(config.fontPath, config.fontBaseSize);
    if (font) {
        gl.GenTextures(1, &fontTexture);
        gl.BindTexture(GL_TEXTURE_2D, fontTexture);
        // The atlas has one byte per pixel and no padding. With GL's default alignment of 4, a row
        // of 510 bytes would be read as 512 and the glyphs would slant.
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->atlasWidth(), font->atlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                      font->atlas().data());
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.GenerateMipmap(GL_TEXTURE_2D);
    }
    // A plain pointer; the font remains owned by this object and must not be replaced without
    // telling the canvas.
    canvas.setFont(font.get());
    canvas.setReference(config.canvasReference, config.canvasMatch);

    gl.FrontFace(GL_CW);  // our left-handed meshes: front faces run clockwise on screen
    gl.CullFace(GL_BACK);
    return true;
}

// The caller owns the returned GL name. The texture is left bound on the active unit.
GLuint Renderer::Impl::uploadTexture(const ImageData& image, const TextureOptions& options) {
    GLuint id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 of the image is its top and lands at v = 0.
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
    const GLint mag = options.smooth ? GL_LINEAR : GL_NEAREST;
    // Mipmap filters are chosen just when mipmaps are generated below: a texture that lacks the
    // levels its filter asks for is incomplete and does not sample properly. Magnifying uses level
    // 0 alone, so it has no such choice.
    const GLint min = options.mipmaps ? (options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (options.mipmaps) gl.GenerateMipmap(GL_TEXTURE_2D);
    return id;
}

// Covers both an empty id and a texture destroyed while a material still names it, so a draw need
// not check.
GLuint Renderer::Impl::textureOrWhite(TextureId id) const {
    const GpuTexture* t = textures.get(id);
    return t ? t->id : whiteTexture;
}

// GL objects go first, while the context still exists and is current; then the event watch, the
// context, its window and SDL video, in the reverse order of open.
Renderer::Impl::~Impl() {
    // Before glReady the GL functions are not loaded and cannot be called; no GL object has been
    // made by then either.
    if (glReady) {
        meshes.forEach([](GpuMesh& m) {
            gl.DeleteVertexArrays(1, &m.vao);
            gl.DeleteBuffers(1, &m.vbo);
            gl.DeleteBuffers(1, &m.ibo);
        });
        textures.forEach([](GpuTexture& t) { gl.DeleteTextures(1, &t.id); });
        terrains.forEach([](GpuTerrain& t) {
            for (GpuTerrain::Chunk& c : t.chunks) {
                gl.DeleteVertexArrays(1, &c.vao);
                gl.DeleteBuffers(1, &c.vbo);
            }
            for (GpuTerrain::Lod& l : t.lods) gl.DeleteBuffers(1, &l.ibo);
        });
        const GLuint vaos[] = {skyVao, billboardVao, lineVao, decalVao, canvasVao};
        // GL ignores the name 0 in its delete calls, so this also works when createPipeline
        // stopped halfway.
        gl.DeleteVertexArrays(5, vaos);
        const GLuint buffers[] = {skyVbo, skyIbo, billboardCornerVbo, canvasVbo, canvasIbo};
        gl.DeleteBuffers(5, buffers);
        streams.release();
        const GLuint texs[] = {whiteTexture, discTexture, sunTexture, fontTexture};
        gl.DeleteTextures(4, texs);
        for (GlProgram& p : meshPrograms) p.release();
        for (GlProgram* p : {&outlineProgram, &skyProgram, &billboardProgram, &lineProgram}) p->release();
        for (GlProgram& p : canvasPrograms) p.release();
    }
    // Comes before the window is destroyed, so that no event of a dying window reaches this
    // object.
    if (window) unwatchWindowEvents();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace ws::gfx
