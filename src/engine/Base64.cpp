/*
 * Converts between bytes and Base64 text by regrouping bits, 8 at a time on one side and 6 on the
 * other. Decoding collects symbols in an accumulator and checks length and padding at the end;
 * empty text gives an empty list, not a failure.
 */
#include "engine/Base64.h"

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    unsigned acc = 0;
    int bits = 0;
    std::size_t symbols = 0;
    std::size_t padding = 0;
    for (char c : text) {
        if (isBlank(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after padding
        int v = valueOf(c);
        if (v < 0) return std::nullopt;
        ++symbols;
        // "TW" has values 19 and 22, making 1238 in 12 bits; shifting out the lower 4 gives 77,
        // the letter M. Older bits overflow harmlessly, as the mask keeps 8.
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    std::size_t rest = symbols % 4;
    // A single leftover symbol carries 6 bits, too few for a byte.
    if (rest == 1) return std::nullopt;
    // Padding, when present, must fill the last group: two symbols take "==", three take "=".
    if (padding > 0 && (rest == 0 || rest + padding != 4)) return std::nullopt;
    return out;
}

std::string Base64::encode(const std::vector<std::uint8_t>& data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        unsigned n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(n >> s) & 63];
    }
    std::size_t left = data.size() - i;
    // One byte left gives two symbols and "==": 77 becomes "TQ==".
    if (left > 0) {
        unsigned n = data[i] << 16;
        if (left == 2) n |= data[i + 1] << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += left == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace engine
