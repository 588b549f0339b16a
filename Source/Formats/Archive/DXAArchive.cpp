/*
 * Opens an archive either from a file, keeping only its header and decoded header block, or from a
 * whole image in memory, and reads entries, directories and names out of that block with bounds
 * checks. The header block is unscrambled with the archive key and, unless stored raw, passed
 * through DXAHuffmanDecode then DXALzDecode, each called once for the size and once into a buffer.
 * In-memory images have their file data unscrambled in place by a directory walk using per-file
 * keys built from each path. Failed opens reset the archive and leave a per-thread reason.
 */
#include "Formats/Archive/DXAArchive.h"

#include <bit>
#include <cstring>
#include <new>

#include "Common/Log.h"
#include "Formats/Archive/DXACodePage.h"
#include "Formats/Archive/DXAHuffman.h"
#include "Formats/Archive/DXAKey.h"
#include "Formats/Archive/DXALz.h"

// Header and table records are copied byte for byte into structs, which matches their stored
// layout only on a little-endian host.
static_assert(std::endian::native == std::endian::little, "the archive records are read in place");

namespace {

// [offset, offset + length) lies inside [0, size).
bool fits(uint64_t offset, uint64_t length, uint64_t size) { return offset <= size && length <= size - offset; }

// Null selects the default key string; a longer one is cut to kDXAKeyStringMax first, and that cut
// string also begins every per-file key text.
void setKey(DXAArchive& a, const char* keyString) {
    a.keyString = keyString ? keyString : kDXADefaultKeyString;
    if (a.keyString.size() > kDXAKeyStringMax) a.keyString.resize(kDXAKeyStringMax);
    DXAMakeKey(a.keyString.c_str(), a.keyString.size(), a.key);
}

// Why the last archive open on this thread failed.
thread_local std::string t_openError;

// Checks run from cheapest: enough bytes for signature and version, signature, version, then the
// full header. So a 3-byte file is too short, while 4 bytes with a good signature and version
// report the header cut short.
bool readHeader(DXAArchive& a, const uint8_t* bytes, size_t size) {
    if (size < 4) {
        t_openError = size == 0 ? "the file is empty" : "the file is too short to be an archive";
        return false;
    }
    uint16_t magic, version;
    std::memcpy(&magic, bytes, 2);
    std::memcpy(&version, bytes + 2, 2);
    if (magic != kDXAMagic) {
        t_openError = "the file is not an archive (wrong signature)";
        return false;
    }
    if (version != kDXAVersion) {
        t_openError = "unsupported archive version " + std::to_string(version);
        return false;
    }
    if (size < sizeof(DXAHeader)) {
        t_openError = "the archive header is cut short";  // said by whoever opens it, once
        return false;
    }
    std::memcpy(&a.header, bytes, sizeof(DXAHeader));
    a.codePage = DXAAcceptCodePage(a.header.codePage);
    a.noKey = (a.header.flags & kDXAFlagNoKey) != 0;
    return true;
}

// Turns the stored header block (already in `stored`) into the decoded one.
bool decodeHeaderBlock(DXAArchive& a, std::vector<uint8_t>& stored) {
    // The key covers everything read, from position 0, before any decoding; archives flagged with
    // no key skip it.
    if (!a.noKey) DXAApplyKey(stored.data(), stored.size(), 0, a.key);
    const uint64_t blockSize = a.header.headerBlockSize;
    if (a.header.flags & kDXAFlagRawHeader) {
        stored.resize(size_t(blockSize));
        a.headerBlock = std::move(stored);
    } else {
        const int64_t huffman = DXAHuffmanDecode(stored.data(), stored.size());
        // A claimed size above eight output bytes per stored byte is refused before the vector is
        // allocated, bounding what a damaged header can request.
        if (huffman < 0 || uint64_t(huffman) > uint64_t(stored.size()) * 8) return false;
        std::vector<uint8_t> lz(static_cast<size_t>(huffman));
        if (DXAHuffmanDecode(stored.data(), stored.size(), lz.data(), lz.size()) != huffman) return false;
        const int32_t decoded = DXALzDecode(lz.data(), lz.size());
        if (decoded < 0 || uint64_t(decoded) != blockSize) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: header block size mismatch: %s",
                          a.path.c_str());
            return false;
        }
        a.headerBlock.resize(size_t(blockSize));
        if (DXALzDecode(lz.data(), lz.size(), a.headerBlock.data(), a.headerBlock.size()) != decoded) return false;
    }
    const uint64_t size = a.headerBlock.size();
    // The file table may start at the very end, holding no entries, but the directory table must
    // hold at least the root record.
    if (a.header.fileTableOffset > size || !fits(a.header.directoryTableOffset, sizeof(DXADirectory), size)) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive,
                      "Archive error: table offsets outside the header block: %s", a.path.c_str());
        return false;
    }
    a.currentDirectory = 0;
    return true;
}

// Header and header block from a whole image in memory.
bool openImage(DXAArchive& a, const uint8_t* image, size_t size) {
    if (!readHeader(a, image, size)) return false;
    const DXAHeader& h = a.header;
    std::vector<uint8_t> stored;
    if (h.flags & kDXAFlagRawHeader) {
        // A raw block must fit wholly; a coded block has no stored length here, so it runs from
        // its offset to the end of the image.
        if (!fits(h.headerBlockOffset, h.headerBlockSize, size)) return false;
        stored.assign(image + h.headerBlockOffset, image + h.headerBlockOffset + h.headerBlockSize);
    } else {
        if (h.headerBlockOffset >= size) return false;
        stored.assign(image + h.headerBlockOffset, image + size);
    }
    return decodeHeaderBlock(a, stored);
}

bool readExactly(dxahost::File f, void* buffer, size_t size, uint64_t position) {
    return dxahost::readAt(f, buffer, size, position) == int64_t(size);
}

// Every failing open calls this before open is set, leaving the archive as after DXAInit.
void fail(DXAArchive& a) {
    if (a.file >= 0) dxahost::closeFile(a.file);
    a = DXAArchive{};
}

// Walks a directory and its subdirectories, applying each file's key to its bytes in the image;
// the visited list stops a directory reached twice, such as a loop back to a parent.
void unscrambleAll(DXAArchive& a, uint64_t directoryOffset, std::vector<uint64_t>& visited) {
    for (uint64_t v : visited)
        if (v == directoryOffset) return;
    visited.push_back(directoryOffset);
    DXADirectory dir;
    if (!DXAGetDirectory(a, directoryOffset, dir)) return;
    for (uint64_t i = 0; i < dir.entryCount; ++i) {
        DXAFileEntry e;
        if (!DXAGetEntry(a, dir.firstEntry + i * sizeof(DXAFileEntry), e)) return;
        if (e.attributes & kDXAAttributeDirectory) {
            // For a directory entry, dataOffset is its directory record's offset.
            unscrambleAll(a, e.dataOffset, visited);
            continue;
        }
        if (e.size == 0) continue;
        const uint64_t stored = DXAStoredLength(a, e);
        const uint64_t start = a.header.dataStart + e.dataOffset;
        // start < dataStart catches a sum that wrapped; a file that fails is logged and skipped
        // while the walk goes on.
        if (stored == kDXANone || start < a.header.dataStart || !fits(start, stored, a.imageSize)) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: file data outside the archive: %s",
                          a.path.c_str());
            continue;
        }
        uint8_t key[7];
        DXAMakeFileKey(a, dir, e, key);
        DXAApplyKey(a.image + start, size_t(stored), e.size, key);
    }
}

}  // namespace

void DXAInit(DXAArchive& archive) { archive = DXAArchive{}; }

void DXATerminate(DXAArchive& archive) { DXACloseArchive(archive); }

// Empty after a successful open on this thread, and after an attempt on an archive already open.
const std::string& DXALastOpenError() { return t_openError; }

// Keeps the file handle open and reads only the header and header block; no file data is loaded or
// unscrambled, so DXAGetFileImage gives null.
int DXAOpenArchiveFile(DXAArchive& a, const std::string& path, const char* keyString) {
    t_openError.clear();
    if (a.open) return -1;
    a.header = DXAHeader{};
    const dxahost::File f = dxahost::openFile(path);
    if (f < 0) {
        t_openError = "the file cannot be opened as a regular file of a readable size";
        return -1;
    }
    a.file = f;
    a.path = path;
    setKey(a, keyString);
    try {
        a.fileSize = uint64_t(std::max<int64_t>(dxahost::fileSize(f), 0));
        uint8_t head[sizeof(DXAHeader)];
        const int64_t got = dxahost::readAt(f, head, sizeof head, 0);
        // Each message is set before its step, so a return below reports that step; readHeader
        // replaces it with its own more exact reason.
        t_openError = "the archive header cannot be read";
        if (got < 0 || !readHeader(a, head, size_t(got))) return fail(a), -1;
        const DXAHeader& h = a.header;
        std::vector<uint8_t> stored;
        t_openError = "the file table is damaged or cut short";
        if (h.flags & kDXAFlagRawHeader) {
            if (!fits(h.headerBlockOffset, h.headerBlockSize, a.fileSize)) return fail(a), -1;
            stored.resize(h.headerBlockSize);
        } else {
            if (h.headerBlockOffset >= a.fileSize) return fail(a), -1;
            stored.resize(size_t(a.fileSize - h.headerBlockOffset));
        }
        if (!readExactly(f, stored.data(), stored.size(), h.headerBlockOffset) || !decodeHeaderBlock(a, stored)) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: cannot read the header block: %s",
                          path.c_str());
            return fail(a), -1;
        }
    } catch (const std::bad_alloc&) {
        t_openError = "out of memory reading the file table";
        return fail(a), -1;
    }
    t_openError.clear();
    a.open = true;
    return 0;
}

// Reads the whole file into an owned buffer, closes the file at once and opens from that image.
// The last argument is ignored, and DXALastOpenError is set only through readHeader.
int DXAOpenArchiveFileToMemory(DXAArchive& a, const std::string& path, const char* keyString, bool) {
    if (a.open) return -1;
    const dxahost::File f = dxahost::openFile(path);
    if (f < 0) return -1;
    try {
        const int64_t size = dxahost::fileSize(f);
        // A negative size gives an empty buffer, which readHeader rejects as an empty file.
        a.ownedImage.resize(size_t(std::max<int64_t>(size, 0)));
        const bool ok = readExactly(f, a.ownedImage.data(), a.ownedImage.size(), 0);
        dxahost::closeFile(f);
        a.path = path;
        setKey(a, keyString);
        if (!ok || !openImage(a, a.ownedImage.data(), a.ownedImage.size())) return fail(a), -1;
    } catch (const std::bad_alloc&) {
        return fail(a), -1;
    }
    // The whole-file read completes here, so the data is unscrambled at once.
    a.inMemory = true;
    a.image = a.ownedImage.data();
    a.imageSize = a.ownedImage.size();
    if (!a.noKey) {
        std::vector<uint64_t> visited;
        unscrambleAll(a, 0, visited);
        a.unscrambledInPlace = true;
    }
    a.open = true;
    return 0;
}

// With copy, the archive owns a copy and never touches the caller's buffer; without it, it works
// in the caller's buffer and, unless keepScrambled, unscrambles it in place until close.
// keepScrambled is ignored with copy.
int DXAOpenArchiveMemory(DXAArchive& a, void* image, size_t size, bool copy, bool keepScrambled,
                         const char* keyString, const char* path) {
    if (a.open || !image) return -1;
    try {
        if (copy) a.ownedImage.assign(static_cast<uint8_t*>(image), static_cast<uint8_t*>(image) + size);
        a.image = copy ? a.ownedImage.data() : static_cast<uint8_t*>(image);
        a.imageSize = size;
        a.userImage = !copy;
        a.path = path ? path : "";
        setKey(a, keyString);
        if (!openImage(a, a.image, a.imageSize)) return fail(a), -1;
    } catch (const std::bad_alloc&) {
        return fail(a), -1;
    }
    // Code page 932 overrides what readHeader accepted from the header, only for images opened by
    // this function.
    a.codePage = 932;
    a.inMemory = true;
    a.keepScrambled = !copy && keepScrambled;
    if (!a.noKey && !a.keepScrambled) {
        std::vector<uint64_t> visited;
        unscrambleAll(a, 0, visited);
        a.unscrambledInPlace = true;
    }
    a.open = true;
    return 0;
}

// Closing an archive that is not open does nothing and returns 0.
int DXACloseArchive(DXAArchive& a) {
    if (!a.open) return 0;
    // The caller's image goes back as it came: scramble it again.
    if (a.userImage && a.unscrambledInPlace) {
        std::vector<uint64_t> visited;
        unscrambleAll(a, 0, visited);
    }
    if (a.file >= 0) dxahost::closeFile(a.file);
    a = DXAArchive{};
    return 0;
}

int DXAArchiveIdleCheck(DXAArchive&) { return 1; }

// Null for archives opened by DXAOpenArchiveFile, whose data was never loaded.
const uint8_t* DXAGetFileImage(DXAArchive& a) { return a.inMemory ? a.image : nullptr; }

void DXAUnscrambleAll(DXAArchive& a, uint64_t directoryOffset) {
    std::vector<uint64_t> visited;
    unscrambleAll(a, directoryOffset, visited);
}

// entryOffset counts from the file table. Testing it against the block size first, with
// fileTableOffset already held within the block, keeps the sum from wrapping, since both terms are
// at most the block size.
bool DXAGetEntry(const DXAArchive& a, uint64_t entryOffset, DXAFileEntry& out) {
    const uint64_t table = a.header.fileTableOffset;
    if (entryOffset > a.headerBlock.size() || !fits(table + entryOffset, sizeof out, a.headerBlock.size())) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive,
                      "Archive error: file entry outside the header block: %s", a.path.c_str());
        return false;
    }
    std::memcpy(&out, a.headerBlock.data() + table + entryOffset, sizeof out);
    return true;
}

// Same checks as DXAGetEntry, against the directory table.
bool DXAGetDirectory(const DXAArchive& a, uint64_t directoryOffset, DXADirectory& out) {
    const uint64_t table = a.header.directoryTableOffset;
    if (directoryOffset > a.headerBlock.size() || !fits(table + directoryOffset, sizeof out, a.headerBlock.size())) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive,
                      "Archive error: directory outside the header block: %s", a.path.c_str());
        return false;
    }
    std::memcpy(&out, a.headerBlock.data() + table + directoryOffset, sizeof out);
    return true;
}

// A name is a 2-byte unit count, a 2-byte checksum, units times 4 bytes of search text, then the
// stored text. For 3 units at offset 100 the search text is bytes 104 to 115 and the stored text
// starts at 116, measured by DXATextLength over the rest of the block. Both pointers point into
// headerBlock and last only while the archive stays open.
bool DXAGetName(const DXAArchive& a, uint64_t nameOffset, DXAName& out) {
    const uint64_t size = a.headerBlock.size();
    if (!fits(nameOffset, 4, size)) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: name outside the header block: %s",
                      a.path.c_str());
        return false;
    }
    const uint8_t* p = a.headerBlock.data() + nameOffset;
    std::memcpy(&out.units, p, 2);
    std::memcpy(&out.checksum, p + 2, 2);
    if (!fits(nameOffset + 4, uint64_t(out.units) * 4, size)) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: name outside the header block: %s",
                      a.path.c_str());
        return false;
    }
    out.search = p + 4;
    out.stored = out.search + size_t(out.units) * 4;
    const size_t left = size_t(size - (nameOffset + 4 + uint64_t(out.units) * 4));
    out.storedBytes = DXATextLength(a.codePage, out.stored, left);
    return true;
}

// Without Huffman coding the stored length is the LZ size, or the plain size if that is absent
// too. With it, when huffmanKilobytes is the whole-file mark or k*2048 bytes cover the input, the
// coded size is all; otherwise the input bytes beyond k*2048 are added to it, so input 10000 with
// k 2 gives huffmanSize + 5904. Overflow returns kDXANone, which unscrambleAll treats as out of
// range.
uint64_t DXAStoredLength(const DXAArchive& a, const DXAFileEntry& e) {
    if (e.huffmanSize == kDXANone) return e.lzSize != kDXANone ? e.lzSize : e.size;
    const uint64_t input = e.lzSize != kDXANone ? e.lzSize : e.size;
    const uint64_t k = a.header.huffmanKilobytes;
    if (k == kDXAHuffmanWhole || k * 2048 >= input) return e.huffmanSize;
    uint64_t total;
    if (__builtin_add_overflow(e.huffmanSize, input - k * 2048, &total)) return kDXANone;
    return total;
}

// The key text is the key string, the file's name, then each enclosing directory's name outward to
// the root, stopping once it reaches kDXAKeyTextMax or a name cannot be read, and cut to that
// limit.
size_t DXAMakeFileKeyPath(const DXAArchive& a, const DXADirectory& directory, const DXAFileEntry& entry,
                          std::string& out) {
    out = a.keyString;
    auto append = [&](uint64_t nameOffset) {
        DXAName name;
        if (!DXAGetName(a, nameOffset, name)) return false;
        out.append(reinterpret_cast<const char*>(name.search),
                   DXATextLength(a.codePage, name.search, size_t(name.units) * 4));
        // False also once the text is long enough, which ends the climb.
        return out.size() < kDXAKeyTextMax;
    };
    bool more = append(entry.nameOffset);
    DXADirectory dir = directory;
    // Outward to the root (whose name is not part of the key); bounded against loops.
    for (int depth = 0; more && dir.parent != kDXANone && depth < 1024; ++depth) {
        DXAFileEntry own;
        if (!DXAGetEntry(a, dir.ownEntry, own) || !append(own.nameOffset)) break;
        if (!DXAGetDirectory(a, dir.parent, dir)) break;
    }
    if (out.size() > kDXAKeyTextMax) out.resize(kDXAKeyTextMax);
    return out.size();
}

// Since the key comes from the whole path text, renaming any enclosing directory changes a file's
// key.
void DXAMakeFileKey(const DXAArchive& a, const DXADirectory& directory, const DXAFileEntry& entry, uint8_t key[7]) {
    std::string text;
    DXAMakeFileKeyPath(a, directory, entry, text);
    DXAMakeKey(text.data(), text.size(), key);
}
