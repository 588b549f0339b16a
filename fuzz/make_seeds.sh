#!/usr/bin/env bash
# Writes seed inputs for the fuzz targets into <dir>/<target> with the fixture tools of a
# normal build; the sound, script, data list and shader targets take theirs from the sample tree.
#   fuzz/make_seeds.sh <build folder> <dir> <sample tree: the folder the game reads>
set -euo pipefail
build=$1
out=$2
sample=$3
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"/{lz,huffman,archive,fontdata,mv1_reader,png_decode,wav,ogg,script_preprocessor,json_list,user_data,shader_text}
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

# From the sample tree, each file cut to what a fuzz run can afford: sounds keep their
# headers and a stretch of sound, scripts and lists their first kilobytes.
python3 - "$sample" "$out" "$top" <<'PY'
import json, os, struct, sys
sample, out, top = sys.argv[1:4]
def files(*suffixes):
    found = []
    for folder, _, names in os.walk(sample):
        found += [os.path.join(folder, n) for n in names if n.lower().endswith(suffixes)]
    return sorted(found)
def put(target, source, data):
    name = os.path.relpath(source, sample).replace("/", "_")
    open(os.path.join(out, target, name), "wb").write(data)
def cut_wav(b, keep=2048):
    at, parts = 12, [b[:12]]
    while at + 8 <= len(b):
        kind, size = b[at:at + 4], struct.unpack("<I", b[at + 4:at + 8])[0]
        body = b[at + 8:at + 8 + size]
        if kind == b"data": body = body[:keep]
        parts.append(kind + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b""))
        at += 8 + size + (size & 1)
    whole = b"".join(parts)
    return whole[:4] + struct.pack("<I", len(whole) - 8) + whole[8:]
for f in files(".wav")[:16]: put("wav", f, cut_wav(open(f, "rb").read()))
# An Ogg stream's headers (its codebooks) and first pages; the rest is more of the same.
for f in files(".ogg")[:8]: put("ogg", f, open(f, "rb").read()[:16384])
kinds = {"PlayerShootPattern": 1, "Bullet": 2, "BossBullet": 3, "Timeline": 4, "MinionOperation": 5, "Talk": 6, "Event": 6, "Word": 7}
for f in files(".lua")[:300]:
    parts = os.path.relpath(f, sample).split("/")
    kind = next((kinds[p] for p in reversed(parts) if p in kinds), 0)
    put("script_preprocessor", f, bytes([kind]) + open(f, "rb").read()[:3000])
# A list's first members, as the game writes them: the rest are more of the same shape.
for f in files(".json"):
    document = json.load(open(f, encoding="utf-8"))
    if isinstance(document, dict): document = dict(list(document.items())[:6])
    put("json_list", f, json.dumps(document, indent=4, ensure_ascii=False).encode())
for f in files(".vso", ".pso"): put("shader_text", f, open(f, "rb").read())
# User data is not in the tree: documents in the shapes the game writes, the first byte
# picking the reader (0 configuration, 1 global progress, 2 play slot).
config = {"bgm_vol": 40, "se_vol": 70, "window_size": 2, "enable_post_effect": 1, "key_config": {"z": 3, "esc": 9}}
progress = {"unlock_help_list": {str(i): i % 2 == 0 for i in range(10)},
            "score_data_list": {str(i): {"is_saved": i < 2, "date": "2025/02/03 09:05", "total_score": 1000 * i} for i in range(10)}}
play = json.load(open(os.path.join(top, "tests/Application/GameObjects/GOCharacter/fixtures/play_slot_fragment.json")))
for n, doc in enumerate([config, progress, play]):
    open(os.path.join(out, "user_data", "doc%d.json" % n), "wb").write(bytes([n]) + json.dumps(doc, indent=4).encode())
PY
