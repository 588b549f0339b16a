#pragma once
// The GL side of the model runtime: textures, vertex buffers and drawing.
// Every call is harmless without a GL context (window-free tests).
namespace mv1 {
struct ModelBase;
}

namespace LibHelper::modelgl {

bool available();
// The largest texture side the device takes.
int maxTextureSize();
// Uploads a base's textures and vertex buffers (main thread).
void uploadBase(mv1::ModelBase& base);
void releaseBase(mv1::ModelBase& base);
// Draws what is batched so far (settings are about to change).
void flush();

}  // namespace LibHelper::modelgl
