// Capitals for the screens that show names upper-cased.
#pragma once

#include <string>
#include <string_view>

namespace text {

// UTF-8 in and out: Latin a-z, Russian а-я and ё become capitals; every other
// byte, including anything that is not valid UTF-8, is copied as it is.
std::string ToUpper(std::string_view s);

}  // namespace text
