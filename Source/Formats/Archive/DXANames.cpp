/*
 * Resolves paths against the archive's directory tree. The tree is kept as a current-directory
 * offset in the archive, where 0 is the root. Each path component becomes an upper-cased,
 * zero-padded search name with a byte checksum, which is compared with entries in a linear scan of
 * one directory. Path walks move the current directory component by component; DXAFindFileEntry
 * and DXAFindFirst put it back afterwards. Wildcard listings keep a directory offset and an index
 * in DXAFindState, returning the entries first and then "." and, below the root, "..".
 */
#include "Formats/Archive/DXANames.h"

#include <cstring>

#include "Common/Log.h"
#include "Formats/Archive/DXACodePage.h"

namespace {

DXAChar charAt(int cp, const std::string& s, size_t i) {
    return DXAReadChar(cp, reinterpret_cast<const uint8_t*>(s.data()) + i, s.size() - i);
}

bool isRoot(const DXAArchive& a) {
    DXADirectory d;
    // An unreadable current directory also counts as the root, so ".." cannot move up from it.
    return a.currentDirectory == 0 || !DXAGetDirectory(a, a.currentDirectory, d) || d.parent == kDXANone;
}

std::string upper(int cp, std::string s) {
    for (size_t i = 0; i < s.size();) {
        const DXAChar c = charAt(cp, s, i);
        DXAUpperChar(cp, reinterpret_cast<uint8_t*>(s.data()) + i, c.bytes);
        i += c.bytes;
    }
    return s;
}

bool sameName(const DXAName& n, const DXASearchName& s) {
    // Length and checksum are compared first; names equal on both must then match in all units*4
    // padded bytes.
    return n.units == s.units && n.checksum == s.checksum && std::memcmp(n.search, s.name, size_t(s.units) * 4) == 0;
}

// The entry of `dir` at index i matching `name` with the wanted directory flag.
bool findIn(const DXAArchive& a, const DXADirectory& dir, const DXASearchName& name, bool wantDirectory,
            DXAFileEntry& found, uint64_t& foundOffset) {
    for (uint64_t i = 0; i < dir.entryCount; ++i) {
        const uint64_t offset = dir.firstEntry + i * sizeof(DXAFileEntry);
        DXAFileEntry e;
        DXAName n;
        // An unreadable entry or name ends the scan as not found.
        if (!DXAGetEntry(a, offset, e)) return false;
        // This flag tells apart a file and a directory that have the same name.
        if (((e.attributes & kDXAAttributeDirectory) != 0) != wantDirectory) continue;
        if (!DXAGetName(a, e.nameOffset, n)) return false;
        if (sameName(n, name)) {
            found = e;
            foundOffset = offset;
            return true;
        }
    }
    return false;
}

// Bytes before the last separator character (-1 when there is none).
long lastSeparator(int cp, const std::string& s, bool colonToo) {
    long last = -1;
    for (size_t i = 0; i < s.size();) {
        const DXAChar c = charAt(cp, s, i);
        // The result is the byte offset where the last separator starts, so a multi-byte character
        // is never split.
        if (DXAIsSeparator(c.value) || (colonToo && c.value == ':')) last = long(i);
        i += c.bytes;
    }
    return last;
}

size_t charBytesAt(int cp, const std::string& s, size_t i) { return charAt(cp, s, i).bytes; }

void fillFind(const DXAArchive& a, const DXAFileEntry& e, const DXAName& n, dxahost::FindData& out) {
    const std::string stored(reinterpret_cast<const char*>(n.stored), n.storedBytes);
    // Names are reported in code page 65001 (UTF-8). If conversion fails, the stored bytes are
    // passed on unchanged.
    if (!dxahost::convertText(stored, a.codePage, 65001, out.name)) out.name = stored;
    out.directory = (e.attributes & kDXAAttributeDirectory) != 0;
    out.size = out.directory ? 0 : e.size;
    out.creation = dxahost::fileTimeToLocal(e.creationTime);
    out.lastWrite = dxahost::fileTimeToLocal(e.lastWriteTime);
}

}  // namespace

bool DXAMakeSearchName(const DXAArchive& a, const char* path, size_t size, DXASearchName& out, size_t* used) {
    out = DXASearchName{};
    const uint8_t* p = reinterpret_cast<const uint8_t*>(path);
    size_t n = 0;
    uint16_t sum = 0;
    while (n < size) {
        const DXAChar c = DXAReadChar(a.codePage, p + n, size - n);
        if (DXAIsSeparator(c.value) || c.value == 0) break;
        // The + 1 keeps room for at least one zero byte after the name in the 1024-byte buffer.
        if (n + c.bytes + 1 > sizeof out.name) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: name too long");
            return false;
        }
        std::memcpy(out.name + n, p + n, c.bytes);
        DXAUpperChar(a.codePage, out.name + n, c.bytes);
        for (size_t i = 0; i < c.bytes; ++i) sum = uint16_t(sum + out.name[n + i]);
        n += c.bytes;
    }
    // Example: a 5-byte name gives 2 units with 3 zero bytes of padding, and an 8-byte name gives
    // 3 units, so the padded name always ends in a zero. The checksum is the byte sum, wrapping at
    // 16 bits.
    out.units = uint16_t((n + 4) / 4);
    out.checksum = sum;
    if (used) *used = n;
    return true;
}

int DXAFindDirectory(DXAArchive& a, const DXASearchName& name) {
    DXADirectory dir;
    // Searches only the current directory. It moves into the match only when the match's directory
    // record reads back; on failure the current directory is unchanged.
    if (!DXAGetDirectory(a, a.currentDirectory, dir)) return -1;
    DXAFileEntry e;
    uint64_t offset;
    DXADirectory target;
    if (!findIn(a, dir, name, true, e, offset) || !DXAGetDirectory(a, e.dataOffset, target)) return -1;
    a.currentDirectory = e.dataOffset;
    return 0;
}

int DXAChangeDirectory(DXAArchive& a, const std::string& path, bool restore, DXASearchName* failedName) {
    const int cp = a.codePage;
    const std::string root1 = "\\", root2 = "/";
    // Only whole paths are checked for ".", ".." and the root. Inside a longer path, those names
    // are looked up like any other name.
    if (path == ".") return 0;
    if (path == root1 || path == root2) {
        a.currentDirectory = 0;
        return 0;
    }
    if (path == "..") {
        DXADirectory d;
        if (isRoot(a) || !DXAGetDirectory(a, a.currentDirectory, d)) return -1;
        a.currentDirectory = d.parent;
        return 0;
    }
    if (lastSeparator(cp, path, false) < 0) {
        DXASearchName name;
        if (!DXAMakeSearchName(a, path.data(), path.size(), name, nullptr)) return -1;
        // failedName is filled before the search, so it also holds the name when the search
        // succeeds.
        if (failedName) *failedName = name;
        return DXAFindDirectory(a, name);
    }
    const uint64_t before = a.currentDirectory;
    size_t i = 0;
    while (i < path.size()) {
        // Example: "a//b" enters a, then the second separator resets to the root, and b is looked
        // up from there.
        if (DXAIsSeparator(charAt(cp, path, i).value)) {  // an empty component: the root
            a.currentDirectory = 0;
            i += charBytesAt(cp, path, i);
            continue;
        }
        DXASearchName name;
        size_t used = 0;
        if (!DXAMakeSearchName(a, path.data() + i, path.size() - i, name, &used) || used == 0 ||
            DXAFindDirectory(a, name) != 0) {
            if (failedName) *failedName = name;
            // Without restore, the current directory stays on the last component reached.
            if (restore) a.currentDirectory = before;
            return -1;
        }
        i += used;
        // A trailing separator is skipped and ends the loop, so "a/" enters a and succeeds.
        if (i == path.size()) return 0;
        i += charBytesAt(cp, path, i);  // the separator after the component
    }
    return 0;
}

bool DXAFindFileEntry(DXAArchive& a, const std::string& path, DXAFileEntry* entry, DXADirectory* directory,
                      uint64_t* entryOffset) {
    const uint64_t before = a.currentDirectory;
    const long sep = lastSeparator(a.codePage, path, false);
    std::string last = path;
    bool ok = true;
    if (sep >= 0) {
        const size_t sepBytes = charBytesAt(a.codePage, path, size_t(sep));
        last = path.substr(size_t(sep) + sepBytes);
        // The directory part keeps its separator. A path that ends in a separator names no file
        // and fails.
        ok = !last.empty() && DXAChangeDirectory(a, path.substr(0, size_t(sep) + sepBytes), false, nullptr) == 0;
    }
    DXASearchName name;
    DXADirectory dir;
    DXAFileEntry e;
    uint64_t offset = 0;
    ok = ok && DXAMakeSearchName(a, last.data(), last.size(), name, nullptr) &&
         DXAGetDirectory(a, a.currentDirectory, dir) && findIn(a, dir, name, false, e, offset);
    // The current directory is restored on success and on failure alike.
    a.currentDirectory = before;
    if (!ok) return false;
    if (entry) *entry = e;
    if (directory) *directory = dir;
    if (entryOffset) *entryOffset = offset;
    return true;
}

int DXAGetFileInfo(DXAArchive& a, int pathCodePage, const std::string& path, uint64_t* position, uint64_t* size) {
    std::string inside = path;
    // The path is converted to the archive's code page only when the two code pages differ.
    if (pathCodePage != a.codePage && !dxahost::convertText(path, pathCodePage, a.codePage, inside)) return -1;
    DXAFileEntry e;
    DXADirectory dir;
    if (!DXAFindFileEntry(a, inside, &e, &dir)) return -1;
    // The position is absolute: the archive's data start plus the entry's offset.
    if (position) *position = a.header.dataStart + e.dataOffset;
    if (size) *size = e.size;
    return 0;
}

void DXASplitSearchPath(const DXAArchive& a, const std::string& path, std::string& pattern, std::string& directory) {
    // Colons count as separators here too. Example: "data\*.png" gives directory "data\" and
    // pattern "*.png".
    const long sep = lastSeparator(a.codePage, path, true);
    if (sep < 0) {
        pattern = path;
        directory.clear();
        return;
    }
    const size_t end = size_t(sep) + charBytesAt(a.codePage, path, size_t(sep));
    directory = path.substr(0, end);
    pattern = path.substr(end);
}

DXAFindState* DXAFindFirst(DXAArchive& a, const std::string& path, dxahost::FindData& out) {
    std::string pattern, directory;
    DXASplitSearchPath(a, path, pattern, directory);
    pattern = upper(a.codePage, pattern);
    directory = upper(a.codePage, directory);
    const uint64_t before = a.currentDirectory;
    if (!directory.empty() && DXAChangeDirectory(a, directory, false, nullptr) != 0) {
        a.currentDirectory = before;
        return nullptr;
    }
    // The state is allocated with new and handed to the caller. It records the listed directory's
    // offset, so later calls do not depend on the current directory, which is restored on the next
    // line.
    auto* state = new DXAFindState{&a, a.currentDirectory, pattern, 0};
    a.currentDirectory = before;
    if (DXAFindNext(*state, &out) != 0) {
        delete state;
        return nullptr;
    }
    // DXAFindNext leaves the index on its match; stepping past it here makes the next call start
    // at the following candidate.
    ++state->index;
    return state;
}

int DXAFindNext(DXAFindState& s, dxahost::FindData* out) {
    const DXAArchive& a = *s.archive;
    DXADirectory dir;
    if (!DXAGetDirectory(a, s.directory, dir)) return -1;
    const bool root = s.directory == 0 || dir.parent == kDXANone;
    // Indices past the entries stand for "." and, below the root, "..". Example: a subdirectory
    // with 3 entries gives total 5, where index 3 is "." and index 4 is "..".
    const uint64_t total = dir.entryCount + (root ? 1 : 2);
    for (uint64_t i = s.index; i < total; ++i) {
        if (i >= dir.entryCount) {
            const std::string dots = i == dir.entryCount ? "." : "..";
            if (DXAWildcardMatch(a.codePage, dots, s.pattern) != 0) continue;
            if (out) *out = dxahost::FindData{dots, true, 0, {}, {}};
            s.index = i;
            return 0;
        }
        DXAFileEntry e;
        DXAName n;
        // An unreadable entry or name ends the listing as if it were exhausted.
        if (!DXAGetEntry(a, dir.firstEntry + i * sizeof(DXAFileEntry), e) || !DXAGetName(a, e.nameOffset, n)) break;
        // Matching uses the entry's search bytes, trimmed by DXATextLength, against the
        // upper-cased pattern; the reported name comes from the stored name instead.
        const std::string search(reinterpret_cast<const char*>(n.search),
                                 DXATextLength(a.codePage, n.search, size_t(n.units) * 4));
        if (DXAWildcardMatch(a.codePage, search, s.pattern) != 0) continue;
        if (out) fillFind(a, e, n, *out);
        s.index = i;
        return 0;
    }
    // Once the listing is exhausted, later calls return -1 at once.
    s.index = total;
    return -1;
}

int DXAWildcardMatch(int cp, const std::string& name, const std::string& pattern) {
    size_t n = 0, p = 0;
    // Two characters match only when their byte lengths and their bytes are equal.
    auto same = [&](size_t pi, size_t ni) {
        const size_t len = charAt(cp, pattern, pi).bytes;
        return len == charAt(cp, name, ni).bytes && name.compare(ni, len, pattern, pi, len) == 0;
    };
    while (n < name.size()) {
        // If the name has characters left but the pattern is used up, there is no match.
        if (p == pattern.size()) return -1;
        const DXAChar pc = charAt(cp, pattern, p);
        if (pc.value == '?') {
            p += pc.bytes;
            n += charAt(cp, name, n).bytes;
            continue;
        }
        // With no backtracking, name "ABAC" against pattern "*AC" stops the star at the first A.
        // Then B fails against C, and the result is -1.
        if (pc.value == '*') {
            while (p < pattern.size() && charAt(cp, pattern, p).value == '*') p += charAt(cp, pattern, p).bytes;
            if (p == pattern.size()) return 0;
            // Advance the name to the first occurrence of the next pattern character.
            while (n < name.size() && !same(p, n)) n += charAt(cp, name, n).bytes;
            if (n == name.size()) return -1;
        } else if (!same(p, n)) {
            return -1;
        }
        p += charAt(cp, pattern, p).bytes;
        n += charAt(cp, name, n).bytes;
    }
    while (p < pattern.size() && charAt(cp, pattern, p).value == '*') p += charAt(cp, pattern, p).bytes;
    // Only stars may remain in the pattern, and they match an empty rest, so "A*" matches "A".
    return p == pattern.size() ? 0 : -1;
}
