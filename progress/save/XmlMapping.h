// The XML form of the saved records. A record names its element and lists its
// fields once, in order:
//
//   struct lCell {
//     static constexpr const char* kXmlName = "lCell";
//     int x = 0;
//     int y = 0;
//     std::optional<std::vector<int>> marks;
//     template <class V> void Fields(V& v) { v("x", x); v("y", y); v("marks", marks); }
//   };
//
// That one list drives both the writer and the reader, so they cannot
// disagree on a name or on the order. A field is one element named as the
// field; an array holds one child per item, named "int", "float" or by the
// item's record; an absent record or array (an empty optional) has no element.
// The reader starts from a record made by its constructor and overwrites only
// what the document holds, so a missing element keeps the constructor's value.
#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

namespace XmlMapping {

template <class T>
concept Record = requires {
  { T::kXmlName } -> std::convertible_to<const char*>;
};

// A value the reader cannot take; reading the document fails as a whole.
class BadValue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Invariant decimal text of the scalars.
std::string Format(int value);
std::string Format(float value);
std::string Format(bool value);
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

template <class T>
const char* ItemName() {
  if constexpr (std::is_same_v<T, int>) {
    return "int";
  } else if constexpr (std::is_same_v<T, float>) {
    return "float";
  } else {
    return T::kXmlName;
  }
}

class Writer {
 public:
  explicit Writer(pugi::xml_node node) : node_(node) {}

  template <class T>
  void operator()(const char* name, const T& value) {
    Put(node_.append_child(name), value);
  }
  template <class T>
  void operator()(const char* name, const std::optional<T>& value) {
    if (value) (*this)(name, *value);
  }

  template <Record T>
  static void Put(pugi::xml_node node, const T& record) {
    Writer writer(node);
    // The field list takes its record by reference; the writer only reads.
    const_cast<T&>(record).Fields(writer);
  }
  template <class T>
  static void Put(pugi::xml_node node, const std::vector<T>& items) {
    for (const T& item : items) Put(node.append_child(ItemName<T>()), item);
  }
  static void Put(pugi::xml_node node, int value) { PutText(node, Format(value)); }
  static void Put(pugi::xml_node node, float value) { PutText(node, Format(value)); }
  static void Put(pugi::xml_node node, bool value) { PutText(node, Format(value)); }

 private:
  static void PutText(pugi::xml_node node, const std::string& text) {
    node.append_child(pugi::node_pcdata).set_value(text.c_str());
  }

  pugi::xml_node node_;
};

class Reader {
 public:
  explicit Reader(pugi::xml_node node) : node_(node) {}

  template <class T>
  void operator()(const char* name, T& value) {
    if (pugi::xml_node child = node_.child(name)) Take(child, value);
  }
  template <class T>
  void operator()(const char* name, std::optional<T>& value) {
    pugi::xml_node child = node_.child(name);
    if (!child) return;
    T read{};
    Take(child, read);
    value = std::move(read);
  }

  template <Record T>
  static void Take(pugi::xml_node node, T& record) {
    OnlyElements(node);
    Reader reader(node);
    record.Fields(reader);
  }
  // The document's items replace the array's, however many it has.
  template <class T>
  static void Take(pugi::xml_node node, std::vector<T>& items) {
    OnlyElements(node);
    items.clear();
    for (pugi::xml_node item : node.children(ItemName<T>())) Take(item, items.emplace_back());
  }
  static void Take(pugi::xml_node node, int& value) { value = ParseInt(OnlyText(node)); }
  static void Take(pugi::xml_node node, float& value) { value = ParseFloat(OnlyText(node)); }
  static void Take(pugi::xml_node node, bool& value) { value = ParseBool(OnlyText(node)); }

 private:
  // The writer never mixes text and elements. A mix is damage: with no
  // checksum in the file, a damaged block would otherwise pass unseen as
  // stray text between elements.
  static void OnlyElements(pugi::xml_node node);
  static const char* OnlyText(pugi::xml_node node);

  pugi::xml_node node_;
};

// The whole document: an XML declaration and `root` as its element.
std::string Serialize(const pugi::xml_document& document);
template <Record T>
std::string Write(const T& root) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  Writer::Put(document.append_child(T::kXmlName), root);
  return Serialize(document);
}

// The one element of a well-formed document, if it is named `rootName`.
std::optional<pugi::xml_node> RootOf(pugi::xml_document& document, std::string_view text, const char* rootName);
// None for text that is not well-formed, another root or a value of the
// wrong form.
template <Record T>
std::optional<T> Read(std::string_view text) {
  pugi::xml_document document;
  std::optional<pugi::xml_node> root = RootOf(document, text, T::kXmlName);
  if (!root) return std::nullopt;
  T record{};
  try {
    Reader::Take(*root, record);
  } catch (const BadValue&) {
    return std::nullopt;
  }
  return record;
}

}  // namespace XmlMapping
