#pragma once

namespace sampledata {

// The English wording of the texts and caption-and-message pairs that the
// sample world's screens show: each says what it is for, where a numbered
// placeholder would leave the player guessing. Every other number keeps its
// placeholder.
struct EnglishPair {
  const char* caption;
  const char* message;
};

// nullptr when text n keeps its placeholder.
const char* EnglishText(int n);
// nullptr when pair n keeps its placeholder.
const EnglishPair* EnglishPairOf(int n);

}  // namespace sampledata
