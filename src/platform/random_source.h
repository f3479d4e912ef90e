#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one source of random numbers of the client; tests inject a seeded or
// scripted one.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A number from 0 to bound - 1; 0 when bound is 0 or less.
  virtual int Next(int bound) = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int Next(int bound) override {
    if (bound <= 0) return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
