#include "progress/save/XmlMapping.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace XmlMapping {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A leading "+" is a sign the number parser does not take.
std::string_view DropPlus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
T ParseNumber(std::string_view text, const char* what) {
  text = DropPlus(Trim(text));
  T value{};
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || err != std::errc() || end != text.data() + text.size()) {
    // The text itself stays out of the message: it is the player's save.
    throw BadValue(std::string("not ") + what);
  }
  return value;
}

// Well-formed UTF-8 of characters that XML allows. The parser does not check
// this itself, and with no checksum in the file it is what shows a damaged
// block of cipher text: its sixteen random bytes are almost never such text.
bool IsXmlText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
      ++i;
      continue;
    }
    const std::size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 ? 2 : 0;
    if (length == 0 || c > 0xf4 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::string Format(int value) { return std::to_string(value); }

std::string Format(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

std::string Format(bool value) { return value ? "true" : "false"; }

int ParseInt(std::string_view text) { return ParseNumber<int>(text, "an integer"); }

float ParseFloat(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t == "NaN") return NAN;
  if (t == "INF") return INFINITY;
  if (t == "-INF") return -INFINITY;
  // Only the three names above stand for the special values.
  if (t.find_first_of("iInN") != std::string_view::npos) throw BadValue("not a number");
  return ParseNumber<float>(t, "a number");
}

bool ParseBool(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t == "true" || t == "1") return true;
  if (t == "false" || t == "0") return false;
  throw BadValue("not a boolean");
}

void Reader::OnlyElements(pugi::xml_node node) {
  for (pugi::xml_node child : node.children()) {
    // Space between elements is not kept by the parser; any text left is not space.
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) throw BadValue("text among fields");
  }
}

const char* Reader::OnlyText(pugi::xml_node node) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) throw BadValue("elements in a value");
  }
  return node.child_value();
}

std::string Serialize(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

std::optional<pugi::xml_node> RootOf(pugi::xml_document& document, std::string_view text, const char* rootName) {
  if (!IsXmlText(text)) return std::nullopt;
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return std::nullopt;
  pugi::xml_node root;
  for (pugi::xml_node node : document.children()) {
    if (node.type() != pugi::node_element) continue;
    if (root) return std::nullopt;  // a second root
    root = node;
  }
  if (!root || std::string_view(root.name()) != rootName) return std::nullopt;
  return root;
}

}  // namespace XmlMapping
