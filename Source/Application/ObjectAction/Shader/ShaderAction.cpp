/*
 * Sets up the game's model shaders once and refreshes their constants before each frame's world is
 * drawn. start finds the camera, player and bomb siblings. Only on Direct3D version 3 with the
 * shader binary loaded does it map four constant buffers, and only if all four map does it mark
 * itself available and install the shaders. Each frame, shaderPass may redirect drawing to the
 * off-screen image, then writes, uploads and binds the camera position, aim point and stage value.
 */
#include "Application/ObjectAction/Shader/ShaderAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Shader/ShaderBinary.h"
#include "Resource/UserData/ConfigData.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperModel.h"

namespace act {

namespace {

// The constant buffers: 0 the aim point, 1 the camera, 2 the stage value, 3 spare.
constexpr int kPlayerBuffer = 0;
constexpr int kCameraBuffer = 1;
constexpr int kStageBuffer = 2;
constexpr int kSpareBuffer = 3;
// Pixel-shader slots of the camera, aim point and stage buffers.
constexpr int kPixelShader = 1;
constexpr int kCameraSlot = 4;
constexpr int kPlayerSlot = 5;
constexpr int kStageSlot = 6;

// Returns the buffer's memory viewed as floats. Every write through it here is followed by
// updateConstantBuffer for that buffer.
float* memoryOf(const res::ShaderBinary& shaders, int buffer) {
    return static_cast<float*>(LibHelper::getConstantBufferMemory(shaders.getConstantBuffer(buffer)));
}

// Fills the first three floats only, leaving the fourth as it was.
void writePosition(float* constant, const Vec3& p) {
    constant[0] = p.x;
    constant[1] = p.y;
    constant[2] = p.z;
}

}  // namespace

// A missing config, a document that is not an object, a missing key or a non-integer value all
// leave the effect on. The integer 0 or 2 leaves it on too; only the integer 1 turns it off.
bool ShaderAction::isPostEffectEnabled(const GameMasterHandler* handler) {
    const auto* config = handler->getResourceLoader()->getResourceList()->at<res::ConfigData>(res::SLOT_CONFIG_DATA);
    if (config == nullptr) return true;
    const nlohmann::json& document = config->getDocument();
    if (!document.is_object()) return true;
    const auto value = document.find("enable_post_effect");
    return value == document.end() || !value->is_number_integer() || value->get<int64_t>() != 1;
}

// Both the shader pass and the post-effect action call this each frame, so the redirect to the
// off-screen image and the copy back agree.
bool ShaderAction::isPostEffectFrame(const GameMasterHandler* handler, const PlayerBomAction* bomb) {
    return isPostEffectEnabled(handler) && !handler->is2DMode() && !(bomb != nullptr && bomb->isBombActive());
}

void ShaderAction::start() {
    camera_ = findSibling<CameraAction>();
    player_ = findSibling<PlayerAction>();
    bomb_ = findSibling<PlayerBomAction>();
    // Any other version leaves available_ false, so both shaderPass and the post pass do nothing.
    if (LibHelper::getDirect3DVersion() != 3) return;
    const auto* shaders = getResourceList()->at<res::ShaderBinary>(res::SLOT_SHADER_BINARY);
    if (shaders == nullptr) return;
    cameraConstant_ = memoryOf(*shaders, kCameraBuffer);
    playerConstant_ = memoryOf(*shaders, kPlayerBuffer);
    stageConstant_ = memoryOf(*shaders, kStageBuffer);
    spareConstant_ = memoryOf(*shaders, kSpareBuffer);
    // Without their memory the buffers cannot be written: the library's own shaders stay.
    if (!cameraConstant_ || !playerConstant_ || !stageConstant_ || !spareConstant_) return;
    // postPass also checks this flag before it writes its own buffer.
    available_ = true;
    LibHelper::setModelUserShader(1);
    // A position has no fourth word: w is 0.
    if (camera_ != nullptr) writePosition(cameraConstant_, camera_->getCamera()->getPosition());
    cameraConstant_[3] = 0.0f;
    // All four buffers are uploaded once, the stage and spare buffers with whatever they hold.
    for (int buffer : {kCameraBuffer, kPlayerBuffer, kStageBuffer, kSpareBuffer})
        LibHelper::updateConstantBuffer(shaders->getConstantBuffer(buffer));
    // Pixel shader 0 and vertex shader 1 of the binary. The post-effect action restores pixel
    // shader 0 after its quad.
    LibHelper::setPixelShader(shaders->getShader(0));
    LibHelper::setVertexShader(shaders->getShader(1));
}

void ShaderAction::shaderPass() {
    if (!available_) return;
    const auto* shaders = getResourceList()->at<res::ShaderBinary>(res::SLOT_SHADER_BINARY);
    // In a post-effect frame the world is drawn into the off-screen image, cleared first so last
    // frame's picture does not show through.
    if (isPostEffectFrame(getHandler(), bomb_)) LibHelper::setDrawTargetAndClear(shaders->getScreen());

    // Without a camera or player sibling the previous position stays in the buffer and is uploaded
    // again.
    if (camera_ != nullptr) writePosition(cameraConstant_, camera_->getCamera()->getPosition());
    LibHelper::updateConstantBuffer(shaders->getConstantBuffer(kCameraBuffer));
    if (player_ != nullptr) writePosition(playerConstant_, player_->getAimPoint());
    LibHelper::updateConstantBuffer(shaders->getConstantBuffer(kPlayerBuffer));
    // 0.96 by default until the stage loader resets it to 0.958 or sets it to 1.0.
    stageConstant_[0] = stageValue_;
    LibHelper::updateConstantBuffer(shaders->getConstantBuffer(kStageBuffer));

    // Bound every frame to pixel-shader slots 4, 5 and 6: camera, aim point and stage value.
    LibHelper::bindConstantBuffer(shaders->getConstantBuffer(kCameraBuffer), kPixelShader, kCameraSlot);
    LibHelper::bindConstantBuffer(shaders->getConstantBuffer(kPlayerBuffer), kPixelShader, kPlayerSlot);
    LibHelper::bindConstantBuffer(shaders->getConstantBuffer(kStageBuffer), kPixelShader, kStageSlot);
}

}  // namespace act
