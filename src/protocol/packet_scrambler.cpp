/*
 * Scrambles and unscrambles payloads with three steps: reversing each run of bytes the key
 * divides, interleaving front and back bytes, and flipping high bits. The reversal picks runs by
 * byte value, so sending does it first and receiving does it last.
 */
#include "protocol/packet_scrambler.h"

#include <algorithm>
#include <array>

namespace protocol {

namespace {

// Which byte values a key divides; built once per call, far cheaper than a
// division per byte.
std::array<bool, 256> DivisibleBy(std::uint8_t key) {
  // For key 3 the marked values are 0, 3, 6, ... 255; byte 0 is marked for every nonzero key.
  std::array<bool, 256> table{};
  if (key == 0) return table;
  for (int b = 0; b < 256; b += key) table[b] = true;
  return table;
}

inline char Flip(char c) {
  const auto b = static_cast<std::uint8_t>(c);
  return static_cast<char>(b == 128 ? b : b ^ 0x80);
}

// out[0..n) = in[0], in[n-1], in[1], in[n-2], ...; flips each byte when asked.
template <bool kFlip>
void Interleave(const char* in, std::size_t n, char* out) {
  std::size_t front = 0;
  std::size_t back = n;
  std::size_t o = 0;
  // With n = 5 the output is a, e, b, d, c: the loop writes pairs while two bytes remain, and the
  // line after it writes the middle byte of an odd length.
  while (front + 1 < back) {
    out[o++] = kFlip ? Flip(in[front]) : in[front];
    out[o++] = kFlip ? Flip(in[back - 1]) : in[back - 1];
    ++front;
    --back;
  }
  if (front < back) out[o] = kFlip ? Flip(in[front]) : in[front];
}

// The inverse of Interleave: odd positions (from 1) in order, then even
// positions in reverse order; flips each byte when asked.
template <bool kFlip>
void Deinterleave(const char* in, std::size_t n, char* out) {
  // For n = 5 and input a e b d c, the even indices a b c fill the front in order and the odd
  // indices e d fill from the back, giving a b c d e.
  const std::size_t odd = (n + 1) / 2;
  for (std::size_t i = 0; i < odd; ++i) out[i] = kFlip ? Flip(in[2 * i]) : in[2 * i];
  for (std::size_t i = 0; i < n / 2; ++i)
    out[n - 1 - i] = kFlip ? Flip(in[2 * i + 1]) : in[2 * i + 1];
}

}  // namespace

void PacketScrambler::MultipleReversalInPlace(std::uint8_t key, char* bytes, std::size_t size) {
  const auto divisible = DivisibleBy(key);
  std::size_t i = 0;
  while (i < size) {
    // Key 2 on 4 6 1 8: the run 4 6 becomes 6 4, the byte 1 is skipped, and the one-byte run 8
    // stays.
    if (!divisible[static_cast<std::uint8_t>(bytes[i])]) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < size && divisible[static_cast<std::uint8_t>(bytes[end])]) ++end;
    std::reverse(bytes + i, bytes + end);
    i = end;
  }
}

std::string PacketScrambler::MultipleReversal(std::uint8_t key, std::string_view bytes) {
  std::string out(bytes);
  MultipleReversalInPlace(key, out.data(), out.size());
  return out;
}

std::string PacketScrambler::FlipHighBits(std::string_view bytes) {
  std::string out(bytes.size(), '\0');
  std::transform(bytes.begin(), bytes.end(), out.begin(), Flip);
  return out;
}

std::string PacketScrambler::ReverseAndInterleave(std::uint8_t key, std::string_view bytes) {
  std::string reversed = MultipleReversal(key, bytes);
  std::string out(bytes.size(), '\0');
  Interleave<false>(reversed.data(), reversed.size(), out.data());
  return out;
}

std::string PacketScrambler::DeinterleaveAndReverse(std::uint8_t key, std::string_view bytes) {
  std::string out(bytes.size(), '\0');
  Deinterleave<false>(bytes.data(), bytes.size(), out.data());
  MultipleReversalInPlace(key, out.data(), out.size());
  return out;
}

void PacketScrambler::ScrambleInto(std::uint8_t key, char* payload, std::size_t size, char* out) {
  MultipleReversalInPlace(key, payload, size);
  // The flip is folded into the interleave pass because it acts on each byte alone; what matters
  // is only that it comes after the reversal.
  Interleave<true>(payload, size, out);
}

std::string PacketScrambler::ScramblePayload(std::uint8_t key, std::string_view payload) {
  std::string work(payload);
  std::string out(payload.size(), '\0');
  ScrambleInto(key, work.data(), work.size(), out.data());
  return out;
}

bool PacketScrambler::UnscramblePayload(std::uint8_t key, std::string_view payload,
                                        std::string& out) {
  // Checked before the resize, so a refused key leaves out as it was.
  if (key == 0) return false;
  out.resize(payload.size());
  Deinterleave<true>(payload.data(), payload.size(), out.data());
  MultipleReversalInPlace(key, out.data(), out.size());
  return true;
}

}  // namespace protocol
