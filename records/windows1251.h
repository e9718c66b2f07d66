#pragma once

#include <string>
#include <string_view>

// Between the program's UTF-8 and the code page of the record file. Each of the 256 bytes
// survives the way there and back.
namespace records {

std::string FromWindows1251(std::string_view bytes);

// A character that the code page lacks becomes "?".
std::string ToWindows1251(std::string_view text);

}  // namespace records
