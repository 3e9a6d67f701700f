#pragma once

namespace ws::gfx::shaders {

// GLSL bodies shared by OpenGL 3.3 core and OpenGL ES 3.0; GlProgram adds the version line.
// The mesh shader comes in variants (TEXTURED, CUTOUT, FACETED): on llvmpipe an unused
// texture fetch or a discard that never fires still costs, a discard even turns off the
// early depth test. Everything is lit per vertex: on software rendering pixels are the cheap part only when
// the fragment shaders stay tiny.

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kOutlineVertex;
extern const char* const kFlatFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;
extern const char* const kCanvasVertex;
extern const char* const kCanvasFragment;

}  // namespace ws::gfx::shaders
