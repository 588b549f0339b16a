/*
 * Creates the stage screen, the shaders, five constant buffers and two post-effect textures, and
 * releases the screen and the shaders.
 */
#include "Resource/Shader/ShaderBinary.h"

#include "Resource/ResourceFiles.h"

namespace res {

// Assigning a fresh object also resets the base's loaded flag to false.
void ShaderBinary::init() { *this = ShaderBinary(); }  // every handle back to 0

void ShaderBinary::load() {
    screen_ = files::makeScreen(1920, 1080);
    files::vertexShader("/Shader/normal_mapping_shader/VertexShader.vso", &pairs_[0].vertex);
    files::pixelShader("/Shader/normal_mapping_shader/PixelShader.pso", &pairs_[0].pixel);
    files::pixelShader("/Shader/post_shader/PostEffectShader.pso", &pairs_[1].pixel);
    // -1 marks the post-effect pair as having no vertex shader, so release does not delete one.
    pairs_[1].vertex = -1;
    for (int i : {1, 0, 2, 3, 4}) buffers_[static_cast<std::size_t>(i)] = files::createConstantBuffer(16);
    files::image("/Shader/post_shader/paper_tex.png", &paperTexture_);
    files::image("/Shader/post_shader/noise_tex.png", &noiseTexture_);
}

void ShaderBinary::release() {
    files::deleteImage(&screen_);
    for (Pair& p : pairs_) {
        files::deleteShader(&p.pixel);
        if (p.vertex != -1) files::deleteShader(&p.vertex);
    }
    pairs_ = {};
}

}  // namespace res
