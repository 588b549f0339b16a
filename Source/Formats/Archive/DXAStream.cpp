/*
 * Opens a file inside an archive as a readable, seekable stream. Files coded with Huffman, LZ or
 * both are read, unscrambled and decoded whole into memory at open. Plain files are read on demand
 * from the archive file or its memory image and unscrambled on each read. The XOR key phase starts
 * at the file's size, so every byte is keyed by its own offset whatever the read order. Reads,
 * seeks and tells all work on one position bounded by the entry's size.
 */
#include "Formats/Archive/DXAStream.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Common/Log.h"
#include "Formats/Archive/DXAHuffman.h"
#include "Formats/Archive/DXAKey.h"
#include "Formats/Archive/DXALz.h"
#include "Formats/Archive/DXANames.h"

namespace {

// The most bytes one LZ stream byte can stand for (a 3-byte match of 8195).
constexpr uint64_t kLzMaxRatio = 2732;

// A range check that cannot overflow: length is compared with the space left, instead of comparing
// offset + length with size.
bool fits(uint64_t offset, uint64_t length, uint64_t size) { return offset <= size && length <= size - offset; }

uint64_t archiveSize(const DXAArchive& a) { return a.inMemory ? a.imageSize : a.fileSize; }

// Reads stored bytes at an absolute archive position; returns the count read.
size_t readStored(const DXAArchive& a, uint8_t* out, size_t size, uint64_t position) {
    if (a.inMemory) {
        if (position >= a.imageSize) return 0;
        const size_t n = size_t(std::min<uint64_t>(size, a.imageSize - position));
        if (n) std::memcpy(out, a.image + position, n);
        return n;
    }
    const int64_t got = dxahost::readAt(a.file, out, size, position);
    return got > 0 ? size_t(got) : 0;
}

// Stored bytes need the key unless the stream has no key or the archive was already unscrambled in
// place.
bool scrambledInStore(const DXAStream& s) { return !s.noKey && !s.archive->unscrambledInPlace; }

bool decodeFile(DXAStream& s) {
    const DXAArchive& a = *s.archive;
    const DXAFileEntry& e = s.entry;
    const uint64_t storedLength = DXAStoredLength(a, e);
    const uint64_t start = a.header.dataStart + e.dataOffset;
    // The start < dataStart test catches the addition wrapping around.
    if (storedLength == kDXANone || start < a.header.dataStart || !fits(start, storedLength, archiveSize(a))) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: file data outside the archive: %s",
                      a.path.c_str());
        return false;
    }
    const bool lz = e.lzSize != kDXANone;
    const bool huffman = e.huffmanSize != kDXANone;
    const uint64_t input = lz ? e.lzSize : e.size;  // length of the Huffman stage's output
    // The claimed sizes are bounded before anything is allocated. Huffman output is at most 8
    // bytes per stored byte, because each code takes at least one bit. LZ output is capped at
    // kLzMaxRatio bytes per stream byte.
    if ((lz && (e.lzSize < 9 || e.size > e.lzSize * kLzMaxRatio)) ||
        (huffman && (e.huffmanSize > storedLength || input > storedLength * 8))) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: file sizes do not fit together: %s",
                      a.path.c_str());
        return false;
    }

    std::vector<uint8_t> stored(static_cast<size_t>(storedLength));
    if (readStored(a, stored.data(), stored.size(), start) != stored.size()) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: file data cut short: %s",
                      a.path.c_str());
        return false;
    }
    if (scrambledInStore(s)) DXAApplyKey(stored.data(), stored.size(), e.size, s.key);

    std::vector<uint8_t> staged;  // the Huffman stage's output
    if (huffman) {
        const uint64_t k = a.header.huffmanKilobytes;
        // Only the first and last k kilobytes are Huffman-coded, unless the header says whole or
        // the file is small enough.
        const bool whole = k == kDXAHuffmanWhole || k * 2048 >= input;
        const uint64_t coded = whole ? input : k * 2048;
        staged.resize(size_t(input));
        const size_t streamSize = size_t(e.huffmanSize);
        // The first call checks the size in the header before anything is written.
        if (DXAHuffmanDecode(stored.data(), streamSize) != int64_t(coded) ||
            DXAHuffmanDecode(stored.data(), streamSize, staged.data(), size_t(coded)) != int64_t(coded)) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: bad Huffman data: %s",
                          a.path.c_str());
            return false;
        }
        if (!whole) {
            // Head and tail came out together; the raw middle goes between them.
            const size_t part = size_t(k * 1024);
            const size_t middle = size_t(input - 2 * k * 1024);
            std::memmove(staged.data() + part + middle, staged.data() + part, part);
            std::memcpy(staged.data() + part, stored.data() + streamSize, middle);
        }
    } else {
        staged = std::move(stored);
    }
    if (!lz) {
        s.decoded = std::move(staged);
        return true;
    }
    s.decoded.resize(size_t(e.size));
    // The LZ stage reads the Huffman output, or the stored bytes when there was no Huffman stage.
    if (DXALzDecode(staged.data(), staged.size()) != int64_t(e.size) ||
        DXALzDecode(staged.data(), staged.size(), s.decoded.data(), s.decoded.size()) != int64_t(e.size)) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: bad LZ data: %s", a.path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int DXAStreamOpen(DXAStream& s, DXAArchive& a, const std::string& path, bool async) {
    s = DXAStream{};
    DXADirectory dir;
    if (!a.open || !DXAFindFileEntry(a, path, &s.entry, &dir)) return -1;
    s.archive = &a;
    s.async = async;
    s.noKey = a.noKey;
    // The per-file key is derived from the directory and the entry just found.
    if (!s.noKey) DXAMakeFileKey(a, dir, s.entry, s.key);
    s.coded = s.entry.lzSize != kDXANone || s.entry.huffmanSize != kDXANone;
    if (s.coded) {
        bool ok = false;
        // A failed allocation during decoding is logged and treated as a failed open.
        try {
            ok = decodeFile(s);
        } catch (const std::bad_alloc&) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Archive error: out of memory: %s",
                          a.path.c_str());
        }
        if (!ok) {
            // A failed open leaves an empty stream with no archive, so reads on it return 0.
            s = DXAStream{};
            return -1;
        }
    }
    return 0;
}

size_t DXAStreamRead(DXAStream& s, void* buffer, size_t size) {
    if (!s.archive || s.eof) return 0;
    const uint64_t fileSize = s.entry.size;
    // eof is set only when a read starts at or past the end; a read that just reaches the end
    // leaves it false.
    if (s.position >= fileSize) {
        s.eof = true;
        return 0;
    }
    size_t n = size_t(std::min<uint64_t>(size, fileSize - s.position));
    if (s.coded) {
        std::memcpy(buffer, s.decoded.data() + s.position, n);
    } else {
        const DXAArchive& a = *s.archive;
        uint64_t at;
        // An absolute position that would overflow reads nothing.
        if (__builtin_add_overflow(a.header.dataStart + s.entry.dataOffset, s.position, &at)) return 0;
        // After a short read from the archive, the position advances only by the bytes actually
        // read.
        n = readStored(a, static_cast<uint8_t*>(buffer), n, at);
        // Keyed from fileSize + position, the same phase used when whole coded files are
        // unscrambled.
        if (scrambledInStore(s)) DXAApplyKey(buffer, n, fileSize + s.position, s.key);
    }
    s.position += n;
    s.eof = false;
    return n;
}

int DXAStreamSeek(DXAStream& s, int64_t offset, int origin) {
    const int64_t size = int64_t(std::min<uint64_t>(s.entry.size, INT64_MAX));
    // Origin 0 is the start, 1 is the current position, and any other value is the end.
    const int64_t base = origin == 0 ? 0 : origin == 1 ? int64_t(s.position) : size;
    int64_t target;
    // On overflow the target saturates to 0 or the size. Example with size 100 and origin at the
    // end: offset -10 gives 90, and offset 50 is clamped to 100.
    if (__builtin_add_overflow(base, offset, &target)) target = offset < 0 ? 0 : size;
    s.position = uint64_t(std::clamp<int64_t>(target, 0, size));
    s.eof = false;
    return 0;
}

uint64_t DXAStreamTell(DXAStream& s) { return s.position; }

int DXAStreamEof(DXAStream& s) { return s.eof ? -1 : 0; }

int DXAStreamIdleCheck(DXAStream&) { return 1; }

int DXAStreamClose(DXAStream& s) {
    // Closing drops the decoded buffer and detaches the stream from the archive.
    s = DXAStream{};
    return 0;
}
