#pragma once
// The GL side of the model runtime: textures, vertex buffers and drawing.
// Every call is harmless without a GL context (window-free tests).
//
// Model vertex inputs, for the built-in and the user shaders alike:
//   location 0 vec3 aPos (frame-local), 1 vec3 aNormal, 2 vec2 aUV,
//   3 vec4 aDiffuse (vertex colour), 4 vec3 aTangent, 5 vec3 aBinormal.
// Uniforms set when a shader declares them: mat4 uWorld (frame to world) and
// mat4 uViewProj, both row-vector matrices used as `m * v`; vec4 uDiffuse
// (material colour times colour scale and opacity); a vertex shader ends with
//   vec4 c = uViewProj * (uWorld * vec4(aPos, 1.0));
//   gl_Position = vec4(c.x, -c.y, 2.0 * c.z - c.w, c.w);
// The diffuse texture sits on texture unit 0, a normal map (the first texture
// of the material's second layer list) on unit 1; other stages and the
// uniform blocks come from the shader wrappers.
namespace mv1 {
struct ModelBase;
struct Model;
}  // namespace mv1

namespace LibHelper::modelgl {

// Hands the model runtime its host: data files, PNG decoding, the
// asynchronous loader and this renderer. Done at the library's start.
void installModelHost();
// Releases the renderer's GL objects (the models are gone by then).
void shutDown();

bool available();
// The largest texture side the device takes.
int maxTextureSize();
// Uploads a base's textures and vertex buffers (main thread).
void uploadBase(mv1::ModelBase& base);
void releaseBase(mv1::ModelBase& base);
// Draws what is batched so far (settings are about to change).
void flush();

// One model draw: begin, each mesh in order, end. False: nothing can be drawn.
bool beginDraw();
void drawMesh(mv1::Model& model, int mesh);
void endDraw();
// Draw calls made for meshes so far (tests).
int meshDrawCount();

}  // namespace LibHelper::modelgl
