/*
 * A dialog whose headings and button are declared in place, while the constructor adds the rows
 * from the table, to which no reference is kept.
 */
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "records/record_file.h"

namespace records {

class RecordView : public platform::Form {
 public:
  explicit RecordView(const RecordTable& table);

 private:
  static constexpr platform::LabelStyle kHeading{.centred = true, .boxed = true};

  // clang-format off
  platform::Label  name_heading {*this, "Label1",   { 120,  120, 1935, 255}, "Имя",       kHeading};
  platform::Label  count_heading{*this, "Label2",   {2160,  120, 1095, 255}, "Выстрелов", kHeading};
  platform::Button ok           {*this, "Command1", { 120, 4200, 3135, 375}, "ОК"};
  // clang-format on
  std::vector<platform::Label> names;
  // Runs parallel to names: the same index in both is the same row of the table.
  std::vector<platform::Label> counts;
};

}  // namespace records
