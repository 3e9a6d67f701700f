/*
 * Holds the OpenGL functions the renderer calls as a table of pointers, all generated from one
 * macro list. The list is expanded twice: here to declare the members of GlApi, and in load() to
 * look each one up, so declaration and loading cannot drift apart. The pointers start out null and
 * become callable through the global `gl` once load() has succeeded with a current context. If
 * load() fails, the entries after the missing one are still null, so the table must not be used
 * then.
 */
#pragma once
// OpenGL entry points, loaded through SDL at context creation. Internal to the renderer:
// no public header includes this file.
#include <GL/glcorearb.h>

namespace ws::gfx {

// Each entry pairs a pointer type with the function's name minus its "gl" prefix; that name
// becomes both the member and the string looked up. To add a function, add one line and end every
// line but the last with a backslash. Type and name must belong together: the loader casts the
// address to the given type, so the compiler cannot notice a wrong pair. Each entry is also
// mandatory, because load() fails when one is missing, so list only functions present in both
// desktop 3.3 core and OpenGL ES 3.0.
#define WS_GL_FUNCTIONS(X)                                         \
    X(PFNGLGETSTRINGPROC, GetString)                               \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                           \
    X(PFNGLGETERRORPROC, GetError)                                 \
    X(PFNGLENABLEPROC, Enable)                                     \
    X(PFNGLDISABLEPROC, Disable)                                   \
    X(PFNGLVIEWPORTPROC, Viewport)                                 \
    X(PFNGLSCISSORPROC, Scissor)                                   \
    X(PFNGLCLEARPROC, Clear)                                       \
    X(PFNGLCLEARCOLORPROC, ClearColor)                             \
    X(PFNGLCLEARSTENCILPROC, ClearStencil)                         \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                               \
    X(PFNGLDEPTHMASKPROC, DepthMask)                               \
    X(PFNGLCOLORMASKPROC, ColorMask)                               \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)               \
    X(PFNGLCULLFACEPROC, CullFace)                                 \
    X(PFNGLFRONTFACEPROC, FrontFace)                               \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                       \
    X(PFNGLSTENCILFUNCPROC, StencilFunc)                           \
    X(PFNGLSTENCILOPPROC, StencilOp)                               \
    X(PFNGLSTENCILMASKPROC, StencilMask)                           \
    X(PFNGLFINISHPROC, Finish)                                     \
    X(PFNGLFLUSHPROC, Flush)                                       \
    X(PFNGLREADPIXELSPROC, ReadPixels)                             \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                           \
    X(PFNGLGENTEXTURESPROC, GenTextures)                           \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                     \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                           \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                       \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                             \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                       \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                     \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                             \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                       \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                             \
    X(PFNGLBUFFERDATAPROC, BufferData)                             \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                   \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)             \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                   \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)   \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)           \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)           \
    X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f)                     \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                             \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                         \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)       \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced)           \
    X(PFNGLCREATESHADERPROC, CreateShader)                         \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                         \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                       \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                           \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                 \
    X(PFNGLDELETESHADERPROC, DeleteShader)                         \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                       \
    X(PFNGLATTACHSHADERPROC, AttachShader)                         \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                           \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                         \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)               \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                       \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)             \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                               \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                               \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                               \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                               \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                               \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)

/// The loaded entry points: gl.GenBuffers(...) and so on.
struct GlApi {
// Turns X(PFNGLENABLEPROC, Enable) into `PFNGLENABLEPROC Enable = nullptr;`. The null default
// matters to anyone calling too early: a call before load() goes through a null pointer rather
// than reporting an OpenGL error.
#define WS_GL_MEMBER(type, name) type name = nullptr;
    // One member per list entry, in list order. load() expands the same list in the same order, so
    // the name it logs is the earliest missing one, and later ones may be missing too.
    WS_GL_FUNCTIONS(WS_GL_MEMBER)
#undef WS_GL_MEMBER

    /// Loads every entry point of the current context. False (and logs the first missing
    /// name) when one is absent.
    bool load();
};

/// The process's one set of entry points (we open one context).
extern GlApi gl;

}  // namespace ws::gfx
