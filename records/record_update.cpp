#include "records/record_update.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "records/new_record_dialog.h"
#include "records/record_file.h"

namespace records {
namespace {

// The first row from the top that is free or holds more misses. An equal result came first, and
// stays above.
std::optional<int> PlaceFor(int misses, const RecordTable& table) {
  for (int row = 0; row < kTableSize; ++row) {
    if (table[row].IsFree() || misses < table[row].Vist) return row;
  }
  return std::nullopt;
}

std::int16_t StoredCount(int misses) {
  return std::min<int>(misses, std::numeric_limits<std::int16_t>::max());
}

std::string AskForName(int misses, platform::UtilityLibrary& library) {
  NewRecordDialog dialog{misses, library};
  dialog.ShowModal();
  return dialog.Name();
}

}  // namespace

void RecordUpdate(int misses, const std::filesystem::path& folder,
                  platform::UtilityLibrary& library) {
  RecordTable table = ReadRecordTable(folder);
  const std::optional<int> SlotCounter = PlaceFor(misses, table);
  if (!SlotCounter) return;

  const RecordEntry entry{AskForName(misses, library), StoredCount(misses)};
  std::shift_right(table.begin() + *SlotCounter, table.end(), 1);
  table[*SlotCounter] = entry;
  WriteRecordTable(folder, table);
}

}  // namespace records
