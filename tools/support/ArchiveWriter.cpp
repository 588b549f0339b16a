/*
 * Builds a complete archive image in memory from a list of paths and bytes, and packs a folder on
 * disk into one. buildArchive turns the '/'-separated paths into a tree keyed by upper-cased names
 * and numbers its nodes breadth first. It then lays out a name table, codes and scrambles each
 * file's bytes on a small thread pool, and appends the file and directory tables. The output is
 * the header, then all file data, then the header block, which is LZ- and Huffman-coded and keyed
 * unless the options turn that off. readFolder gathers a directory tree into ArchiveFile records,
 * and packFolder chains the two and writes through a temporary file.
 */
#include "ArchiveWriter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Formats/Archive/DXAArchive.h"
#include "Formats/Archive/DXACodePage.h"
#include "Formats/Archive/DXAHost.h"
#include "HuffmanEncoder.h"
#include "LzEncoder.h"

namespace tools {

namespace {

namespace fs = std::filesystem;

// One path component in the tree; a node can be a directory, a file or, when a file and folder
// share a name, carry both.
struct Node {
    std::string name;  // in the archive's code page
    bool directory = false;
    // Points into the caller's files vector, which must outlive buildArchive.
    const ArchiveFile* file = nullptr;
    std::map<std::string, std::unique_ptr<Node>> children;  // by search name, so lookups agree
    Node* parent = nullptr;
    // Position in the file table, counted in entries.
    uint64_t entryIndex = 0;
    // Position in the directory table; only set for directory nodes, the root being 0.
    uint64_t directoryIndex = 0;
};

// Upper-cases character by character through the code page, advancing by each character's byte
// count, so names that differ only in case map to the same key and the same stored search text.
std::string searchName(int cp, const std::string& name) {
    std::string s = name;
    for (size_t i = 0; i < s.size();) {
        const DXAChar c = DXAReadChar(cp, reinterpret_cast<const uint8_t*>(s.data()) + i, s.size() - i);
        DXAUpperChar(cp, reinterpret_cast<uint8_t*>(s.data()) + i, c.bytes);
        i += c.bytes;
    }
    return s;
}

// Byte width of the name terminator: 2 for code pages 1200 and 1201, 4 for 32766 and 32767, 1
// otherwise.
size_t zeroWidth(int cp) { return cp == 1200 || cp == 1201 ? 2 : cp == 32766 || cp == 32767 ? 4 : 1; }

// Appends a value's raw bytes in host byte order; used for both plain integers and table records.
template <typename T>
void put(std::vector<uint8_t>& out, T value) {
    const size_t at = out.size();
    out.resize(at + sizeof value);
    std::memcpy(out.data() + at, &value, sizeof value);
}

// A name the target code page cannot hold throws, failing the whole build; packFolder turns that
// into its error message.
std::string convert(const std::string& utf8, int cp) {
    std::string out;
    if (!dxahost::convertText(utf8, 65001, cp, out)) throw std::runtime_error("name not representable: " + utf8);
    return out;
}

// Runs job(0) .. job(count - 1) on up to four threads; the first exception is passed on.
void forEachIndex(size_t count, const std::function<void(size_t)>& job) {
    // Workers take indexes from a shared counter, so each index runs exactly once regardless of
    // which thread gets it.
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex m;
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                std::lock_guard<std::mutex> lock(m);
                if (!failure) failure = std::current_exception();
                // Pushing the counter to count makes every worker stop taking new indexes after a
                // failure; jobs already running still finish.
                next = count;
            }
        }
    };
    // The calling thread also works, so at most three extra threads are started.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

std::vector<uint8_t> buildArchive(const std::vector<ArchiveFile>& files, const ArchiveOptions& o) {
    const int cp = DXAAcceptCodePage(uint32_t(o.codePage));
    // The tree of names.
    Node root;
    root.directory = true;
    // Empty path components are skipped, so leading, trailing or doubled slashes add no nodes;
    // missing parents are created as directories.
    for (const ArchiveFile& f : files) {
        Node* at = &root;
        size_t start = 0;
        while (start < f.path.size()) {
            size_t end = f.path.find('/', start);
            if (end == std::string::npos) end = f.path.size();
            if (end > start) {
                const std::string name = convert(f.path.substr(start, end - start), cp);
                const bool last = end == f.path.size();
                // Keyed by search name, so a second path differing only in case reuses the first
                // node and keeps the first spelling.
                auto& child = at->children[searchName(cp, name)];
                if (!child) {
                    child = std::make_unique<Node>();
                    child->name = name;
                    child->parent = at;
                    child->directory = !last || f.directory;
                }
                if (last && !f.directory) child->file = &f;
                at = child.get();
            }
            start = end + 1;
        }
    }

    // Entries: the root's own first, then each directory's children together, breadth first.
    std::vector<Node*> entries{&root};
    std::vector<Node*> directories{&root};
    std::vector<uint64_t> firstEntry;
    // The directories vector grows while it is walked, which yields breadth-first order; each
    // directory's children are contiguous and sorted by search name, and firstEntry[d] records
    // where they start.
    for (size_t d = 0; d < directories.size(); ++d) {
        firstEntry.push_back(entries.size());
        for (auto& [key, child] : directories[d]->children) {
            child->entryIndex = entries.size();
            entries.push_back(child.get());
            if (child->directory) {
                child->directoryIndex = directories.size();
                directories.push_back(child.get());
            }
        }
    }

    // Name table.
    std::vector<uint8_t> block;
    std::vector<uint64_t> nameOffset(entries.size());
    // Each name record is unit count, byte sum of the search name, the search name zero-padded to
    // units*4 bytes, the original name with its terminator, then padding to 4. Example: a 5-byte
    // search name gives units (5+4)/4 = 2, an 8-byte slot with 3 zero bytes.
    for (size_t i = 0; i < entries.size(); ++i) {
        nameOffset[i] = block.size();
        const std::string search = searchName(cp, entries[i]->name);
        // The +4 guarantees at least one zero byte after the search name, even when its length is
        // a multiple of four.
        const uint16_t units = uint16_t((search.size() + 4) / 4);
        uint16_t sum = 0;
        for (unsigned char c : search) sum = uint16_t(sum + c);
        put(block, units);
        put(block, sum);
        block.insert(block.end(), search.begin(), search.end());
        block.resize(block.size() + units * 4 - search.size(), 0);
        block.insert(block.end(), entries[i]->name.begin(), entries[i]->name.end());
        block.resize(block.size() + zeroWidth(cp), 0);
        block.resize((block.size() + 3) / 4 * 4, 0);
    }

    // File data, coded and scrambled; the files are coded on several threads.
    std::vector<DXAFileEntry> table(entries.size());
    std::vector<std::vector<uint8_t>> stored(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Node* n = entries[i];
        DXAFileEntry& e = table[i];
        e = DXAFileEntry{nameOffset[i], n->directory ? kDXAAttributeDirectory : 0x20, 0, 0, 0, 0, 0, kDXANone, kDXANone};
        if (n->file) {
            e.creationTime = n->file->creationTime;
            e.timeStamp = e.lastWriteTime = n->file->lastWriteTime;
            e.size = n->file->bytes.size();
        }
        // For directories dataOffset holds the byte offset of their record in the directory table,
        // not file data.
        if (n->directory) e.dataOffset = n->directoryIndex * sizeof(DXADirectory);
    }
    // Each job writes only its own table[i] and stored[i], so the workers share no mutable state.
    forEachIndex(entries.size(), [&](size_t i) {
        const Node* n = entries[i];
        if (n->directory || !n->file) return;
        DXAFileEntry& e = table[i];
        const std::vector<uint8_t>& raw = n->file->bytes;
        std::vector<uint8_t>& out = stored[i];
        out = raw;
        // LZ is kept only when it shrinks the file, unless alwaysCode is set; empty files stay
        // uncoded.
        if (o.lz && !raw.empty()) {
            std::vector<uint8_t> lz = lzEncode(raw);
            if (o.alwaysCode || lz.size() < raw.size()) {
                e.lzSize = lz.size();
                out = std::move(lz);
            }
        }
        // Huffman runs on the LZ output when LZ was kept, and its stream size is recorded
        // separately from the stored byte count.
        if (o.huffman && !raw.empty()) {
            HuffmanCoded h = huffmanEncodePartial(out.data(), out.size(), o.huffmanKilobytes);
            if (o.alwaysCode || h.bytes.size() < out.size()) {
                e.huffmanSize = h.streamSize;
                out = std::move(h.bytes);
            }
        }
        // The key text is the key string followed by the file's search name and those of its
        // parents up to, but not including, the root; the loop stops at the root because its
        // parent is null.
        if (!o.noKey && !out.empty()) {
            std::string text = o.keyString.substr(0, kDXAKeyStringMax);
            text += searchName(cp, n->name);
            for (const Node* p = n->parent; p && p->parent; p = p->parent) text += searchName(cp, p->name);
            if (text.size() > kDXAKeyTextMax) text.resize(kDXAKeyTextMax);
            uint8_t key[7];
            DXAMakeKey(text.data(), text.size(), key);
            DXAApplyKey(out.data(), out.size(), e.size, key);
        }
    });
    std::vector<uint8_t> data;
    // File data is concatenated in entry order after all coding finishes, and each buffer is
    // released as soon as it is copied.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->directory) continue;
        table[i].dataOffset = data.size();
        data.insert(data.end(), stored[i].begin(), stored[i].end());
        std::vector<uint8_t>().swap(stored[i]);
    }

    // File table, then directory table.
    const uint64_t fileTable = block.size();
    for (const DXAFileEntry& e : table) put(block, e);
    const uint64_t directoryTable = block.size();
    // Each record holds the directory's own entry offset, its parent's record offset (kDXANone for
    // the root), its child count and its first child's entry offset, all in bytes.
    for (size_t d = 0; d < directories.size(); ++d) {
        const Node* n = directories[d];
        const uint64_t parent = n->parent ? n->parent->directoryIndex * sizeof(DXADirectory) : kDXANone;
        put(block, DXADirectory{n->entryIndex * sizeof(DXAFileEntry), parent, uint64_t(n->children.size()),
                                firstEntry[d] * sizeof(DXAFileEntry)});
    }

    DXAHeader h;
    h.magic = kDXAMagic;
    h.version = kDXAVersion;
    // The size recorded is that of the uncoded header block, before LZ, Huffman and keying.
    h.headerBlockSize = uint32_t(block.size());
    h.dataStart = sizeof(DXAHeader);
    h.headerBlockOffset = sizeof(DXAHeader) + data.size();
    h.fileTableOffset = fileTable;
    h.directoryTableOffset = directoryTable;
    h.codePage = uint32_t(o.codePage);
    h.flags = (o.noKey ? kDXAFlagNoKey : 0) | (o.rawHeader ? kDXAFlagRawHeader : 0);
    h.huffmanKilobytes = uint8_t(o.huffmanKilobytes);

    // The header block is keyed with the key string alone and from position 0, unlike file data,
    // which mixes in names and the file size.
    std::vector<uint8_t> storedBlock = o.rawHeader ? block : huffmanEncode(lzEncode(block));
    if (!o.noKey) {
        uint8_t key[7];
        const std::string keyString = o.keyString.substr(0, kDXAKeyStringMax);
        DXAMakeKey(keyString.data(), keyString.size(), key);
        DXAApplyKey(storedBlock.data(), storedBlock.size(), 0, key);
    }
    std::vector<uint8_t> out(sizeof h);
    std::memcpy(out.data(), &h, sizeof h);
    out.insert(out.end(), data.begin(), data.end());
    out.insert(out.end(), storedBlock.begin(), storedBlock.end());
    return out;
}

namespace {

// Converts a filesystem time to 100-nanosecond ticks and shifts the epoch.
uint64_t fileTime(fs::file_time_type t) {
    const auto since = std::chrono::file_clock::to_sys(t).time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return uint64_t(ticks) + 116444736000000000ull;  // 1601 to 1970 in 100 ns ticks
}

}  // namespace

bool readFolder(const std::string& folder, std::vector<ArchiveFile>& out, std::string* error) {
    std::error_code ec;
    std::vector<fs::path> paths;
    // Errors stop the walk through ec instead of throwing, and any error fails the whole read.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) paths.push_back(it->path());
    if (ec) {
        if (error) *error = folder + ": " + ec.message();
        return false;
    }
    // Sorting puts each directory before its contents and makes the record order repeatable
    // between runs.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
        ArchiveFile f;
        f.path = fs::relative(p, folder).generic_string();
        f.directory = fs::is_directory(p);
        // Creation time is taken from the last write time as well.
        f.lastWriteTime = f.creationTime = fileTime(fs::last_write_time(p, ec));
        if (!f.directory) {
            std::ifstream in(p, std::ios::binary | std::ios::ate);
            const std::streamoff size = in.tellg();
            if (in && size >= 0) {
                f.bytes.resize(size_t(size));
                in.seekg(0);
                in.read(reinterpret_cast<char*>(f.bytes.data()), size);
            }
            if (!in) {
                if (error) *error = p.string() + ": cannot read";
                return false;
            }
        }
        out.push_back(std::move(f));
    }
    return true;
}

// Reads, builds in memory, then writes to a ".tmp" file and renames it, so the archive path is
// replaced only after a complete write.
bool packFolder(const std::string& folder, const std::string& archivePath, const ArchiveOptions& options,
                std::string* error) {
    std::vector<ArchiveFile> files;
    if (!readFolder(folder, files, error)) return false;
    std::vector<uint8_t> bytes;
    try {
        bytes = buildArchive(files, options);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    const std::string temporary = archivePath + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    std::error_code ec;
    if (!out || (fs::rename(temporary, archivePath, ec), ec)) {
        if (error) *error = archivePath + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace tools
