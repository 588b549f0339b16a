/*
 * Codes bytes into an LZ stream. The stream opens with a 9-byte header (decoded size, stream size,
 * escape byte), followed by literals and escape-introduced matches. Encoder keeps hash chains over
 * 4-byte prefixes: insert links positions, find walks up to effort older candidates, and run
 * chooses between a match and a lazily checked match one byte later. Positions must be inserted in
 * increasing order, since inserted_ makes insert ignore any position at or before the last one.
 */
#include "LzEncoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tools {

namespace {

constexpr size_t kMinMatch = 4;
constexpr size_t kMaxMatch = 8195;
constexpr size_t kMaxDistance = size_t(1) << 24;
// Hash table bits for an input size: small inputs get a small table.
int hashBits(size_t size) {
    // Grows the table until it covers the input, capped at 16 bits; e.g. 1000 bytes give 10 bits.
    int bits = 8;
    while (bits < 16 && (size_t(1) << bits) < size) ++bits;
    return bits;
}

size_t distanceBytes(size_t distance) {
    // Distances are stored minus one, so a distance of 256 still fits in one byte.
    const size_t d = distance - 1;
    return d < 0x100 ? 1 : d < 0x10000 ? 2 : 3;
}

// Bytes a match takes in the stream.
size_t matchCost(size_t length, size_t distance) {
    // Counts the escape and code bytes, one extra byte when the length field passes 31, and the
    // distance bytes; e.g. length 40 at distance 300 costs 2 + 1 + 2 = 5.
    return 2 + (length - kMinMatch > 31 ? 1 : 0) + distanceBytes(distance);
}

struct Match {
    size_t length = 0;
    size_t distance = 0;
};

class Encoder {
public:
    Encoder(const uint8_t* data, size_t size, int effort)
        : data_(data), size_(size), effort_(std::max(effort, 1)), bits_(hashBits(size)), head_(size_t(1) << bits_, -1),
          prev_(size, -1) {}

    std::vector<uint8_t> run() {
        // The header stores both sizes as 32-bit values.
        if (size_ > UINT32_MAX - 16) throw std::length_error("lzEncode: input too large");
        // The least frequent byte value is the escape: it costs two bytes as a literal.
        std::array<size_t, 256> counts{};
        for (size_t i = 0; i < size_; ++i) ++counts[data_[i]];
        // Picks the first value with the lowest count, so a byte value absent from the input makes
        // escaping cost nothing.
        escape_ = uint8_t(std::min_element(counts.begin(), counts.end()) - counts.begin());

        // Reserves room for the header, which is filled in once the stream length is known.
        out_.assign(9, 0);
        size_t pos = 0;
        while (pos < size_) {
            Match m = find(pos);
            if (m.length >= kMinMatch && pos + 1 < size_) {
                // Lazy step: a better match one byte on wins over this one.
                insert(pos);
                const Match next = find(pos + 1);
                // The extra 1 pays for the literal the later match needs; e.g. gains 3 and 5 take
                // the later match.
                if (gain(next) > gain(m) + 1) {
                    literal(data_[pos]);
                    ++pos;
                    m = next;
                } else {
                    emitMatch(m);
                    // The loop starts at 1 because pos was inserted above.
                    for (size_t i = 1; i < m.length; ++i) insert(pos + i);
                    pos += m.length;
                    continue;
                }
                // A later candidate that is no match leaves only the literal, and the loop
                // continues from the new pos.
                if (m.length < kMinMatch) continue;
                emitMatch(m);
                // The loop starts at 0 because the new pos was only searched, never inserted.
                for (size_t i = 0; i < m.length; ++i) insert(pos + i);
                pos += m.length;
                continue;
            }
            insert(pos);
            literal(data_[pos]);
            ++pos;
        }
        const uint32_t decoded = uint32_t(size_);
        const uint32_t stream = uint32_t(out_.size());
        for (int i = 0; i < 4; ++i) {
            out_[i] = uint8_t(decoded >> (8 * i));
            out_[4 + i] = uint8_t(stream >> (8 * i));
        }
        out_[8] = escape_;
        return std::move(out_);
    }

private:
    static long gain(const Match& m) {
        return m.length < kMinMatch ? 0 : long(m.length) - long(matchCost(m.length, m.distance));
    }

    uint32_t hash4(const uint8_t* p) const {
        const uint32_t v = p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
        // A multiplicative hash keeps the top bits_ bits of the product.
        return (v * 2654435761u) >> (32 - bits_);
    }

    void insert(size_t pos) {
        // Skips positions with fewer than 4 bytes left and positions already inserted.
        if (pos + kMinMatch > size_ || inserted_ > pos) return;
        const uint32_t h = hash4(data_ + pos);
        prev_[pos] = head_[h];
        head_[h] = long(pos);
        inserted_ = pos + 1;
    }

    Match find(size_t pos) const {
        Match best;
        if (pos + kMinMatch > size_) return best;
        const size_t limit = std::min(kMaxMatch, size_ - pos);
        // A position already in its chain starts from its own older link, so it never matches
        // itself.
        long cand = pos < inserted_ ? prev_[pos] : head_[hash4(data_ + pos)];
        for (int tries = 0; cand >= 0 && tries < effort_; ++tries, cand = prev_[size_t(cand)]) {
            const size_t distance = pos - size_t(cand);
            // Chains run from newest to oldest, so once one candidate is too far away every later
            // one is too.
            if (distance > kMaxDistance) break;
            const uint8_t* a = data_ + cand;
            const uint8_t* b = data_ + pos;
            // A candidate that differs at the best length cannot be longer, so it is not measured.
            if (best.length >= kMinMatch && a[best.length] != b[best.length]) continue;
            size_t n = 0;
            while (n < limit && a[n] == b[n]) ++n;
            // Hash collisions can give matches shorter than 4, and these are dropped along with
            // any match that saves no more bytes than the best one.
            if (n >= kMinMatch && long(n) - long(matchCost(n, distance)) > gain(best)) {
                best = {n, distance};
                if (n == limit) break;
            }
        }
        if (best.length >= kMinMatch && gain(best) <= 0) best = {};
        return best;
    }

    void literal(uint8_t b) {
        out_.push_back(b);
        if (b == escape_) out_.push_back(b);
    }

    void emitMatch(const Match& m) {
        const size_t lengthField = m.length - kMinMatch;
        const size_t dBytes = distanceBytes(m.distance);
        // Bits 3-7 hold the low 5 length bits, bit 2 marks a longer length, and bits 0-1 hold the
        // distance byte count minus 1.
        uint32_t code = uint32_t((lengthField & 31) << 3) | uint32_t(dBytes - 1);
        if (lengthField > 31) code |= 4;
        out_.push_back(escape_);
        // Values from the escape upward are shifted by one, because an escape followed by itself
        // means a literal escape byte.
        out_.push_back(uint8_t(code >= escape_ ? code + 1 : code));
        // Sends the length bits above the low 5.
        if (lengthField > 31) out_.push_back(uint8_t(lengthField >> 5));
        const size_t d = m.distance - 1;
        // Writes the distance minus one, low byte first.
        for (size_t i = 0; i < dBytes; ++i) out_.push_back(uint8_t(d >> (8 * i)));
    }

    const uint8_t* data_;
    size_t size_;
    int effort_;
    int bits_;
    uint8_t escape_ = 0;
    std::vector<long> head_;
    std::vector<long> prev_;
    size_t inserted_ = 0;
    std::vector<uint8_t> out_;
};

}  // namespace

std::vector<uint8_t> lzEncode(const uint8_t* data, size_t size, int effort) {
    return Encoder(data, size, effort).run();
}

}  // namespace tools
