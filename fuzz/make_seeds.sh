#!/usr/bin/env bash
# Writes seed inputs for the fuzz targets into <dir>/{lz,huffman,archive,fontdata,mv1_reader,png_decode}
# with the fixture tools of a normal build.
#   fuzz/make_seeds.sh <build folder> <dir>
set -euo pipefail
build=$1
out=$2
mkdir -p "$out"/{lz,huffman,archive,fontdata,mv1_reader,png_decode}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/image/gui" "$tree/json_data" "$tree/empty"
printf '{"a": [1, 2, 3], "b": "text text text text"}\n' > "$tree/json_data/list.json"
head -c 300 /dev/urandom > "$tree/image/gui/Title.png"
for i in $(seq 1 200); do echo "Boss.setX($i) -- bullet laser"; done > "$tree/boss.lua"
: > "$tree/empty.txt"
"$build/tools/archiver/kw_archiver" "$tree" "$out/archive/lz.dat"
"$build/tools/archiver/kw_archiver" --no-key --raw-header --no-lz "$tree" "$out/archive/plain.dat"
"$build/tools/archiver/kw_archiver" --no-lz --huffman 1 "$tree" "$out/archive/partial.dat"
"$build/tools/archiver/kw_archiver" --huffman 255 --code-page 932 "$tree" "$out/archive/sjis.dat"
"$build/tools/fontbuilder/kw_fontbuilder" --size 12 --bits 4 --chars "Aa漢あ" "$out/fontdata/small4.dft"
"$build/tools/fontbuilder/kw_fontbuilder" --size 10 --bits 1 --chars "AB" "$out/fontdata/small1.dft"
"$build/tools/fontbuilder/kw_fontbuilder" --size 9 --bits 8 --chars "x" "$out/fontdata/small8.dft"
# Real streams: a font's header is an LZ stream from byte 24 on; an archive
# without key ends in its Huffman-coded header block.
tail -c +25 "$out/fontdata/small4.dft" > "$out/lz/font-header"
"$build/tools/archiver/kw_archiver" --no-key "$tree" "$tree/nokey.dat"
offset=$(od -An -t u8 -j 16 -N 8 "$tree/nokey.dat" | tr -d ' ')
tail -c +$((offset + 1)) "$tree/nokey.dat" > "$out/huffman/header-block"
# Model files whole and as unpacked bodies, in several vertex formats.
mv1=$build/tools/mv1write/mv1write
"$mv1" quad "$out/mv1_reader/quad.mv1"
"$mv1" room "$out/mv1_reader/room.mv1"
"$mv1" quad "$out/mv1_reader/quad.body" --body
"$mv1" room "$out/mv1_reader/room-quantised.body" --body --quantised --normals 0 --toon
"$mv1" room "$out/mv1_reader/room-narrow.body" --body --byte-indices --u16-uv --shared-colour --normals 1
# Small pictures in several colour types (RGBA, grey, palette with transparency).
python3 - "$out/png_decode" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
def png(name, w, h, colour, bpp, extra=b""):
    rows = b"".join(b"\0" + bytes((x * 37 + y * 11) % 256 for x in range(w * bpp)) for y in range(h))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour, 0, 0, 0)) + extra
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
    open(sys.argv[1] + "/" + name, "wb").write(data)
png("rgba.png", 4, 4, 6, 4)
png("grey.png", 3, 2, 0, 1)
png("palette.png", 2, 2, 3, 1, chunk(b"PLTE", bytes(range(48)) * 16) + chunk(b"tRNS", b"\x80\x40"))
PY
