#pragma once

#include <algorithm>
#include <cstdint>
#include <numbers>

namespace assets {

constexpr double kFullTurn = 2 * std::numbers::pi;

// Eases from 0 at `from` to 1 at `to`, and stays there.
constexpr double Ramp(double value, double from, double to) {
  const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A number from -1 to 1 that looks random but depends on its arguments alone.
constexpr double Scatter(std::uint32_t a, std::uint32_t b) {
  std::uint32_t bits = a * 0x9E3779B1U + b * 0x85EBCA77U + 1;
  for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
  return (bits ^ bits >> 15) / 2147483647.5 - 1;
}

}  // namespace assets
