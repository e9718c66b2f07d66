/*
 * Converts between the table and ten blocks of 128 bytes. Reading splits the head of the file and
 * decodes each block by itself, so a bad one does not spoil the rest; writing encodes all ten
 * before the file is touched.
 */
#include "records/record_file.h"

#include <string_view>

#include "platform/file.h"
#include "records/windows1251.h"

namespace records {
namespace {

constexpr const char* kFileName = "record.rcd";
constexpr size_t kRecordSize = 128;
constexpr size_t kWordSize = 2;
static_assert(kWordSize + kMaxNameLength + kWordSize == kRecordSize);

std::uint16_t WordAt(std::string_view bytes, size_t offset) {
  // A plain char may be signed, and 0xF0 would then widen to a negative number. Bytes 2C 01 give
  // 300.
  const std::uint8_t low = bytes[offset];
  const std::uint8_t high = bytes[offset + 1];
  return low | high << 8;
}

std::string WordBytes(std::uint16_t word) {
  return {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
}

RecordEntry Decode(std::string_view record) {
  if (record.size() < kWordSize) return {};
  const size_t name_length = WordAt(record, 0);
  // A name length of 125 would need 129 bytes, more than a block has, and yields a free entry.
  if (record.size() < kWordSize + name_length + kWordSize) return {};
  return {FromWindows1251(record.substr(kWordSize, name_length)),
          static_cast<std::int16_t>(WordAt(record, kWordSize + name_length))};
}

std::string Encode(const RecordEntry& entry) {
  // Cut after conversion, when each character is one byte; cutting UTF-8 could split a letter.
  const std::string name = ToWindows1251(entry.Fio).substr(0, kMaxNameLength);
  std::string record = WordBytes(name.size()) + name + WordBytes(entry.Vist);
  record.resize(kRecordSize);
  return record;
}

}  // namespace

RecordTable ReadRecordTable(const std::filesystem::path& folder) {
  const std::string bytes = platform::ReadFileHead(folder / kFileName, kTableSize * kRecordSize);
  RecordTable table;
  // Entries beyond the end of a short file keep their defaults, which means free.
  for (size_t i = 0; i * kRecordSize < bytes.size(); ++i) {
    table[i] = Decode(std::string_view{bytes}.substr(i * kRecordSize, kRecordSize));
  }
  return table;
}

void WriteRecordTable(const std::filesystem::path& folder, const RecordTable& table) {
  std::string bytes;
  for (const RecordEntry& entry : table) bytes += Encode(entry);
  platform::ReplaceFileHead(folder / kFileName, bytes);
}

}  // namespace records
