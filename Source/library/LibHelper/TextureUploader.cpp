#include "library/LibHelper/TextureUploader.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "Common/Log.h"
#include "library/LibHelper/FreshMemory.h"

namespace LibHelper::uploader {

namespace {

// Two threads: taking a big picture in is mostly the system handing out fresh memory
// (see makeTexture), which two threads do side by side while the driver's own part of
// each upload, under its lock, takes its turn.
constexpr int kThreads = 2;
constexpr size_t kStripBytes = size_t(256) << 10;

struct Request {
    int width = 0, height = 0;
    const uint8_t* rgba = nullptr;
    Uploaded result;
    bool done = false;
};

struct Uploader {
    std::mutex m;
    std::condition_variable wake;      // a request came, or the threads are to end
    std::condition_variable finished;  // a request is done
    std::deque<Request*> queue;
    std::vector<std::thread> threads;
    std::vector<SDL_GLContext> contexts;
    SDL_Window* window = nullptr;
    SDL_GLContext mainContext = nullptr;
    int toStart = 0;  // threads still to come (made by startPending on the main thread)
    bool stopping = false;
    bool abandoned = false;  // the window system is gone: no more GL calls
    int running = 0;         // upload threads that have not left
};

// Nothing that can reach the window system runs under the lock: losing the display there runs
// the loss handler on that thread, and the handler takes the lock (abandon).

thread_local bool t_uploadThread = false;

Uploader& state() {
    static Uploader u;
    return u;
}

void makeTexture(Request& r) {
    // The driver clears fresh texture memory under the lock its contexts share: it
    // finds the memory resident instead, so the other upload thread and the main
    // thread's draws do not wait on the first touch of its pages.
    memory::prepareDriverAllocation(static_cast<size_t>(r.width) * static_cast<size_t>(r.height) * 4 +
                                    memory::kDriverSlack);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The pixels go in strips: the driver holds the lock its contexts share while it copies,
    // and a whole big picture at once would hold up the main thread's next draw.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, r.width, r.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const int rows = std::max(1, static_cast<int>(kStripBytes / (static_cast<size_t>(r.width) * 4)));
    for (int y = 0; y < r.height; y += rows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, r.width, std::min(rows, r.height - y), GL_RGBA, GL_UNSIGNED_BYTE,
                        r.rgba + static_cast<size_t>(y) * static_cast<size_t>(r.width) * 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    r.result.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();  // the fence must reach the driver before another context waits on it
    r.result.texture = id;
}

// Under the lock: the waiting requests end without a texture (their pictures go up
// from the main thread).
void endWaiting(Uploader& u) {
    for (Request* r : u.queue) r->done = true;
    u.queue.clear();
    u.finished.notify_all();
}

// Under the lock: an upload thread has left; when none is left or to come, the waiting
// requests end (their pictures go up from the main thread).
void left(Uploader& u) {
    --u.running;
    if (u.running == 0 && u.toStart == 0) endWaiting(u);
    u.finished.notify_all();
}

void run(SDL_GLContext context) {
    Uploader& u = state();
    t_uploadThread = true;
    // A thread without its context can make no texture: it says why and leaves, and so does
    // every thread to come (their contexts would fail the same way).
    if (SDL_GL_MakeCurrent(u.window, context) != 0) {
        kwlog::writef(kwlog::Level::Warning, kwlog::Area::Platform, "upload thread without its context: %s",
                      SDL_GetError());
        std::lock_guard<std::mutex> lock(u.m);
        u.toStart = 0;
        left(u);
        return;
    }
    bool release = true;
    while (true) {
        Request* r = nullptr;
        {
            std::unique_lock<std::mutex> lock(u.m);
            u.wake.wait(lock, [&] { return u.stopping || !u.queue.empty(); });
            if (u.queue.empty() || u.abandoned) {  // stopping, and nothing left to do
                release = !u.abandoned;
                break;
            }
            r = u.queue.front();
            u.queue.pop_front();
        }
        makeTexture(*r);
        {
            std::lock_guard<std::mutex> lock(u.m);
            r->done = true;
        }
        u.finished.notify_all();
    }
    if (release) SDL_GL_MakeCurrent(u.window, nullptr);
    std::lock_guard<std::mutex> lock(u.m);
    left(u);
}

}  // namespace

void start(SDL_Window* window, SDL_GLContext mainContext) {
    Uploader& u = state();
    if (u.window || !window || !mainContext) return;
    std::lock_guard<std::mutex> lock(u.m);
    u.window = window;
    u.mainContext = mainContext;
    u.stopping = false;
    u.toStart = kThreads;
}

void startPending(int most) {
    Uploader& u = state();
    int wanted = 0;
    {
        std::lock_guard<std::mutex> lock(u.m);
        wanted = std::min(most, u.toStart);
    }
    if (wanted <= 0) return;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    std::vector<SDL_GLContext> made;
    bool failed = false;
    for (int i = 0; i < wanted; ++i) {
        // Creating a context makes it current here: the main one comes back below.
        SDL_GLContext c = SDL_GL_CreateContext(u.window);
        if (!c) {
            failed = true;
            break;
        }
        made.push_back(c);
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(u.window, u.mainContext);
    std::lock_guard<std::mutex> lock(u.m);
    // toStart is 0 too when a thread lost its context, or the uploads were stopped meanwhile.
    const bool starting = u.toStart > 0;
    u.toStart = failed || !starting ? 0 : std::max(0, u.toStart - static_cast<int>(made.size()));
    for (SDL_GLContext c : made) {
        u.contexts.push_back(c);
        if (!starting) continue;
        u.threads.emplace_back(run, c);
        ++u.running;
    }
    if (u.running == 0 && u.toStart == 0) {
        endWaiting(u);  // no upload thread will come
    }
}

void stop() {
    Uploader& u = state();
    std::vector<std::thread> threads;
    std::vector<SDL_GLContext> contexts;
    {
        // Taken out under the lock: a loss handler running meanwhile finds no thread to join.
        std::lock_guard<std::mutex> lock(u.m);
        u.stopping = true;
        u.toStart = 0;
        if (u.running == 0) endWaiting(u);
        threads = std::move(u.threads);
        u.threads.clear();
        contexts = std::move(u.contexts);
        u.contexts.clear();
    }
    u.wake.notify_all();
    u.finished.notify_all();
    for (std::thread& t : threads) t.join();
    for (SDL_GLContext c : contexts) SDL_GL_DeleteContext(c);
    u.window = nullptr;
    u.mainContext = nullptr;
}

void abandon(std::chrono::milliseconds limit) {
    Uploader& u = state();
    std::unique_lock<std::mutex> lock(u.m);
    u.stopping = true;
    u.abandoned = true;
    u.toStart = 0;
    endWaiting(u);
    u.wake.notify_all();
    // An upload thread that lost the display cannot wait for itself; one that does not
    // leave in time (stuck in the driver, or losing the display too) is left to the end.
    const int self = t_uploadThread ? 1 : 0;
    const bool allLeft = u.finished.wait_for(lock, limit, [&] { return u.running <= self; });
    std::vector<std::thread> threads = std::move(u.threads);
    u.threads.clear();
    lock.unlock();
    for (std::thread& t : threads) {
        if (allLeft && t.get_id() != std::this_thread::get_id()) t.join();
        else t.detach();
    }
}

bool upload(int width, int height, const uint8_t* rgba, Uploaded& out) {
    Uploader& u = state();
    Request request{width, height, rgba, {}, false};
    {
        std::unique_lock<std::mutex> lock(u.m);
        if (u.stopping || (u.running == 0 && u.toStart == 0)) return false;
        u.queue.push_back(&request);
        u.wake.notify_one();
        u.finished.wait(lock, [&] { return request.done; });
    }
    out = request.result;
    return out.texture != 0;
}

void adopt(Uploaded& uploaded) {
    if (uploaded.fence) {
        glWaitSync(static_cast<GLsync>(uploaded.fence), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(static_cast<GLsync>(uploaded.fence));
    }
    uploaded.fence = nullptr;
}

void discard(Uploaded& uploaded) {
    adopt(uploaded);
    if (uploaded.texture) glDeleteTextures(1, &uploaded.texture);
    uploaded.texture = 0;
}

}  // namespace LibHelper::uploader
