// A generated stage model drawn through the camera on the real platform layer:
// pixels of the back screen, visibility setters, frame culling, back faces.
#include <gtest/gtest.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "MV1Writer.h"
#include "Model/ModelDraw.h"
#include "Model/ModelRuntime.h"
#include "PngWriter.h"
#include "TestSupport.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperModel.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/Model/ModelRenderer.h"

namespace {

using namespace tools::mv1w;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// A quad standing on the x-y plane of its frame, w wide and h high, facing -z
// (towards a camera in front of it) unless `away`.
Mesh standingQuad(float w, float h, int material, bool away = false) {
    Mesh m;
    m.material = material;
    const float corners[4][2] = {{-w / 2, 0}, {-w / 2, h}, {w / 2, h}, {w / 2, 0}};
    for (const auto& c : corners) {
        Vertex v;
        v.pos[0] = c[0];
        v.pos[1] = c[1];
        v.normal[1] = 0;
        v.normal[2] = -1;
        m.vertices.push_back(v);
    }
    m.indices = away ? std::vector<uint32_t>{0, 2, 1, 0, 3, 2} : std::vector<uint32_t>{0, 1, 2, 0, 2, 3};
    return m;
}

Frame frameAt(const char* name, float x, float y, float z, Mesh mesh) {
    Frame f;
    f.name = name;
    f.translate[0] = x, f.translate[1] = y, f.translate[2] = z;
    f.meshes.push_back(std::move(mesh));
    return f;
}

Material coloured(float r, float g, float b, int texture = -1) {
    Material m;
    m.diffuse[0] = r, m.diffuse[1] = g, m.diffuse[2] = b;
    m.texture = texture;
    return m;
}

// Frames: 0 floor (textured), 1 green pillar, 2 blue pillar, 3 a quad behind
// the camera, 4 the same with no culling, 5 a white quad facing away.
Model stage() {
    Model m = quadModel(20000, "tex/floor.png");  // frame 0, material 0 uses texture 0
    m.frames[0].meshes[0].cullMode = 0;
    m.materials.push_back(coloured(0, 1, 0));
    m.materials.push_back(coloured(0, 0, 1));
    m.materials.push_back(coloured(1, 1, 1));
    m.frames.push_back(frameAt("green", -300, 0, 0, standingQuad(200, 400, 1)));
    m.frames.push_back(frameAt("blue", 300, 0, 0, standingQuad(200, 400, 2)));
    m.frames.push_back(frameAt("behind", 0, 0, -5000, standingQuad(200, 400, 3)));
    Frame always = frameAt("always", 0, 0, -5000, standingQuad(200, 400, 3));
    always.noCulling = 1;
    m.frames.push_back(always);
    m.frames.push_back(frameAt("away", 0, 0, 500, standingQuad(200, 200, 3, true)));
    return m;
}

class ModelDraw : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        LibHelper::setWindowSize(640, 360);
        ASSERT_EQ(LibHelper::startLibrary(), 0);
        started_ = true;
        LibHelper::setDrawTarget(1);
        ASSERT_TRUE(tools::writePng("resource/model/tex/floor.png", 4, 4, std::vector<uint8_t>(64, 0)));
        // Red floor texture.
        std::vector<uint8_t> red;
        for (int i = 0; i < 16; ++i) red.insert(red.end(), {255, 0, 0, 255});
        ASSERT_TRUE(tools::writePng("resource/model/tex/floor.png", 4, 4, red));
        const auto bytes = writeFile(stage());
        dir_.write("resource/model/stage.mv1", std::string(bytes.begin(), bytes.end()));
        LibHelper::loadModel("/model/stage.mv1", &model_);
        ASSERT_GT(model_, 0);
        LibHelper::setCameraNearFar(100, 27000);
        LibHelper::setCameraPositionAndTarget(Vec3(0, 500, -1000), Vec3(0, 200, 0));
        LibHelper::setLighting(0);
        LibHelper::setZBuffer(1);
    }
    void TearDown() override {
        if (!started_) return;
        LibHelper::setZBuffer(0);
        LibHelper::deleteAllModels();
        LibHelper::endLibrary();
    }

    void draw() {
        LibHelper::clearScreen();
        EXPECT_EQ(LibHelper::drawModel(model_), 0);
        LibHelper::gfx::flush();
        screen_.assign(size_t(1920) * 1080 * 4, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1920, 1080, GL_RGBA, GL_UNSIGNED_BYTE, screen_.data());
    }
    Rgb at(const Vec3& world) const {
        const Vec3 s = LibHelper::worldToScreen(world);
        const int x = int(s.x), y = int(s.y);
        const uint8_t* p = &screen_[(size_t(y) * 1920 + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Kept beside the build for a look at what was drawn.
    void save(const std::string& name) const {
        const char* bin = std::getenv("KW_BINARY_DIR");
        if (bin) tools::writePng(std::string(bin) + "/testwork/library_LibHelper_Model/" + name, 1920, 1080, screen_);
    }

    kwtest::ScratchDir dir_;
    bool started_ = false;
    int model_ = 0;
    std::vector<uint8_t> screen_;
};

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

TEST_F(ModelDraw, StageThroughTheCamera) {
    const std::vector<int> list = mv1::MV1DrawList(model_);
    // The floor's corners all lie outside the view, yet it is in view: drawn.
    // The quad behind the camera is culled unless its frame says no culling.
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 4, 5}));

    const int before = LibHelper::modelgl::meshDrawCount();
    draw();
    EXPECT_EQ(LibHelper::modelgl::meshDrawCount() - before, 5);
    EXPECT_EQ(at(Vec3(0, 0, 300)), kRed);          // textured floor
    EXPECT_EQ(at(Vec3(-300, 200, 0)), kGreen);
    EXPECT_EQ(at(Vec3(300, 200, 0)), kBlue);
    EXPECT_EQ(at(Vec3(0, 100, 500)), kRed);        // the quad facing away is culled away
    save("stage.png");

    // Hidden by the visibility setter, the floor shows through.
    ASSERT_EQ(LibHelper::setMeshVisible(model_, 2, 0), 0);
    draw();
    EXPECT_EQ(at(Vec3(300, 200, 0)), kRed);
    EXPECT_EQ(at(Vec3(-300, 200, 0)), kGreen);

    // Back-face culling off: the quad facing away is seen.
    ASSERT_EQ(LibHelper::setMeshCullMode(model_, 5, 0), 0);
    draw();
    EXPECT_EQ(at(Vec3(0, 100, 500)), kWhite);
    save("stage-changed.png");

    // Moved out of view entirely: nothing is drawn but the frame without culling.
    ASSERT_EQ(LibHelper::setModelPosition(model_, Vec3(0, 0, -100000)), 0);
    EXPECT_EQ(mv1::MV1DrawList(model_), (std::vector<int>{4}));
}

TEST_F(ModelDraw, UserShaderPath) {
    // The post-effect path: the model is drawn with the selected user shaders,
    // whose uniforms and inputs follow the renderer's conventions.
    const char* vs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uWorld;
uniform mat4 uViewProj;
void main() {
    vec4 c = uViewProj * (uWorld * vec4(aPos, 1.0));
    gl_Position = vec4(c.x, -c.y, 2.0 * c.z - c.w, c.w);
}
)";
    const char* ps = R"(#version 330 core
layout(std140) uniform Tint5 { vec4 tint; };
out vec4 fragColour;
void main() { fragColour = tint; }
)";
    dir_.write("resource/Shader/m.vso", vs);
    dir_.write("resource/Shader/m.pso", ps);
    const int v = LibHelper::loadVertexShader("/Shader/m.vso");
    const int p = LibHelper::loadPixelShader("/Shader/m.pso");
    ASSERT_GT(v, 0);
    ASSERT_GT(p, 0);
    const int cb = LibHelper::createConstantBuffer(16);
    float* tint = static_cast<float*>(LibHelper::getConstantBufferMemory(cb));
    tint[0] = 1, tint[1] = 1, tint[2] = 0, tint[3] = 1;
    LibHelper::updateConstantBuffer(cb);
    LibHelper::bindConstantBuffer(cb, 1, 5);
    LibHelper::setVertexShader(v);
    LibHelper::setPixelShader(p);
    ASSERT_EQ(LibHelper::setModelUserShader(1), 0);
    draw();
    EXPECT_EQ(at(Vec3(-300, 200, 0)), Rgb({255, 255, 0}));
    ASSERT_EQ(LibHelper::setModelUserShader(0), 0);
    draw();
    EXPECT_EQ(at(Vec3(-300, 200, 0)), kGreen);
}

}  // namespace
