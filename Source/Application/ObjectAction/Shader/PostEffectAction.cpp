/*
 * Runs the post-effect pass after the shader pass has drawn the world into the off-screen image.
 * start caches the camera, bomb and shader siblings and the memory of constant buffer 4. draw uses
 * the same per-frame test the shader action uses to redirect the world. The pass draws a
 * full-screen quad through post shader 2 using the screen, paper and noise textures, then puts
 * model pixel shader 0 back.
 */
#include "Application/ObjectAction/Shader/PostEffectAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Shader/ShaderAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Resource/ResourceList.h"
#include "Resource/Shader/ShaderBinary.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace act {

namespace {

constexpr int kPostBuffer = 4;
constexpr int kPostShader = 2;
constexpr int kModelPixelShader = 0;
// The post shader reads its time from this pixel-shader slot.
constexpr int kPostSlot = 7;
constexpr float kSecondsPerFrame = 0.016f;

}  // namespace

void PostEffectAction::start() {
    started_ = true;
    camera_ = findSibling<CameraAction>();
    bomb_ = findSibling<PlayerBomAction>();
    shader_ = findSibling<ShaderAction>();
    const auto* shaders = getResourceList()->at<res::ShaderBinary>(res::SLOT_SHADER_BINARY);
    // Null when the shader binary is not loaded, and then postPass returns at its guard.
    postConstant_ = shaders != nullptr
                        ? static_cast<float*>(LibHelper::getConstantBufferMemory(shaders->getConstantBuffer(kPostBuffer)))
                        : nullptr;
    frameCount_ = 0;
}

void PostEffectAction::draw() {
    if (ShaderAction::isPostEffectFrame(getHandler(), bomb_)) postPass();
}

void PostEffectAction::postPass() {
    // Only after the shader pass drew the world off screen: without the shader
    // action nothing was redirected, and there is no buffer to write.
    if (!started_ || shader_ == nullptr || !shader_->isAvailable() || postConstant_ == nullptr) return;
    const auto* shaders = getResourceList()->at<res::ShaderBinary>(res::SLOT_SHADER_BINARY);
    // Leaves the off-screen image, so the quad and everything drawn after it land on the other
    // target.
    LibHelper::setDrawTarget(1);
    // The new target needs the 3D camera again.
    if (camera_ != nullptr) {
        camera_->getCamera()->draw();
        camera_->update();
    }
    // Time in seconds at 0.016 s a frame: after 120 passes the shader reads 1.92.
    postConstant_[0] = static_cast<float>(frameCount_) * kSecondsPerFrame;
    postConstant_[1] = postConstant_[2] = postConstant_[3] = 0.0f;
    // Texture slots 2, 3 and 4 carry the world picture, the paper and the noise.
    LibHelper::setShaderTexture(2, shaders->getScreen());
    LibHelper::setShaderTexture(3, shaders->getPaperTexture());
    LibHelper::setShaderTexture(4, shaders->getNoiseTexture());
    LibHelper::updateConstantBuffer(shaders->getConstantBuffer(kPostBuffer));
    // The upload comes before the bind so the shader reads this frame's time. Stage number 1 is
    // the one the shader action uses for its pixel-shader buffers.
    LibHelper::bindConstantBuffer(shaders->getConstantBuffer(kPostBuffer), 1, kPostSlot);
    LibHelper::setPixelShader(shaders->getShader(kPostShader));
    LibHelper::drawFullScreenShaderQuad();
    // Switches back to the model pixel shader so later model draws do not run through the post
    // shader.
    LibHelper::setPixelShader(shaders->getShader(kModelPixelShader));
    // Counts only the frames that got past the guard, and this count drives the time above.
    ++frameCount_;
}

}  // namespace act
