#pragma once
// Texture uploads off the main thread: a few upload threads, each with a GL context
// shared with the main one, make the textures of decoded pictures, so a loading
// screen never waits for the driver to take a big picture in.
#include <SDL.h>

#include <chrono>
#include <cstdint>

namespace LibHelper::uploader {

// Main thread: readies the upload threads; they come with startPending. Uploads asked
// for meanwhile wait for them.
void start(SDL_Window* window, SDL_GLContext mainContext);
// Main thread, its context current: starts up to `most` of the upload threads still to
// come (none when the driver gives no shared context; the main thread then uploads as
// before). A context costs the driver several frames' worth of work, so they come
// after the first frame is on the screen.
void startPending(int most);
// Main thread: ends the upload threads and their contexts (before the main context goes).
void stop();
// At a fatal end (the window system gone), from any thread: waiting uploads end without a
// texture, and the upload threads leave without another GL call; they are joined once they
// left, waiting up to `limit` for them. Their contexts are left to the process's end.
void abandon(std::chrono::milliseconds limit);

// A texture made on an upload thread, ready once the main thread has adopted it.
struct Uploaded {
    unsigned texture = 0;
    void* fence = nullptr;
};

// On a loading thread: makes an RGBA8 texture (nearest filtering, one level) of the
// picture and waits for it. False when no upload thread runs or is to come: the caller keeps
// the pixels for the main thread.
bool upload(int width, int height, const uint8_t* rgba, Uploaded& out);
// Main thread: orders the main context after the upload; the texture is then usable.
void adopt(Uploaded& uploaded);
// Main thread: a texture that will not be used (its images went while it loaded).
void discard(Uploaded& uploaded);

}  // namespace LibHelper::uploader
