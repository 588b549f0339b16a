/*
 * Routes every file open, read and directory search either into an archive or to a plain file,
 * through one process-wide Layer guarded by a mutex. resolveLocked turns a path into an absolute,
 * '/'-separated form and looks for a leading component with a matching archive file beside it. It
 * yields a reference-counted archive slot plus the rest of the path, converted to the archive's
 * code page. Open files live in a fixed table whose index, with kDXADirHandleBits set, is the
 * handle; searches live in a map keyed by a counter. Each file or search record holds one archive
 * reference until it is closed, and closeUnused closes only archives whose count is zero.
 */
#include "Formats/Archive/DXADir.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <new>
#include <vector>

#include "Common/Log.h"
#include "Formats/Archive/DXAArchive.h"
#include "Formats/Archive/DXANames.h"
#include "Formats/Archive/DXAStream.h"

namespace {

// One open archive, shared by every file and search that resolved into it; refs counts those
// holders.
struct DirArchive {
    ~DirArchive() { DXACloseArchive(archive); }
    int refs = 0;
    DXAArchive archive;
    std::string path;
};

// An open handle: stream is used when inArchive is set; otherwise plain is used, with its own
// position and end flag kept here.
struct DirFile {
    bool inArchive = false;
    int slot = -1;
    DXAStream stream;
    dxahost::File plain = -1;
    uint64_t plainSize = 0;
    uint64_t position = 0;
    bool eof = false;
};

// A search in progress: inside an archive it keeps the archive's find state; outside, it keeps the
// whole filtered listing, with next as the index to hand out.
struct FindRecord {
    bool inArchive = false;
    int slot = -1;
    std::unique_ptr<DXAFindState> state;
    std::vector<dxahost::FindData> plain;
    size_t next = 0;
};

struct Layer {
    std::mutex lock;
    bool initialised = false;
    std::string extension;  // empty: "DXA"
    std::array<std::unique_ptr<DirArchive>, kDXADirMaxArchives> archives;
    int archiveCount = 0;
    std::vector<std::unique_ptr<DirFile>> files = std::vector<std::unique_ptr<DirFile>>(kDXADirMaxFiles);
    int fileCount = 0;
    int firstFree = 0;  // no slot below this one is empty
    // The archive prefix of the last resolution (upper-cased) and its archive.
    std::string cachePrefix;
    std::string cachePath;
    int cacheSlot = -1;
    // Archive files that failed to open: not tried (nor logged) again until the next set-up.
    std::set<std::string> failedArchives;
    std::map<int64_t, std::unique_ptr<FindRecord>> finds;
    int64_t nextFind = 1;
    // Counts successful archive opens and is never reset.
    int headerDecodes = 0;
};

Layer& layer() {
    static Layer l;
    return l;
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

// The full path: from the working directory, '\' as '/', "." and ".." resolved.
// Empty components (two separators in a row) are kept.
std::string fullPath(const std::string& path) {
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty() || p[0] != '/') {
        std::string cwd = dxahost::currentFolder();
        if (cwd.empty() || cwd.back() != '/') cwd.push_back('/');
        p = cwd + p;
    }
    // Example: "/a/b/../c/./d" gives parts a, c, d and returns "/a/c/d"; a ".." at the root is
    // dropped, and "/a/" keeps an empty last part, giving "/a/".
    std::vector<std::string> parts;
    // Starts after the leading '/', which every path has by now.
    size_t start = 1;
    while (true) {
        const size_t end = p.find('/', start);
        const std::string part = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (part != ".") {
            parts.push_back(part);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

// Archives still held by a file or search are kept; each freed slot lowers archiveCount.
void closeUnused(Layer& l) {
    for (auto& slot : l.archives) {
        if (!slot || slot->refs > 0) continue;
        DXACloseArchive(slot->archive);
        slot.reset();
        --l.archiveCount;
    }
}

// Runs once per set-up. DXADirOpenFile and DXADirFindFirst both call it, so the layer starts
// itself on first use and archives that failed before are tried again.
void initLocked(Layer& l) {
    if (l.initialised) return;
    closeUnused(l);
    l.failedArchives.clear();
    l.initialised = true;
}

int openArchiveLocked(Layer& l, const std::string& path, int hint) {
    // Fast path: the slot the caller last got for this exact path is still loaded, so no scan is
    // needed.
    if (hint >= 0 && hint < kDXADirMaxArchives && l.archives[hint] && l.archives[hint]->path == path) {
        ++l.archives[hint]->refs;
        return hint;
    }
    // While scanning, empty ends up as the highest free slot; an archive already loaded under the
    // same path, ignoring a-z/A-Z case, is shared instead of opened again.
    int empty = -1;
    for (int i = 0; i < kDXADirMaxArchives; ++i) {
        if (!l.archives[i]) {
            empty = i;
            continue;
        }
        if (equalNoCase(l.archives[i]->path, path)) {
            ++l.archives[i]->refs;
            return i;
        }
    }
    // All slots are taken, so unreferenced archives are closed to make room and the lowest freed
    // slot is used.
    if (l.archiveCount >= kDXADirMaxArchives) {
        closeUnused(l);
        for (int i = 0; i < kDXADirMaxArchives && empty < 0; ++i)
            if (!l.archives[i]) empty = i;
        if (empty < 0) return -1;
    }
    // This is an exact-string lookup: a path that failed once is not reopened, so repeated misses
    // cost no disk access.
    if (l.failedArchives.count(path)) return -1;
    auto slot = std::make_unique<DirArchive>();
    if (DXAOpenArchiveFile(slot->archive, path, nullptr) != 0) {
        l.failedArchives.insert(path);
        return -1;
    }
    ++l.headerDecodes;
    slot->refs = 1;
    slot->path = path;
    l.archives[empty] = std::move(slot);
    ++l.archiveCount;
    return empty;
}

void releaseArchive(Layer& l, int slot) {
    if (slot >= 0 && slot < kDXADirMaxArchives && l.archives[slot] && l.archives[slot]->refs > 0)
        --l.archives[slot]->refs;
}

// Returns 0 with one more reference held on the archive in *slotOut, or -1 with no reference held.
int resolveLocked(Layer& l, const std::string& path, int* slotOut, std::string* insideOut) {
    const std::string full = fullPath(path);
    std::string upper = full;
    for (char& c : upper) c = upperAscii(c);
    const std::string extension = l.extension.empty() ? "DXA" : l.extension;

    int slot = -1;
    size_t prefix = 0;
    // Cache hit: the upper-cased path starts with the last archive's prefix followed by '/', e.g.
    // "/DATA/IMG/B.PNG" after "/DATA/IMG" was found, so the folder search is skipped.
    if (!l.cachePrefix.empty() && upper.size() > l.cachePrefix.size() && upper.compare(0, l.cachePrefix.size(), l.cachePrefix) == 0 &&
        upper[l.cachePrefix.size()] == '/') {
        slot = openArchiveLocked(l, l.cachePath, l.cacheSlot);
        if (slot >= 0) prefix = l.cachePrefix.size();
    }
    if (slot < 0) {
        // Every leading component but the last, tried as an archive file.
        size_t start = 0;
        // Example with extension DXA and "/data/img/a.png": at the '/' after data it looks for
        // "data.DXA" in "/", then for "img.DXA" in "/data". The last component is never tried, and
        // the first archive that opens wins, with prefix at that '/'.
        for (size_t i = 1; i < full.size() && slot < 0; ++i) {
            if (full[i] != '/') continue;
            const size_t nameStart = start == 0 && full[0] == '/' ? 1 : start;
            // Two separators in a row mean the path cannot lead into an archive, and the callers
            // fall back to the plain file.
            if (i == nameStart) return -1;  // an empty component
            const std::string folder = nameStart <= 1 ? "/" : full.substr(0, nameStart - 1);
            const std::string found =
                dxahost::findNameNoCase(folder, full.substr(nameStart, i - nameStart) + "." + extension);
            if (!found.empty()) {
                const std::string candidate = (folder == "/" ? "/" : folder + "/") + found;
                slot = openArchiveLocked(l, candidate, -1);
                if (slot >= 0) {
                    prefix = i;
                    // The prefix is cached upper-cased so later lookups match whatever their case.
                    l.cachePrefix = upper.substr(0, i);
                    l.cachePath = candidate;
                    l.cacheSlot = slot;
                }
            }
            start = i + 1;
        }
        if (slot < 0) return -1;
    }
    const DXAArchive& a = l.archives[slot]->archive;
    // The rest after the archive's '/', e.g. "a.png". Names arrive as UTF-8 and are converted
    // unless the archive already uses UTF-8.
    std::string inside = full.substr(prefix + 1);
    if (a.codePage != 65001 && !dxahost::convertText(full.substr(prefix + 1), 65001, a.codePage, inside)) {
        // Drops the reference taken above, so a failed conversion leaves the count unchanged.
        releaseArchive(l, slot);
        return -1;
    }
    if (slotOut) *slotOut = slot;
    if (insideOut) *insideOut = std::move(inside);
    return 0;
}

DirFile* fileFor(uint32_t handle) {
    // Handles carry all four top bits: index 5 is handle 0xF0000005, so 0 is never a valid handle
    // and serves as the failure value.
    if ((handle & kDXADirHandleBits) != kDXADirHandleBits) return nullptr;
    const uint32_t index = handle & ~kDXADirHandleBits;
    if (index >= uint32_t(kDXADirMaxFiles)) return nullptr;
    // Reads the table without taking the lock; a closed slot yields null.
    return layer().files[index].get();
}

}  // namespace

int DXADirInit() {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    // Returns -1 when the layer is already set up, whether by an earlier call or by a first open
    // or search.
    if (l.initialised) return -1;
    initLocked(l);
    return 0;
}

int DXADirEnd() {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    if (!l.initialised) return -1;
    closeUnused(l);
    l.failedArchives.clear();
    l.initialised = false;
    return 0;
}

int DXASetArchiveExtension(const std::string& extension) {
    // Counts UTF-8 characters by skipping continuation bytes, so "pak" is 3; an empty extension,
    // or one of 64 or more characters, restores the default.
    size_t characters = 0;
    for (unsigned char c : extension)
        if ((c & 0xC0) != 0x80) ++characters;
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    l.extension = characters >= 1 && characters <= 63 ? extension : std::string();
    // Both depend on the extension: a cached prefix or a failed name could be wrong for the new
    // one.
    l.cachePrefix.clear();
    l.failedArchives.clear();
    return 0;
}

int DXADirOpenArchive(const std::string& path, int hint) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    return openArchiveLocked(l, path, hint);
}

void DXADirCloseUnused() {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    closeUnused(l);
}

int DXADirResolvePath(const std::string& path, int* slot, std::string* inside) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    return resolveLocked(l, path, slot, inside);
}

uint32_t DXADirOpenFile(const std::string& path, int, bool async) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    initLocked(l);
    if (l.fileCount >= kDXADirMaxFiles) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "同時に開けるファイルの数が限界を超えました");
        return 0;
    }
    // The search starts at firstFree, since every slot below it is in use.
    int index = l.firstFree;
    while (index < kDXADirMaxFiles && l.files[index]) ++index;
    if (index == kDXADirMaxFiles) return 0;
    std::unique_ptr<DirFile> f(new (std::nothrow) DirFile);
    if (!f) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "ファイルの情報を格納するメモリの確保に失敗しました");
        return 0;
    }
    int slot;
    std::string inside;
    // If the archive lacks the file, its reference is released and the code falls through to the
    // plain file under the caller's original path.
    if (resolveLocked(l, path, &slot, &inside) == 0) {
        if (DXAStreamOpen(f->stream, l.archives[slot]->archive, inside, async) == 0) {
            f->inArchive = true;
            f->slot = slot;
        } else {
            releaseArchive(l, slot);
        }
    }
    if (!f->inArchive) {
        f->plain = dxahost::openFile(path);
        // The DirFile is dropped, so nothing from the failed open stays in the table.
        if (f->plain < 0) return 0;
        f->plainSize = uint64_t(std::max<int64_t>(dxahost::fileSize(f->plain), 0));
    }
    l.files[index] = std::move(f);
    // Every slot below index+1 is now taken, which keeps firstFree's rule.
    l.firstFree = index + 1;
    ++l.fileCount;
    return uint32_t(index) | kDXADirHandleBits;
}

int DXADirCloseFile(uint32_t handle) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    DirFile* f = fileFor(handle);
    if (!f) return -1;
    if (f->inArchive) {
        // Both steps run under the lock, so closeUnused cannot close the archive between dropping
        // the reference and closing the stream.
        releaseArchive(l, f->slot);
        DXAStreamClose(f->stream);
    } else {
        dxahost::closeFile(f->plain);
    }
    const int index = int(handle & ~kDXADirHandleBits);
    l.files[index].reset();
    // A freed slot below firstFree becomes the starting point for the next open.
    l.firstFree = std::min(l.firstFree, index);
    --l.fileCount;
    return 0;
}

int64_t DXADirTell(uint32_t handle) {
    DirFile* f = fileFor(handle);
    if (!f) return -1;
    return int64_t(f->inArchive ? DXAStreamTell(f->stream) : f->position);
}

int DXADirSeek(uint32_t handle, int64_t offset, int origin) {
    DirFile* f = fileFor(handle);
    if (!f) return -1;
    if (f->inArchive) return DXAStreamSeek(f->stream, offset, origin);
    // Origin 0 is the start, 1 the current position, and anything else the end. A target past the
    // end is allowed; a negative or overflowing one is refused.
    const int64_t base = origin == 0 ? 0 : origin == 1 ? int64_t(f->position) : int64_t(f->plainSize);
    int64_t target;
    if (__builtin_add_overflow(base, offset, &target) || target < 0) return -1;
    f->position = uint64_t(target);
    f->eof = false;
    return 0;
}

int64_t DXADirRead(void* buffer, size_t elementSize, size_t elementCount, uint32_t handle) {
    DirFile* f = fileFor(handle);
    if (!f) return -1;
    size_t bytes;
    // An empty or overflowing request reads nothing and returns 0.
    if (elementSize == 0 || elementCount == 0 || __builtin_mul_overflow(elementSize, elementCount, &bytes)) return 0;
    size_t got;
    if (f->inArchive) {
        got = DXAStreamRead(f->stream, buffer, bytes);
    } else {
        const int64_t n = dxahost::readAt(f->plain, buffer, bytes, f->position);
        got = n > 0 ? size_t(n) : 0;
        f->position += got;
        // A short read sets the end flag, and the next seek clears it.
        f->eof = got < bytes;
    }
    // Partial elements are not counted: 10 bytes of 4-byte elements return 2, though for a plain
    // file the position still moves by 10.
    return int64_t(got / elementSize);
}

int DXADirEof(uint32_t handle) {
    DirFile* f = fileFor(handle);
    if (!f) return -1;
    if (f->inArchive) return DXAStreamEof(f->stream);
    return f->eof ? 1 : 0;
}

int DXADirIdleCheck(uint32_t handle) {
    DirFile* f = fileFor(handle);
    if (!f) return -1;
    return f->inArchive ? DXAStreamIdleCheck(f->stream) : 1;
}

int DXADirIsInArchive(uint32_t handle) {
    DirFile* f = fileFor(handle);
    if (!f) return -1;
    return f->inArchive ? 1 : 0;
}

int DXADirChangeDir(const std::string& path) {
    dxahost::changeFolder(path);
    return 0;
}

int DXADirGetDir(std::string& out) {
    out = dxahost::currentFolder();
    return 0;
}

int DXADirGetDirS(char* buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    const std::string cwd = dxahost::currentFolder();
    const size_t n = std::min(cwd.size(), size - 1);
    std::memcpy(buffer, cwd.data(), n);
    buffer[n] = 0;
    return 0;
}

int64_t DXADirFindFirst(const std::string& path, dxahost::FindData& out) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    initLocked(l);
    auto record = std::make_unique<FindRecord>();
    int slot;
    std::string inside;
    if (resolveLocked(l, path, &slot, &inside) == 0) {
        DXAFindState* state = DXAFindFirst(l.archives[slot]->archive, inside, out);
        // There is no fallback to the folder: a path that leads into an archive is searched only
        // there.
        if (!state) {
            releaseArchive(l, slot);
            return -1;
        }
        record->inArchive = true;
        record->slot = slot;
        record->state.reset(state);
    } else {
        const size_t sep = path.find_last_of("/\\");
        const std::string folder = sep == std::string::npos ? "." : path.substr(0, sep + 1);
        const std::string pattern = sep == std::string::npos ? path : path.substr(sep + 1);
        std::vector<dxahost::FindData> all;
        if (!dxahost::listFolder(folder, all)) return -1;
        for (auto& entry : all)
            if (DXAWildcardMatch(65001, entry.name, pattern) == 0) record->plain.push_back(std::move(entry));
        if (record->plain.empty()) return -1;
        // The first match is returned now, so FindNext starts at index 1.
        out = record->plain[0];
        record->next = 1;
    }
    // Search handles come from a counter starting at 1 and are never reused.
    const int64_t handle = l.nextFind++;
    l.finds[handle] = std::move(record);
    return handle;
}

int DXADirFindNext(int64_t handle, dxahost::FindData& out) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    auto it = l.finds.find(handle);
    if (it == l.finds.end()) return -1;
    FindRecord& r = *it->second;
    if (r.inArchive) {
        if (DXAFindNext(*r.state, &out) != 0) return -1;
        // The archive search's position is advanced here, after each successful DXAFindNext.
        ++r.state->index;
        return 0;
    }
    if (r.next >= r.plain.size()) return -1;
    out = r.plain[r.next++];
    return 0;
}

int DXADirFindClose(int64_t handle) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    auto it = l.finds.find(handle);
    // An unknown handle counts as already closed.
    if (it == l.finds.end()) return 0;
    if (it->second->inArchive) releaseArchive(l, it->second->slot);
    l.finds.erase(it);
    return 0;
}

int DXADirArchiveCount() {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    return l.archiveCount;
}

int DXADirOpenFileCount() {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    return l.fileCount;
}

int DXADirArchiveOpenCount() {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.lock);
    return l.headerDecodes;
}
