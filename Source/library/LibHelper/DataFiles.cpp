/*
 * Reads the game's data files through the archive layer and provides that layer's host services on
 * POSIX. setupArchive runs first: it finds the archive by name in any letter case, tries one open
 * so that a damaged archive is logged once, and records the problem for archiveBroken and
 * archiveProblem. read and exists go through DXADir handles and use unusable to explain an open
 * that fails. The dxahost functions map the archive layer's file, folder, text and time needs onto
 * open and pread, opendir and readdir, iconv and localtime_r.
 */
#include "library/LibHelper/DataFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <new>

#include "Common/Log.h"
#include "Formats/Archive/DXAArchive.h"
#include "Formats/Archive/DXADir.h"
#include "Formats/Archive/DXAHost.h"

namespace LibHelper::datafiles {

namespace {

// Atomic so that any thread can read it; g_archiveProblem beside it is written only during set-up.
std::atomic<bool> g_archiveBroken{false};
std::string g_archiveProblem;  // set once at set-up, read afterwards

// What keeps the file at `path` from being read as data; empty when nothing
// does or when it is not there at all. Checked on the open handle: the open
// does not block, so a FIFO cannot stall it.
std::string unusable(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A missing file gives an empty reason, so callers log nothing for it.
    if (fd < 0) return errno == ENOENT ? std::string() : std::string(std::strerror(errno));
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        why = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    else if (uint64_t(st.st_size) > kMaxFileBytes)
        why = "it is too large (" + std::to_string(st.st_size) + " bytes)";
    ::close(fd);
    return why;
}

}  // namespace

bool setupArchive(const std::string& baseName, const std::string& extension) {
    // Each call starts from a clean state, so a later call drops a problem recorded by an earlier
    // one.
    DXASetArchiveExtension(extension);
    g_archiveBroken = false;
    g_archiveProblem.clear();
    const std::string name = dxahost::findNameNoCase(".", baseName + "." + extension);
    // False: no file of that name, in any letter case, is in the current folder.
    if (name.empty()) return false;
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) {
        kwlog::writef(kwlog::Level::Warning, kwlog::Area::Platform,
                      "%s is not a regular file: the data is read from ./resource instead", name.c_str());
        return false;
    }
    // Tried once here, so a damaged archive is reported once rather than by every file.
    std::string why = unusable(name);
    if (why.empty()) {
        DXAArchive archive;
        DXAInit(archive);
        // The archive is opened and closed straight away; only the outcome of the open is kept.
        if (DXAOpenArchiveFile(archive, name, nullptr) != 0) why = DXALastOpenError();
        DXACloseArchive(archive);
    }
    if (!why.empty()) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "%s cannot be read: %s. The game's data cannot load from it.",
                      name.c_str(), why.c_str());
        g_archiveProblem = name + " cannot be read: " + why;
        g_archiveBroken = true;
    }
    // True means an archive was found, even a broken one; archiveBroken tells the two apart.
    return true;
}

bool archiveBroken() { return g_archiveBroken; }

const std::string& archiveProblem() { return g_archiveProblem; }

bool read(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    if (path.empty()) return false;
    const uint32_t handle = DXADirOpenFile(path);
    if (!handle) {
        // A file that is simply absent is not logged; only a reason from unusable is.
        if (const std::string why = unusable(path); !why.empty())
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "data file %s cannot be read: %s", path.c_str(), why.c_str());
        return false;
    }
    // The size is the position after a seek with origin 2; the seek with origin 0 then returns to
    // offset 0.
    DXADirSeek(handle, 0, 2);
    const int64_t size = DXADirTell(handle);
    DXADirSeek(handle, 0, 0);
    int64_t got = 0;
    // A size of 0 reads nothing and succeeds with an empty out. A negative or too large size skips
    // the read and fails at the check below.
    if (size > 0 && uint64_t(size) <= kMaxFileBytes) {
        try {
            out.resize(size_t(size));
            got = DXADirRead(out.data(), 1, out.size(), handle);
        } catch (const std::bad_alloc&) {
            out.clear();
        }
    }
    DXADirCloseFile(handle);
    // Any shortfall discards the partial bytes, so out holds either the whole file or nothing.
    if (size < 0 || got != size) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "Data file read cut short: %s (%lld of %lld bytes)",
                      path.c_str(), (long long)got, (long long)size);
        out.clear();
        return false;
    }
    return true;
}

bool exists(const std::string& path) {
    if (path.empty()) return false;
    const uint32_t handle = DXADirOpenFile(path);
    if (!handle) return false;
    DXADirCloseFile(handle);
    return true;
}

}  // namespace LibHelper::datafiles

// ---- the host services of the archive layer, on POSIX ----

namespace dxahost {

namespace {

bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only ASCII letters are folded; every other byte, including each byte of a multibyte
        // character, must match exactly.
        if (x >= 'a' && x <= 'z') x = char(x - 32);
        if (y >= 'a' && y <= 'z') y = char(y - 32);
        if (x != y) return false;
    }
    return true;
}

DateTime toDateTime(time_t seconds, long nanoseconds) {
    struct tm t {};
    localtime_r(&seconds, &t);
    // Milliseconds come from the nanoseconds: 123456789 ns gives 123.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, int(nanoseconds / 1000000)};
}

// Folder listings for the letter-case lookups, kept while the folder is unchanged.
struct Listing {
    struct timespec changed {};
    std::vector<std::string> names;
};
std::mutex g_listingMutex;
// Keyed by folder path and guarded by g_listingMutex.
std::map<std::string, Listing> g_listings;

// An unlisted code page gives null, and convertText then returns false.
const char* iconvName(int codePage) {
    switch (codePage) {
        case 932: return "CP932";
        case 936: return "GBK";
        case 949: return "CP949";
        case 950: return "BIG5";
        case 1200: return "UTF-16LE";
        case 1201: return "UTF-16BE";
        case 1252: return "CP1252";
        case 32764: return "ISO-8859-1";
        case 32766: return "UTF-32LE";
        case 32767: return "UTF-32BE";
        case 65001: return "UTF-8";
        default: return nullptr;
    }
}

}  // namespace

File openFile(const std::string& path) {
    // Non-blocking, so a FIFO in the data's place cannot stall the open; the
    // handle itself must then be a regular file of a size the game can hold.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        uint64_t(st.st_size) > LibHelper::datafiles::kMaxFileBytes) {
        ::close(fd);
        // Folders, devices, FIFOs and oversized files are refused, so every descriptor returned is
        // a regular file within kMaxFileBytes.
        return -1;
    }
    return fd;
}

void closeFile(File file) {
    // The -1 of a failed openFile is ignored.
    if (file >= 0) ::close(int(file));
}

int64_t fileSize(File file) {
    struct stat st {};
    if (file < 0 || ::fstat(int(file), &st) != 0) return -1;
    return int64_t(st.st_size);
}

int64_t readAt(File file, void* buffer, size_t size, uint64_t position) {
    // A position over LLONG_MAX is refused before it is converted to off_t.
    if (file < 0 || position > uint64_t(LLONG_MAX)) return -1;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(int(file), static_cast<char*>(buffer) + done, size - done, off_t(position + done));
        // An interrupted read is retried. A later error returns the bytes read so far, and -1 only
        // when none were read.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return done ? int64_t(done) : -1;
        // End of file: the count returned is then smaller than `size`.
        if (n == 0) break;
        done += size_t(n);
    }
    return int64_t(done);
}

bool listFolder(const std::string& path, std::vector<FindData>& out) {
    out.clear();
    DIR* d = ::opendir(path.c_str());
    if (!d) return false;
    while (dirent* e = ::readdir(d)) {
        FindData f;
        f.name = e->d_name;
        struct stat st {};
        // An entry whose stat fails is still listed, with none of the stat fields filled in.
        if (::stat((path + "/" + f.name).c_str(), &st) == 0) {
            f.directory = S_ISDIR(st.st_mode);
            f.size = f.directory ? 0 : uint64_t(st.st_size);
            f.creation = toDateTime(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
            f.lastWrite = toDateTime(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
        }
        out.push_back(std::move(f));
    }
    ::closedir(d);
    return true;
}

std::string findNameNoCase(const std::string& folder, const std::string& name) {
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    struct stat st {};
    // An exact match returns at once, without touching the cache.
    if (::stat((base + name).c_str(), &st) == 0) return name;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    std::lock_guard<std::mutex> lock(g_listingMutex);
    Listing& listing = g_listings[folder];
    // The listing is rebuilt when the folder's modification time differs or the listing is empty,
    // so a name added or renamed since the last lookup is found.
    if (listing.changed.tv_sec != st.st_mtim.tv_sec || listing.changed.tv_nsec != st.st_mtim.tv_nsec ||
        listing.names.empty()) {
        listing.names.clear();
        if (DIR* d = ::opendir(folder.c_str())) {
            while (dirent* e = ::readdir(d)) listing.names.push_back(e->d_name);
            ::closedir(d);
        }
        listing.changed = st.st_mtim;
    }
    // The first case-insensitive match in readdir order wins; for example, "Data.DXA" is returned
    // for "data.dxa".
    for (const std::string& n : listing.names)
        if (equalNoCase(n, name)) return n;
    return {};
}

std::string currentFolder() {
    char buffer[PATH_MAX];
    // Returns "." when getcwd fails, for example when the path is longer than PATH_MAX.
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

bool changeFolder(const std::string& path) { return ::chdir(path.c_str()) == 0; }

bool convertText(const std::string& text, int fromCodePage, int toCodePage, std::string& out) {
    if (fromCodePage == toCodePage) {
        out = text;
        return true;
    }
    const char* from = iconvName(fromCodePage);
    const char* to = iconvName(toCodePage);
    if (!from || !to) return false;
    iconv_t cd = ::iconv_open(to, from);
    if (cd == iconv_t(-1)) return false;
    // Room for four output bytes for each input byte plus 8, so 10 input bytes get 48. A result
    // that does not fit makes iconv fail, and the call then returns false.
    std::string result(text.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* o = result.data();
    size_t outLeft = result.size();
    const size_t r = ::iconv(cd, &in, &inLeft, &o, &outLeft);
    ::iconv_close(cd);
    // An invalid or incomplete input sequence also lands here, and out is left unchanged.
    if (r == size_t(-1)) return false;
    result.resize(result.size() - outLeft);
    out = std::move(result);
    return true;
}

DateTime fileTimeToLocal(uint64_t fileTime) {
    constexpr uint64_t kTicks = 10000000;             // 100 ns ticks a second
    constexpr uint64_t kEpochDelta = 11644473600ull;  // seconds from 1601 to 1970
    const uint64_t seconds = fileTime / kTicks;
    // A time before the Unix epoch gives a default DateTime.
    if (seconds < kEpochDelta) return {};
    // For example, 116444736015000000 ticks give 11644473601 seconds, which is 1 after the delta,
    // and a remainder of 5000000 ticks, which is 500000000 ns and so 500 ms.
    return toDateTime(time_t(seconds - kEpochDelta), long(fileTime % kTicks) * 100);
}

}  // namespace dxahost
