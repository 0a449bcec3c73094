// Standard Base64 (the "+/" alphabet with "=" padding) on one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Base64 {

std::string Encode(std::string_view bytes);
// None unless `text` is whole four-character groups of the alphabet, padded
// only at its end; nothing else (no line breaks, no spaces) is accepted.
std::optional<std::string> Decode(std::string_view text);

}  // namespace engine::Base64
