/*
 * Builds archives with tools::buildArchive from the archivetest fixture, writes them with
 * writeFile, and reads them back through the DXA reader to check opening, name lookup, directory
 * changes, wildcard and find listing, and stream reads. Each test opens an image into a DXAArchive
 * with DXAOpenArchiveFile, DXAOpenArchiveFileToMemory or DXAOpenArchiveMemory, reads entries
 * through a DXAStream or the lookup and find calls, and ends with DXACloseArchive. readAll and
 * inArchive turn fixture paths and entries into archive paths and whole byte vectors.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "ArchiveFixture.h"
#include "Formats/Archive/DXAArchive.h"
#include "Formats/Archive/DXADir.h"
#include "Formats/Archive/DXAKey.h"
#include "Formats/Archive/DXANames.h"
#include "Formats/Archive/DXAStream.h"

namespace {

using namespace archivetest;

// Sizes the buffer from the opened entry's size and expects one read to fill it; a failed open
// returns the bytes of "<missing>" so the comparison fails and prints that text instead of ending
// the test.
Bytes readAll(DXAArchive& a, const std::string& path) {
    DXAStream s;
    if (DXAStreamOpen(s, a, path, false) != 0) return bytesOf("<missing>");
    Bytes out(size_t(s.entry.size));
    EXPECT_EQ(DXAStreamRead(s, out.data(), out.size()), out.size());
    DXAStreamClose(s);
    return out;
}

// Fixture paths use '/' and archive paths use '\', so image/gui/a.png becomes image\gui\a.png.
std::string inArchive(const std::string& path) {
    std::string p = path;
    for (char& c : p)
        if (c == '/') c = '\\';
    return p;
}

struct Coding {
    const char* name;
    tools::ArchiveOptions options;
};

std::vector<Coding> codings() {
    // Bit 0 of flags sets noKey and bit 1 sets rawHeader, and each of the four combinations gets
    // six codings, 24 in all; the K=1 codings set huffmanKilobytes to 1 instead of 255.
    std::vector<Coding> out;
    for (int flags = 0; flags < 4; ++flags) {
        const bool noKey = flags & 1, rawHeader = flags & 2;
        auto add = [&](const char* name, bool lz, bool huffman, int k) {
            tools::ArchiveOptions o;
            o.noKey = noKey;
            o.rawHeader = rawHeader;
            o.lz = lz;
            o.huffman = huffman;
            o.huffmanKilobytes = k;
            o.alwaysCode = true;
            out.push_back({name, o});
        };
        add("plain", false, false, 255);
        add("lz", true, false, 255);
        add("huffman", false, true, 255);
        add("lz+huffman", true, true, 255);
        add("huffman K=1", false, true, 1);
        add("lz+huffman K=1", true, true, 1);
    }
    return out;
}

TEST(Archive, EveryCodingReadsBackByteIdentical) {
    kwtest::ScratchDir dir;
    const auto files = sampleTree();
    for (const Coding& c : codings()) {
        // Each coding is built for three code pages, so 72 archives are written to t.dat in turn,
        // each one overwriting the last.
        for (int codePage : {65001, 932, 1200}) {
            tools::ArchiveOptions o = c.options;
            o.codePage = codePage;
            const std::string label = std::string(c.name) + " cp" + std::to_string(codePage) +
                                      (o.noKey ? " nokey" : "") + (o.rawHeader ? " raw" : "");
            Bytes image = tools::buildArchive(files, o);
            writeFile("t.dat", image);

            // Streamed from the file, read whole into memory, and from the caller's image in place.
            DXAArchive streamed, whole, inPlace;
            ASSERT_EQ(DXAOpenArchiveFile(streamed, "t.dat", nullptr), 0) << label;
            ASSERT_EQ(DXAOpenArchiveFileToMemory(whole, "t.dat", nullptr, false), 0) << label;
            const Bytes original = image;
            // The in-place open works on image itself, while original keeps a copy for the check
            // after closing.
            ASSERT_EQ(DXAOpenArchiveMemory(inPlace, image.data(), image.size(), false, false, nullptr, nullptr), 0);
            const bool byteNames = codePage != 1200;  // a memory image is read as Shift-JIS
            for (const auto& f : files) {
                if (f.directory) continue;
                std::string path = inArchive(f.path);
                std::string converted;
                // Names are converted from UTF-8 into the code page the streamed archive reports,
                // which is the form the lookups are given.
                ASSERT_TRUE(dxahost::convertText(path, 65001, streamed.codePage, converted));
                EXPECT_EQ(readAll(streamed, converted), f.bytes) << label << " " << f.path;
                EXPECT_EQ(readAll(whole, converted), f.bytes) << label << " " << f.path;
                if (byteNames) {
                    EXPECT_EQ(readAll(inPlace, converted), f.bytes) << label << " " << f.path;
                }
            }
            DXACloseArchive(streamed);
            DXACloseArchive(whole);
            DXACloseArchive(inPlace);
            // Compared only after all three closes, so the caller's buffer is checked in its final
            // state.
            EXPECT_EQ(image, original) << label << ": the caller's image comes back scrambled as it was";
        }
    }
}

TEST(Archive, MemoryImageKeptScrambledUnscramblesEachRead) {
    kwtest::ScratchDir dir;
    const auto files = sampleTree();
    Bytes image = tools::buildArchive(files, {});
    const Bytes original = image;
    DXAArchive a;
    // The fifth argument true keeps the image scrambled: the buffer still equals original after
    // the open, yet reads return the plain bytes, and DXAGetFileImage hands back the caller's own
    // pointer.
    ASSERT_EQ(DXAOpenArchiveMemory(a, image.data(), image.size(), false, true, nullptr, nullptr), 0);
    EXPECT_EQ(image, original);
    EXPECT_EQ(a.codePage, 932);
    EXPECT_EQ(readAll(a, "Script\\boss.lua"), files[4].bytes);
    EXPECT_EQ(readAll(a, "image\\gui\\Title.png"), files[1].bytes);
    EXPECT_EQ(DXAGetFileImage(a), image.data());
    DXACloseArchive(a);
}

TEST(Archive, HeaderChecks) {
    kwtest::ScratchDir dir;
    const auto files = sampleTree();
    // "DX" with version 7 or 9 is not an archive.
    for (uint16_t version : {uint16_t(7), uint16_t(9)}) {
        Bytes image = tools::buildArchive(files, {});
        // Writes the version into the two bytes after the "DX" marker, in host byte order,
        // replacing the version that was built.
        std::memcpy(image.data() + 2, &version, 2);
        writeFile("v.dat", image);
        DXAArchive a;
        EXPECT_EQ(DXAOpenArchiveFile(a, "v.dat", nullptr), -1);
        EXPECT_FALSE(a.open);
    }
    // A raw header block is read from exactly its size: bytes after it do not matter.
    tools::ArchiveOptions raw;
    raw.rawHeader = true;
    Bytes image = tools::buildArchive(files, raw);
    // 100 bytes of 0xEE follow the image, yet the open still succeeds and ABCD reads correctly.
    image.insert(image.end(), 100, 0xEE);
    writeFile("r.dat", image);
    DXAArchive a;
    ASSERT_EQ(DXAOpenArchiveFile(a, "r.dat", nullptr), 0);
    EXPECT_EQ(readAll(a, "ABCD"), bytesOf("four"));
    EXPECT_EQ(DXAOpenArchiveFile(a, "r.dat", nullptr), -1) << "an open object refuses a second open";
    DXACloseArchive(a);
    // Code page 0 reads as Shift-JIS.
    tools::ArchiveOptions zero;
    zero.codePage = 0;
    writeFile("z.dat", tools::buildArchive({{"a.txt", bytesOf("x")}}, zero));
    ASSERT_EQ(DXAOpenArchiveFile(a, "z.dat", nullptr), 0);
    EXPECT_EQ(a.codePage, 932);
    DXACloseArchive(a);
}

TEST(Archive, NoKeyLeavesEverythingPlain) {
    tools::ArchiveOptions o;
    o.noKey = true;
    o.rawHeader = true;
    o.lz = false;
    const Bytes image = tools::buildArchive({{"a.txt", bytesOf("plain text here")}}, o);
    const std::string s(image.begin(), image.end());
    // With noKey and no lz, both the data text and the upper-cased name A.TXT sit in the image as
    // plain bytes; once the key is used the data text no longer appears.
    EXPECT_NE(s.find("plain text here"), std::string::npos);
    EXPECT_NE(s.find("A.TXT"), std::string::npos);
    o.noKey = false;
    const Bytes keyed = tools::buildArchive({{"a.txt", bytesOf("plain text here")}}, o);
    EXPECT_EQ(std::string(keyed.begin(), keyed.end()).find("plain text here"), std::string::npos);
}

TEST(Archive, FileKeyTextRunsOutwardWithoutTheRoot) {
    kwtest::ScratchDir dir;
    writeFile("k.dat", tools::buildArchive(sampleTree(), {}));
    DXAArchive a;
    ASSERT_EQ(DXAOpenArchiveFile(a, "k.dat", nullptr), 0);
    const std::string key = kDXADefaultKeyString;
    // The key text is the key string followed by the file name and then each parent directory's
    // name outward, upper-cased and without the root: image\gui\a.png gives key + A.PNG + GUI +
    // IMAGE, and the returned length is the key's size plus 13.
    for (auto [path, text] : {std::pair{"image\\gui\\a.png", "A.PNGGUIIMAGE"}, std::pair{"ABCD", "ABCD"}}) {
        DXAFileEntry e;
        DXADirectory d;
        ASSERT_TRUE(DXAFindFileEntry(a, path, &e, &d));
        std::string out;
        EXPECT_EQ(DXAMakeFileKeyPath(a, d, e, out), key.size() + std::strlen(text));
        EXPECT_EQ(out, key + text);
    }
    uint64_t position = 0, size = 0;
    // DXAGetFileInfo takes a UTF-8 path with '/' separators; size 5 is the length of "gui a".
    EXPECT_EQ(DXAGetFileInfo(a, 65001, "image/gui/a.png", &position, &size), 0);
    EXPECT_EQ(size, 5u);
    EXPECT_GE(position, 64u);
    EXPECT_EQ(DXAGetFileInfo(a, 65001, "image/none.png", &position, &size), -1);
    DXACloseArchive(a);
}

TEST(ArchiveNames, SearchNames) {
    DXAArchive a;
    a.codePage = 65001;
    DXASearchName n;
    size_t used = 0;
    // Only the part of the 9 bytes before '\' is taken, so used is 4; the checksum is the sum of
    // the upper-cased bytes, 65 + 66 + 67 + 68 = 266.
    ASSERT_TRUE(DXAMakeSearchName(a, "abcd\\rest", 9, n, &used));
    EXPECT_EQ(used, 4u);
    EXPECT_EQ(n.units, 2);  // a multiple of 4 gets 4 zero bytes
    EXPECT_EQ(std::string(reinterpret_cast<char*>(n.name), 8), std::string("ABCD\0\0\0\0", 8));
    EXPECT_EQ(n.checksum, 'A' + 'B' + 'C' + 'D');
    // Only a-z change case: accented letters stay as they are.
    ASSERT_TRUE(DXAMakeSearchName(a, "\xc3\xa9t\xc3\xa9", 6, n, &used));
    // The two-byte é sequences are copied as they are, while t becomes T.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(n.name)), "\xc3\xa9T\xc3\xa9");
    // Shift-JIS: a trail byte that looks like '\' or a-z is part of its character.
    a.codePage = 932;
    // Of the 6 bytes, 0x95 0x5C and 0x83 0x61 form two-byte characters, so neither 0x5C ('\') nor
    // 0x61 ('a') acts on its own; x is upper-cased and the '/' ends the name after 5 bytes.
    ASSERT_TRUE(DXAMakeSearchName(a, "\x95\x5c\x83\x61x/y", 6, n, &used));
    EXPECT_EQ(used, 5u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(n.name)), "\x95\x5c\x83\x61X");
}

TEST(ArchiveNames, LookupAndDirectories) {
    kwtest::ScratchDir dir;
    auto files = sampleTree();
    // A file named NOSUCH under image makes any path that treats it as a directory fail, and the
    // accented name tests byte-exact matching of letters outside a-z.
    files.push_back({"image/NOSUCH", bytesOf("a file, not a directory")});
    files.push_back({"\xc3\xa9t\xc3\xa9.txt", bytesOf("accent")});
    writeFile("n.dat", tools::buildArchive(files, {}));
    DXAArchive a;
    ASSERT_EQ(DXAOpenArchiveFile(a, "n.dat", nullptr), 0);
    auto found = [&](const std::string& p) { return DXAFindFileEntry(a, p, nullptr, nullptr); };
    EXPECT_TRUE(found("image/gui/title.png"));
    EXPECT_TRUE(found("IMAGE\\GUI\\TITLE.PNG"));
    EXPECT_TRUE(found("\xc3\xa9T\xc3\xa9.TXT"));
    EXPECT_FALSE(found("\xc3\x89T\xc3\x89.TXT"));  // É is not é
    EXPECT_FALSE(found("image\\NOSUCH\\a.png"));
    // image is a directory, so a file lookup for it fails, with or without a trailing separator.
    EXPECT_FALSE(found("image"));
    EXPECT_FALSE(found("image\\"));
    // A leading separator walks from the root whatever the current directory.
    ASSERT_EQ(DXAChangeDirectory(a, "image\\gui", false, nullptr), 0);
    EXPECT_TRUE(found("a.png"));
    EXPECT_EQ(readAll(a, "a.png"), bytesOf("gui a"));
    EXPECT_EQ(readAll(a, "\\image\\a.png"), bytesOf("image a"));
    EXPECT_EQ(readAll(a, "\\IMAGE/GUI/a.png"), bytesOf("gui a"));
    EXPECT_EQ(DXAChangeDirectory(a, "..", false, nullptr), 0);
    EXPECT_EQ(readAll(a, "a.png"), bytesOf("image a"));
    EXPECT_EQ(DXAChangeDirectory(a, "/", false, nullptr), 0);
    // The root has no parent, so .. fails there and the current directory stays 0.
    EXPECT_EQ(DXAChangeDirectory(a, "..", false, nullptr), -1);
    EXPECT_EQ(a.currentDirectory, 0u);
    // A missing component: restored with the flag, left at the last directory found without it.
    DXASearchName failed;
    // failed receives the search name of the component that was missing, already upper-cased.
    EXPECT_EQ(DXAChangeDirectory(a, "image\\nope\\x", true, &failed), -1);
    EXPECT_EQ(a.currentDirectory, 0u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(failed.name)), "NOPE");
    EXPECT_EQ(DXAChangeDirectory(a, "image\\nope", false, nullptr), -1);
    EXPECT_NE(a.currentDirectory, 0u);
    // The previous failed change without the flag left the current directory at IMAGE, so this
    // relative path looks for IMAGE inside it.
    EXPECT_EQ(DXAChangeDirectory(a, "image\\", false, nullptr), -1) << "IMAGE inside IMAGE";
    EXPECT_EQ(DXAChangeDirectory(a, "\\image\\gui\\", false, nullptr), 0);
    EXPECT_EQ(DXAChangeDirectory(a, ".", false, nullptr), 0);
    EXPECT_TRUE(found("a.png"));
    DXACloseArchive(a);
}

TEST(ArchiveNames, Wildcards) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"A", "A*", true},       {"ABC", "A*", true},      {"ABBC", "*B*C", true}, {"ABAB", "*B", false},
        {"A.B.PNG", "*.PNG", false}, {"A.PNG", "*.PNG", true}, {"ABC", "A?C", true}, {"AC", "A?C", false},
        {"ABC", "*", true},      {"ABC", "AB", false},     {"AB", "ABC", false},   {"AB", "AB**", true},
        {"", "*", true},         {"A?C", "*?C", true},     {"ABC", "*?C", false},
    };
    // DXAWildcardMatch returns 0 on a match. As these cases expect, a '*' skips the name only up
    // to the first occurrence of the pattern character after it, taken literally even when it is
    // '?', and is not retried further on: ABAB against *B stops at the first B and leaves AB
    // unmatched, and ABC against *?C finds no '?'.
    for (const Case& c : cases)
        EXPECT_EQ(DXAWildcardMatch(65001, c.name, c.pattern) == 0, c.match) << c.name << " " << c.pattern;
}

TEST(ArchiveNames, FindListsEntriesThenDots) {
    kwtest::ScratchDir dir;
    writeFile("f.dat", tools::buildArchive(sampleTree(), {}));
    DXAArchive a;
    ASSERT_EQ(DXAOpenArchiveFile(a, "f.dat", nullptr), 0);
    // FindFirst fills d with the first entry and returns a state the caller deletes, or null when
    // nothing matches; the caller advances s->index after each FindNext, and directories get a
    // trailing '/'.
    auto list = [&](const std::string& path) {
        std::vector<std::string> names;
        dxahost::FindData d;
        DXAFindState* s = DXAFindFirst(a, path, d);
        if (!s) return names;
        names.push_back(d.name + (d.directory ? "/" : ""));
        while (DXAFindNext(*s, &d) == 0) {
            names.push_back(d.name + (d.directory ? "/" : ""));
            ++s->index;
        }
        delete s;
        return names;
    };
    // The root: its entries in table order, then "." but no "..".
    const std::vector<std::string> root = list("*");
    ASSERT_FALSE(root.empty());
    EXPECT_EQ(root.back(), "./");
    EXPECT_EQ(std::count(root.begin(), root.end(), "../"), 0);
    EXPECT_EQ(root.size(), 7u);  // ABCD, Script, empty.txt, empty_dir, image, json_data and "."
    // A subdirectory lists its entries, then . and .., with names in their stored letter case,
    // such as Title.png.
    EXPECT_EQ(list("image/gui/*"), (std::vector<std::string>{"a.png", "Title.png", "./", "../"}));
    // Only a.png matches *.png; the gui and Font directories do not.
    EXPECT_EQ(list("image\\*.png"), (std::vector<std::string>{"a.png"}));
    EXPECT_TRUE(list("nothere/*").empty());
    EXPECT_TRUE(list("*.none").empty());
    dxahost::FindData d;
    // A mixed-case pattern matches boss.lua, reported in its stored case with its full size and
    // the year from the timestamp the fixture sets.
    DXAFindState* s = DXAFindFirst(a, "script/BOSS.*", d);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(d.name, "boss.lua");
    EXPECT_EQ(d.size, sampleTree()[4].bytes.size());
    EXPECT_EQ(d.lastWrite.year, 2022);
    delete s;
    DXACloseArchive(a);
}

TEST(ArchiveStream, ReadSeekAndEnd) {
    kwtest::ScratchDir dir;
    Bytes hundred(100);
    for (int i = 0; i < 100; ++i) hundred[i] = uint8_t(i);
    // Each pass builds a 100-byte file holding 0 to 99, stored plain and then with lz, which
    // s.coded reports.
    for (bool lz : {false, true}) {
        tools::ArchiveOptions o;
        o.lz = lz;
        o.alwaysCode = true;
        writeFile("s.dat", tools::buildArchive({{"h.bin", hundred}}, o));
        DXAArchive a;
        ASSERT_EQ(DXAOpenArchiveFile(a, "s.dat", nullptr), 0);
        DXAStream s;
        ASSERT_EQ(DXAStreamOpen(s, a, "H.BIN", false), 0);
        EXPECT_EQ(s.coded, lz);
        uint8_t buf[64];
        EXPECT_EQ(DXAStreamRead(s, buf, 64), 64u);
        // The second read gets the 36 bytes left, starting at offset 64.
        EXPECT_EQ(DXAStreamRead(s, buf, 64), 36u);
        EXPECT_EQ(buf[0], 64);
        // End of file is reported only after a read comes back empty, not when the position merely
        // reaches 100.
        EXPECT_EQ(DXAStreamEof(s), 0);
        EXPECT_EQ(DXAStreamRead(s, buf, 64), 0u);
        EXPECT_EQ(DXAStreamEof(s), -1);
        // Seek origins 0, 1 and 2 count from the start, the current position and the end, and
        // positions are clamped to 0 to 100: -5 from the start gives 0, 5 past the end gives 100,
        // and -20 from 100 gives 80.
        DXAStreamSeek(s, 10, 0);
        EXPECT_EQ(DXAStreamEof(s), 0);
        EXPECT_EQ(DXAStreamRead(s, buf, 3), 3u);  // unscrambled from key position 100 + 10
        EXPECT_EQ(buf[0], 10);
        EXPECT_EQ(buf[2], 12);
        DXAStreamSeek(s, -5, 0);
        EXPECT_EQ(DXAStreamTell(s), 0u);
        DXAStreamSeek(s, 5, 2);
        EXPECT_EQ(DXAStreamTell(s), 100u);
        DXAStreamSeek(s, -20, 1);
        EXPECT_EQ(DXAStreamTell(s), 80u);
        EXPECT_EQ(DXAStreamIdleCheck(s), 1);
        DXAStreamClose(s);
        DXACloseArchive(a);
    }
}

TEST(ArchiveStream, ShortArchiveReportsTheBytesRead) {
    kwtest::ScratchDir dir;
    Bytes data(5000, 7);
    tools::ArchiveOptions o;
    o.lz = false;
    o.rawHeader = true;
    const Bytes image = tools::buildArchive({{"d.bin", data}}, o);
    writeFile("c.dat", image);
    DXAArchive a;
    ASSERT_EQ(DXAOpenArchiveFile(a, "c.dat", nullptr), 0);
    DXAStream s;
    ASSERT_EQ(DXAStreamOpen(s, a, "d.bin", false), 0);
    std::filesystem::resize_file("c.dat", 64 + 3000);  // cut inside the file's data
    Bytes out(5000);
    // The stream was opened before the cut, so the 5000-byte read stops at the file's new end,
    // returns the 3000 bytes that remain and leaves the position at 3000.
    EXPECT_EQ(DXAStreamRead(s, out.data(), out.size()), 3000u);
    EXPECT_EQ(DXAStreamTell(s), 3000u);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 3000), Bytes(3000, 7));
    DXAStreamClose(s);
    DXACloseArchive(a);
}

}  // namespace
