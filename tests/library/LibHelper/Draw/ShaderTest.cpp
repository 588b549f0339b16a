/*
 * Tests the pixel-shader wrappers on a started library. Each test writes GLSL sources under
 * resource/shader and a 2 x 2 quadrant picture under resource/image. It then binds a shader, a
 * texture stage and, where used, a constant buffer before drawFullScreenShaderQuad, and reads
 * pixels back. The first two tests reset the pixel shader to 0 at their end. The last checks which
 * handles and stages each wrapper refuses with -1 or nullptr, including a handle already deleted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DrawFixture.h"
#include "library/LibHelper/LibHelper.h"

namespace drawtest {
namespace {

using namespace LibHelper;

// Multiplies stage 2's texel by a vec4 tint from a std140 block; the test fills a 16-byte buffer,
// exactly one vec4, to supply it.
constexpr const char* kTinted = R"(#version 330 core
layout(std140) uniform Params4 { vec4 tint; };
uniform sampler2D tex2;
in vec2 vUV;
out vec4 fragColour;
void main() { fragColour = texture(tex2, vUV) * tint; }
)";

// Outputs the interpolated vDif input alone, so the screen shows whatever diffuse colour the
// full-screen quad carries at each corner.
constexpr const char* kDiffuse = R"(#version 330 core
in vec4 vDif;
out vec4 fragColour;
void main() { fragColour = vDif; }
)";

// Twice across the screen, as the post effect lays its paper and noise.
constexpr const char* kTiled = R"(#version 330 core
uniform sampler2D tex2;
in vec2 vUV;
out vec4 fragColour;
void main() { fragColour = texture(tex2, vUV * 2.0); }
)";

TEST_F(DrawTest, FullScreenQuadRunsThePixelShaderWithItsStagesAndBuffers) {
    EXPECT_EQ(getDirect3DVersion(), 3);
    dir_.write("resource/shader/tinted.pso", kTinted);
    dir_.write("resource/shader/diffuse.pso", kDiffuse);
    writeImage("quad.png", 2, 2, quadrants(2, 2));
    int picture = 0;
    loadImage("/image/quad.png", &picture);
    const int tinted = loadPixelShader("/shader/tinted.pso");
    const int diffuse = loadPixelShader("/shader/diffuse.pso");
    ASSERT_GT(tinted, 0);
    ASSERT_GT(diffuse, 0);
    const int buffer = createConstantBuffer(16);
    ASSERT_GT(buffer, 0);
    float* memory = static_cast<float*>(getConstantBufferMemory(buffer));
    ASSERT_NE(memory, nullptr);
    // The tint (1, 0.5, 1, 1) halves green only: red stays (255, 0, 0), green becomes (0, 128, 0)
    // and white becomes (255, 128, 255), as checked below.
    memory[0] = 1.0f, memory[1] = 0.5f, memory[2] = 1.0f, memory[3] = 1.0f;
    ASSERT_EQ(updateConstantBuffer(buffer), 0);
    ASSERT_EQ(bindConstantBuffer(buffer, 1, 4), 0);
    ASSERT_EQ(setShaderTexture(2, picture), 0);
    ASSERT_EQ(setPixelShader(tinted), 0);
    drawFullScreenShaderQuad();
    // The screen's four quarters fall on the picture's four texels, so each corner pixel shows one
    // quadrant's colour times the tint.
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(pixel(1800, 100), (Rgba{0, 128, 0, 255}));
    EXPECT_EQ(pixel(100, 1000), kBlue);
    EXPECT_EQ(pixel(1800, 1000), (Rgba{255, 128, 255, 255}));

    // The diffuse colour carries the corner's texture coordinates.
    setPixelShader(diffuse);
    drawFullScreenShaderQuad();
    // (1919, 1079) is the last pixel of the 1920 x 1080 back screen; r and g near 255 there and
    // near 0 at the origin show the diffuse colour running from 0 to 1 across the quad.
    const Rgba corner = pixel(1919, 1079), origin = pixel(0, 0);
    EXPECT_GE(corner.r, 250);
    EXPECT_GE(corner.g, 250);
    EXPECT_EQ(corner.b, 0);
    EXPECT_LE(origin.r + origin.g, 2);
    setPixelShader(0);
    // deleteShaderHandleAndClear takes the handle's address so it can zero it; working on a copy
    // keeps buffer itself unchanged.
    int bufferHandle = buffer;
    EXPECT_EQ(deleteShaderHandleAndClear(&bufferHandle), 0);
    EXPECT_EQ(bufferHandle, 0);
}

TEST_F(DrawTest, ShaderStagesRepeatTheirTextures) {
    dir_.write("resource/shader/tiled.pso", kTiled);
    writeImage("quad.png", 2, 2, quadrants(2, 2));
    int picture = 0;
    loadImage("/image/quad.png", &picture);
    const int tiled = loadPixelShader("/shader/tiled.pso");
    ASSERT_GT(tiled, 0);
    ASSERT_EQ(setShaderTexture(2, picture), 0);
    ASSERT_EQ(setPixelShader(tiled), 0);
    drawFullScreenShaderQuad();
    // Each quarter of the screen holds the whole picture: clamped at its edge, the
    // right half would be the picture's right column and the lower half its lower row.
    struct Spot {
        int x, y;
        Rgba colour;
    };
    // Coordinates doubled: x = 1060 is 0.552 across, 1.104 after doubling, 0.104 when repeated, so
    // the left texel and red; clamped, 1.0 would take the right texel and green. y = 640 works the
    // same way.
    for (const Spot& s : {Spot{100, 100, kRed}, Spot{1060, 100, kRed}, Spot{100, 640, kRed}, Spot{1060, 640, kRed},
                          Spot{1800, 100, kGreen}, Spot{100, 1000, kBlue}, Spot{1800, 1000, kWhite}})
        EXPECT_EQ(pixel(s.x, s.y), s.colour) << s.x << "," << s.y;
    setPixelShader(0);
}

TEST_F(DrawTest, ShaderWrappersRefuseWhatTheyCannotUse) {
    // Invalid GLSL, so compiling fails and loadPixelShader returns -1, just as for a missing file.
    dir_.write("resource/shader/broken.pso", "#version 330 core\nvoid main() { nonsense; }\n");
    dir_.write("resource/shader/ok.pso", kDiffuse);
    EXPECT_EQ(loadPixelShader("/shader/missing.pso"), -1);
    EXPECT_EQ(loadPixelShader("/shader/broken.pso"), -1);
    const int pixelShader = loadPixelShader("/shader/ok.pso");
    ASSERT_GT(pixelShader, 0);
    // A pixel-shader handle is refused as a vertex shader, while 0 is accepted.
    EXPECT_EQ(setVertexShader(pixelShader), -1);
    EXPECT_EQ(setVertexShader(0), 0);
    // Stage 16 is out of range and 123 names no image, so both give -1; a texture of -1 on a valid
    // stage returns 0.
    EXPECT_EQ(setShaderTexture(16, -1), -1);
    EXPECT_EQ(setShaderTexture(2, 123), -1);
    EXPECT_EQ(setShaderTexture(2, -1), 0);
    // A shader handle is not a constant buffer, so buffer memory is nullptr and binding it returns
    // -1.
    EXPECT_EQ(getConstantBufferMemory(pixelShader), nullptr);
    EXPECT_EQ(updateConstantBuffer(-1), -1);
    EXPECT_EQ(bindConstantBuffer(pixelShader, 1, 4), -1);
    int handle = pixelShader;
    EXPECT_EQ(deleteShaderHandleAndClear(&handle), 0);
    EXPECT_EQ(handle, 0);
    // After deletion, the old handle value is refused rather than reused.
    EXPECT_EQ(setPixelShader(pixelShader), -1);  // gone
}

}  // namespace
}  // namespace drawtest
