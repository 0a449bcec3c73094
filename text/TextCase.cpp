#include "text/TextCase.h"

namespace text {

std::string ToUpper(std::string_view s) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
      continue;
    }
    if (i + 1 == out.size()) break;
    // Two-byte Cyrillic: а-п is D0 B0..BF, р-я D1 80..8F, ё D1 91;
    // А-П is D0 90..9F, Р-Я D0 A0..AF, Ё D0 81.
    auto next = static_cast<unsigned char>(out[i + 1]);
    if (c == 0xD0 && next >= 0xB0 && next <= 0xBF) {
      out[i + 1] = static_cast<char>(next - 0x20);
    } else if (c == 0xD1 && next >= 0x80 && next <= 0x8F) {
      out[i] = static_cast<char>(0xD0);
      out[i + 1] = static_cast<char>(next + 0x20);
    } else if (c == 0xD1 && next == 0x91) {
      out[i] = static_cast<char>(0xD0);
      out[i + 1] = static_cast<char>(0x81);
    } else {
      continue;
    }
    ++i;  // the pair is done
  }
  return out;
}

}  // namespace text
