#include "library/LibHelper/Model/ModelRenderer.h"

#include <epoxy/gl.h>

#include "Model/ModelData.h"
#include "library/LibHelper/DrawBatch.h"

namespace LibHelper::modelgl {

bool available() { return gfx::available(); }

int maxTextureSize() {
    static int cached = 0;
    if (!available()) return 16384;
    if (cached == 0) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &cached);
    return cached > 0 ? cached : 16384;
}

void uploadBase(mv1::ModelBase& base) {
    if (!available()) return;
    for (auto& t : base.textures) {
        if (t.gpuTexture || t.images.pixels.rgba.empty()) continue;
        GLuint tex = 0;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.images.pixels.rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        t.gpuTexture = tex;
    }
}

void releaseBase(mv1::ModelBase& base) {
    for (auto& t : base.textures) {
        if (t.gpuTexture && available()) glDeleteTextures(1, &t.gpuTexture);
        t.gpuTexture = 0;
    }
    base.gpu.reset();
}

void flush() {
    if (available()) gfx::flush();
}

}  // namespace LibHelper::modelgl
