/*
 * The constructor builds the record code once, so each press of the code button shows the same
 * one, and connects the buttons to their actions.
 */
#include "records/new_record_dialog.h"

#include "platform/message_box.h"
#include "settings.h"

namespace records {
namespace {

// The maker's site drops the random digits at both ends and reads the count back.
std::string BuildRecordCode(int misses, platform::UtilityLibrary& library) {
  const int first = library.Tools().RandomBetween(111, 999);
  const int last = library.Tools().RandomBetween(111, 999);
  // Draws from 111 to 999 have three digits each, so the sum between them can be cut out whatever
  // its length: draws 250 and 731 give "qar12250", the sum, "731".
  return "qar12" + std::to_string(first) + std::to_string(misses + settings::CodeAddend) +
         std::to_string(last);
}

}  // namespace

NewRecordDialog::NewRecordDialog(int misses, platform::UtilityLibrary& library)
    : Form{"Form7", Kind::Dialog, {3615, 1350}, "У вас рекорд !!!"},
      RecordCode{BuildRecordCode(misses, library)} {
  result.SetCaption("Вы сделали " + std::to_string(misses) + " выстрелов");
  ok.MakeDefault();
  // Hiding keeps the text box alive, so that Name() still works afterwards.
  ok.OnClick([this] { Hide(); });
  get_code.OnClick([this] { ShowCode(); });
}

void NewRecordDialog::ShowCode() const {
  platform::ShowMessage(
      "Получение кода",
      "Ваш код: " + RecordCode + "\r\n" +
          "Этот код вы можете отослать по e-mail или с помощь формы находящийся  на сайте " +
          settings::kRecordPage + " \r\n");
}

}  // namespace records
