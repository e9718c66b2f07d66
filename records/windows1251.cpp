/*
 * Both directions share one table of 256 UTF-8 strings, built on first use, whose index is the
 * byte: decoding looks up by index, encoding searches for the string.
 */
#include "records/windows1251.h"

#include <algorithm>
#include <vector>

namespace records {
namespace {

constexpr unsigned char kFirstUpperByte = 0x80;

// The code page leaves 0x98 undefined; here it stands for the control character of that number.
constexpr std::string_view kUpperHalf =
    "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
    "ђ‘’“”•–—\u0098™љ›њќћџ"
    "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї"
    "°±Ііґµ¶·ё№є»јЅѕї"
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    "абвгдежзийклмнопрстуфхцчшщъыьэюя";

std::vector<std::string> SplitIntoCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // Bytes of the form 10xxxxxx continue a character: in D0 AF, the letter "Я", AF joins D0. One
    // at the very start has nothing to join and stands alone.
    const bool continues_character = (byte & 0xC0) == 0x80 && !characters.empty();
    if (!continues_character) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

// The character of each byte.
const std::vector<std::string>& CodePage() {
  static const std::vector<std::string> kCharacters = [] {
    std::string ascii;
    for (int byte = 0; byte < kFirstUpperByte; ++byte) ascii += static_cast<char>(byte);
    // 128 ASCII characters and 128 upper ones; dropping or moving one would shift the bytes of
    // those after it.
    return SplitIntoCharacters(ascii.append(kUpperHalf));
  }();
  return kCharacters;
}

}  // namespace

std::string FromWindows1251(std::string_view bytes) {
  std::string text;
  // Unsigned, so that 0xC0 is index 192, the letter "А", and not a negative one.
  for (const unsigned char byte : bytes) text += CodePage()[byte];
  return text;
}

std::string ToWindows1251(std::string_view text) {
  std::string bytes;
  for (const std::string& character : SplitIntoCharacters(text)) {
    const auto found = std::ranges::find(CodePage(), character);
    bytes += found == CodePage().end() ? '?' : static_cast<char>(found - CodePage().begin());
  }
  return bytes;
}

}  // namespace records
