/*
 * The caller constructs the dialog with the misses, shows it and then reads Name(); the record
 * code is fixed at construction and leaves the dialog only through its message box.
 */
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/utility_library.h"
#include "records/record_file.h"

namespace records {

// Asks for the winner's name, and shows the record code on request.
class NewRecordDialog : public platform::Form {
 public:
  NewRecordDialog(int misses, platform::UtilityLibrary& library);

  // Reads the text box as it stands, however the dialog was closed; untouched, it gives the
  // initial text.
  std::string Name() const { return name.Text(); }

 private:
  void ShowCode() const;

  // clang-format off
  platform::TextBox name    {*this, "Text1",    {1320, 480, 2175, 285}, "Без имени", kMaxNameLength};
  platform::Button  ok      {*this, "Command1", {2280, 960, 1215, 255}, "ОК"};
  platform::Button  get_code{*this, "Command2", { 120, 960, 1935, 255}, "Получить код"};
  platform::Label   prompt  {*this, "Label1",   { 240, 480,  975, 255}, "Ваше имя"};
  // Empty here because its text depends on the misses; the constructor fills it in.
  platform::Label   result  {*this, "Label2",   { 120,   0, 3375, 375}, "", {.font = {12}, .centred = true}};
  // clang-format on

  const std::string RecordCode;
};

}  // namespace records
