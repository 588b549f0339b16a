#pragma once
// 2D drawing, render targets and shaders. Screen coordinates are pixels of the
// 1920x1080 back screen (or of the render target drawn into), origin top left.
#include <cstdint>
#include <string>
#include <vector>

namespace LibHelper {

// ---- images ----
// Loads only into an empty (0) or failed (-1) handle; -1 is left after a failure.
void loadImage(const std::string& path, int* handle);
// Cuts the image into count tiles of w x h, row by row, sharing one texture;
// nothing happens when any of the count handles is already valid.
void loadSplitImage(const std::string& path, int count, int across, int down, int w, int h, int* handles);
int makeScreen(float width, float height);
int getImageSize(int handle, int* width, int* height);
void deleteImage(int* handle);
int deleteAllImages();
int reloadAllImages();

// One layer of a picture made by makePremultipliedImages.
struct ImageLayer {
    int handle;     // a handle that is not live leaves the layer out
    int blendMode;  // 0 normal, 2 additive
    int parameter;  // additive: times parameter / 255
};
// Picture i is layers [i * layersEach, (i + 1) * layersEach) drawn in order over a
// clear picture the size of its first, kept with its colours multiplied by alpha:
// drawn in the premultiplied blend, one quad of it lands on any screen as its layers
// drawn one after the other would (up to rounding). The pictures share one texture,
// so they draw in one batch. False, and nothing made, while a first layer is not
// loaded or the first layers differ in size.
bool makePremultipliedImages(const ImageLayer* layers, int layersEach, int count, int* handles);

// ---- drawing ----
int drawRotaGraph(float x, float y, double scale, double angle, int handle, int transparent, int flipX = 0,
                  int flipY = 0);
int drawImage(int x, int y, int handle, int transparent);
int drawStretched(float x, float y, float w, float h, int handle, int transparent);
int drawQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int handle,
             int transparent);
// `count` quads of one picture: corners (x, y) as drawQuad takes them, eight floats a
// quad, one after the other in `corners`.
int drawQuads(const float* corners, int count, int handle, int transparent);
int drawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fill);
int drawBoxCentred(int x, int y, int w, int h, unsigned int colour, int fill);
// 0 percent is twelve o'clock; the image is revealed clockwise from start to end.
int drawCircleGauge(int x, int y, double endPercent, int handle, double startPercent = 0.0);

// ---- draw state ----
int setDrawArea(int x1, int y1, int x2, int y2);
// 0 normal, 1 alpha times p/255, 2 additive times p/255; p clamped to 0..255.
void setDrawBlendMode(int mode, int parameter);
// For pictures from makePremultipliedImage, until the next setDrawBlendMode: the
// source plus the destination times one minus the source's alpha.
void setDrawBlendPremultiplied();
// Colour multiplier of image drawing, each clamped to 0..255.
int setDrawBright(int red, int green, int blue);
// 0 nearest, 1 bilinear, 2 anisotropic.
int setDrawMode(int mode);
// 0xRRGGBB, each part clamped to 0..255.
unsigned int getColor(int red, int green, int blue);
// 0: unchanged; 1: the back screen; otherwise a handle from makeScreen.
// A new target starts with the whole of it as the clip rectangle.
int setDrawTarget(int target);
int setDrawTargetAndClear(int handle);
int clearScreen();
int flipScreen();
// Test hook: the back screen as RGBA8 rows, top to bottom (empty before the library starts).
std::vector<uint8_t> readBackScreenForTesting();

// ---- shaders ----
// Shader files hold GLSL 3.30 source. A uniform block or sampler whose name ends
// in a number N is bound to uniform-buffer binding N / texture unit N, so
// constant-buffer slot N and texture stage N reach it. The full-screen quad's
// vertices are already in pixels, so it never runs the user vertex shader (that
// one is for models): the pixel shader receives vDif, vSpc, vUV and vSUV under
// those names, and a vec2 uniform uTargetSize, when declared, holds the
// target's size in pixels.
int getDirect3DVersion();
int getShaderVersion();
int loadVertexShader(const std::string& path);
int loadPixelShader(const std::string& path);
int createConstantBuffer(int size);
void* getConstantBufferMemory(int handle);
int updateConstantBuffer(int handle);
int bindConstantBuffer(int handle, int shaderKind, int slot);
int setVertexShader(int handle);
int setPixelShader(int handle);
int setShaderTexture(int stage, int handle);
int deleteShaderHandle(int handle);
int deleteShaderHandleAndClear(int* handle);
void drawFullScreenShaderQuad();

// Test hook: while a record is given, the shader calls above, setModelUserShader
// and every change of draw target append one entry (its name and first
// arguments), valid or not; null stops recording.
struct ShaderCall {
    const char* name = "";
    int a = 0;
    int b = 0;
    int c = 0;
};
void recordShaderCallsForTesting(std::vector<ShaderCall>* record);

}  // namespace LibHelper
