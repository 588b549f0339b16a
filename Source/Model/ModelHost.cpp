/*
 * Keeps the installed ModelHost by value in a file-local global and wraps its optional callbacks
 * with fallbacks: with no reader every read fails, with no async callback loading is synchronous,
 * and with no size callback the texture limit is 16384.
 */
#include "Model/ModelHost.h"

namespace mv1 {

namespace {
ModelHost g_host;
}  // namespace

void MV1SetHost(const ModelHost& host) { g_host = host; }
const ModelHost& MV1Host() { return g_host; }

bool MV1HostReadFile(const std::string& path, std::vector<uint8_t>& out) {
    return g_host.readFile && g_host.readFile(path, out);
}

bool MV1HostAsync() { return g_host.asyncEnabled && g_host.asyncEnabled(); }

void MV1HostSubmit(std::function<void()> work, std::function<void()> finish) {
    if (g_host.submit) {
        g_host.submit(std::move(work), std::move(finish));
        return;
    }
    // With no submitter, both steps run here on the calling thread, work first.
    work();
    finish();
}

int MV1HostMaxTextureSize() { return g_host.maxTextureSize ? g_host.maxTextureSize() : 16384; }

}  // namespace mv1
