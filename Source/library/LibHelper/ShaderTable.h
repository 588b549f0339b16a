#pragma once
// The user shaders behind the shader wrappers, for other GL code (model drawing).
namespace LibHelper::shaders {

// Selected user shader handles (0 when none).
int selectedVertex();
int selectedPixel();
// The GL shader object of a vertex or pixel shader handle; 0 when not one.
unsigned glShader(int handle);
// A program linking the two GL shader objects, with uniform blocks and samplers
// whose names end in N bound to binding / unit N; cached, 0 when linking fails.
unsigned program(unsigned vertexShader, unsigned pixelShader);
// Binds the images of the texture stages to their units (images missing are skipped).
void bindStageTextures();
// Appends a call to the test record, when one is set.
void note(const char* name, int a = 0, int b = 0, int c = 0);
// Releases every shader, program and buffer (the context is about to go).
void shutDown();
// Uniform-buffer bindings at and above this number are free for other GL code.
constexpr int kFirstFreeBinding = 16;

}  // namespace LibHelper::shaders
