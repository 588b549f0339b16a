#pragma once
// The directory layer: every data file is opened here. A leading component of
// a path that names an archive file (component + "." + extension) leads into
// that archive; otherwise, or when the archive lacks the file, the plain file
// is read. Safe to use from several threads; one handle is used by one thread.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Formats/Archive/DXAHost.h"

inline constexpr int kDXADirMaxArchives = 4096;
inline constexpr int kDXADirMaxFiles = 0x8000;
inline constexpr uint32_t kDXADirHandleBits = 0xF0000000u;

int DXADirInit();
int DXADirEnd();
// 1 to 63 characters set the extension; anything else restores the default "DXA".
int DXASetArchiveExtension(const std::string& extension);
// Slot index with one more reference, or -1.
int DXADirOpenArchive(const std::string& path, int hint = -1);
void DXADirCloseUnused();
// 0 and the archive slot and the path inside it (in its code page) when the path leads into an archive.
int DXADirResolvePath(const std::string& path, int* slot, std::string* inside);

uint32_t DXADirOpenFile(const std::string& path, int plainOption = 0, bool async = false);
int DXADirCloseFile(uint32_t handle);
int64_t DXADirTell(uint32_t handle);
int DXADirSeek(uint32_t handle, int64_t offset, int origin);
// Whole elements read, or -1 for a bad handle.
int64_t DXADirRead(void* buffer, size_t elementSize, size_t elementCount, uint32_t handle);
int DXADirEof(uint32_t handle);
int DXADirIdleCheck(uint32_t handle);
int DXADirIsInArchive(uint32_t handle);
int DXADirChangeDir(const std::string& path);
int DXADirGetDir(std::string& out);
int DXADirGetDirS(char* buffer, size_t size);
int64_t DXADirFindFirst(const std::string& path, dxahost::FindData& out);
int DXADirFindNext(int64_t handle, dxahost::FindData& out);
int DXADirFindClose(int64_t handle);

// Test hooks: open archives and files.
int DXADirArchiveCount();
int DXADirOpenFileCount();
// How often an archive's header block was decoded since start-up.
int DXADirArchiveOpenCount();
