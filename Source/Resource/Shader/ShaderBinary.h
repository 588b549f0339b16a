#pragma once
// Shaders, their constant buffers, the stage render target and the two
// post-effect textures.
#include <array>

#include "Resource/Resource.h"

namespace res {

class ShaderBinary : public Resource {
public:
    struct Pair {
        int pixel = 0;
        int vertex = 0;
    };
    static constexpr int kBuffers = 5;

    void init() override;
    void load() override;
    void release() override;

    // 0 the normal-mapping shaders, 1 the post-effect pixel shader (vertex -1).
    Pair getPair(int i) const { return i >= 0 && i < 2 ? pairs_[static_cast<std::size_t>(i)] : Pair{}; }
    // The shaders as one list: 0 the normal-mapping pixel shader, 1 its vertex
    // shader, 2 the post-effect pixel shader; 0 for another index.
    int getShader(int i) const {
        switch (i) {
            case 0: return pairs_[0].pixel;
            case 1: return pairs_[0].vertex;
            case 2: return pairs_[1].pixel;
            default: return 0;
        }
    }
    int getConstantBuffer(int i) const { return handleAt(buffers_, i); }
    int getScreen() const { return screen_; }
    int getPaperTexture() const { return paperTexture_; }
    int getNoiseTexture() const { return noiseTexture_; }

private:
    std::array<Pair, 2> pairs_{};
    std::array<int, kBuffers> buffers_{};
    int screen_ = 0;
    int paperTexture_ = 0;
    int noiseTexture_ = 0;
};

}  // namespace res
