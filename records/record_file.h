#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// record.rcd begins with ten records of 128 bytes; whatever follows them is left alone.
//
//   2 bytes  n, the length of the name     (numbers are little-endian)
//   n bytes  the name, in Windows-1251
//   2 bytes  the count, signed
//   the rest is written as zeros and never read
namespace records {

constexpr int kTableSize = 10;
constexpr int kMaxNameLength = 124;

struct RecordEntry {
  std::string Fio;        // The winner's name.
  std::int16_t Vist = 0;  // The winner's misses.

  bool IsFree() const { return Vist == 0; }
  bool operator==(const RecordEntry&) const = default;
};

using RecordTable = std::array<RecordEntry, kTableSize>;

// A record that is missing, cut short or malformed reads as a free entry.
RecordTable ReadRecordTable(const std::filesystem::path& folder);

// All or nothing.
void WriteRecordTable(const std::filesystem::path& folder, const RecordTable& table);

}  // namespace records
