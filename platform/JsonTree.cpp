/*
 * Turns a JSON text into one flat run of nodes and lets JsonValue handles read it back by index.
 * JsonTree::parse copies the text, then reads value after value without recursion: open_ holds the
 * lists and objects not yet closed, and the literal, number and string readers each append a node
 * at pos_. Nodes stand in the order they are written, a container before its contents and a key
 * before its value, and `end` tells where a subtree stops, so the iterators can hop over it.
 * Handles point into the tree, so a new parse changes what older handles and string views see.
 */
#include "platform/JsonTree.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ff {

// ---- values -------------------------------------------------------------------------------------

JsonValue::Kind JsonValue::kind() const {
  return tree_->node(index_).kind();
}

// Reads the node's union without a check, as the two integer getters below do: the caller first
// makes sure that the handle is valid and of the matching kind.
bool JsonValue::boolean() const {
  return tree_->node(index_).boolean;
}

// Meant for Integer. A whole number above the range of std::int64_t is stored as Unsigned and read
// with unsignedValue().
std::int64_t JsonValue::signedValue() const {
  return tree_->node(index_).signedValue;
}

std::uint64_t JsonValue::unsignedValue() const {
  return tree_->node(index_).unsignedValue;
}

// Converts whichever number kind is stored. Whole numbers beyond 2^53 may be rounded, since a
// double has no room for all their digits. Other kinds give 0.
double JsonValue::number() const {
  const auto& n = tree_->node(index_);
  switch (n.kind()) {
    case Kind::Integer:
      return static_cast<double>(n.signedValue);
    case Kind::Unsigned:
      return static_cast<double>(n.unsignedValue);
    case Kind::Float:
      return n.number;
    default:
      return 0.0;
  }
}

// The view points into the tree's text, so it must not outlive the tree or its next parse. Only
// String nodes carry the span read here.
std::string_view JsonValue::string() const {
  const auto& n = tree_->node(index_);
  return std::string_view(tree_->text_).substr(n.text.offset, n.text.length);
}

// Scalars and strings give 0 too, because addNode() leaves the count bits at zero and only parse()
// raises them for containers.
std::size_t JsonValue::size() const {
  return valid() ? tree_->node(index_).count() : 0;
}

JsonValue::Iterator& JsonValue::Iterator::operator++() {
  // A member is its key, then its value: step over both.
  if (members_) index_ = index_ + 1;
  // In {"a":[1,2],"b":3} the nodes are 0 object, 1 "a", 2 list, 3 and 4 its numbers, 5 "b", 6 the
  // 3. From key 1 the step goes to value 2, whose end is 5: the next key.
  index_ = tree_->node(index_).end;
  return *this;
}

// The first entry directly follows its container. An empty container ends at index_ + 1, so
// begin() equals end() and a loop does nothing.
JsonValue::Iterator JsonValue::begin() const {
  return {tree_, index_ + 1, false};
}

// Serves membersEnd() too: iterators compare by index alone, so the `false` here does not matter.
JsonValue::Iterator JsonValue::end() const {
  return {tree_, tree_->node(index_).end, false};
}

JsonValue::Iterator JsonValue::membersBegin() const {
  return {tree_, index_ + 1, true};
}

JsonValue JsonValue::find(std::string_view key) const {
  if (!isObject()) return {};
  for (auto it = membersBegin(); it != membersEnd(); ++it)
    if (it.key() == key) return *it;
  return {};
}

// Walks from the front, so calling this for each index of a long list costs quadratic time; use
// the iterators there.
JsonValue JsonValue::at(std::size_t i) const {
  if (!isArray() || i >= size()) return {};
  auto it = begin();
  for (std::size_t k = 0; k < i; ++k) ++it;
  return *it;
}

std::string JsonValue::brief() const {
  if (!valid()) return "nothing";
  switch (kind()) {
    case Kind::Null:
      return "null";
    case Kind::Boolean:
      return boolean() ? "true" : "false";
    case Kind::Integer:
      return std::to_string(signedValue());
    case Kind::Unsigned:
      return std::to_string(unsignedValue());
    case Kind::Float: {
      char buffer[32];
      const int length = std::snprintf(buffer, sizeof buffer, "%.9g", number());
      return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string("a number");
    }
    // Shows the unescaped text. The limit counts bytes: 60 are shown whole, 61 are cut to 60 and
    // followed by dots.
    case Kind::String: {
      const std::string_view s = string();
      return "\"" + std::string(s.substr(0, 60)) + (s.size() > 60 ? "...\"" : "\"");
    }
    case Kind::Array:
      return size() == 0 ? "[]" : "[...]";
    case Kind::Object:
      return size() == 0 ? "{}" : "{...}";
  }
  return "a value";
}

// ---- parsing ------------------------------------------------------------------------------------

namespace {

// Exactly the four blanks that JSON allows; std::isspace would also take form feeds and vertical
// tabs.
bool isSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The length of the UTF-8 sequence at `s` (valid only: no overlong forms, no surrogates, at most
// U+10FFFF), or 0.
std::size_t utf8Length(const unsigned char* s, std::size_t available) {
  // Needs at least one available byte. ASCII bytes fall through to the final 0, so the caller has
  // to deal with them first.
  const unsigned char c = s[0];
  // Tests the bound before the byte, so a sequence cut off by the end of the text is refused
  // without reading past it.
  auto cont = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < available && s[i] >= low && s[i] <= high;
  };
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  // After 0xE0 a second byte below 0xA0 would spell a code under U+0800, which fits in two bytes.
  // The 0x90 after 0xF0 guards U+10000 in the same way.
  if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
  // A second byte above 0x9F would give a surrogate: ED A0 80 spells U+D800. After 0xF4 the cap of
  // 0x8F stops at U+10FFFF.
  if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
  if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
  if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
  return 0;
}

// Returns the number of bytes written, one to four; `out` must have room for them. U+20AC takes
// the third form: 0xE0 | 2, 0x80 | 0x02, 0x80 | 0x2C, which is E2 82 AC.
std::size_t writeUtf8(char* out, std::uint32_t code) {
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code >> 6));
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (code >> 18));
  out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

}  // namespace

// Always returns false, so a reader can report and give up in one statement. Line and column are
// counted only here, which spares a successful parse the bookkeeping. `tooDeep` is left as the
// caller set it.
bool JsonTree::fail(std::size_t at, std::string message) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < at && i < text_.size(); ++i) {
    if (text_[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  error_.line = line;
  error_.column = column;
  error_.message = std::move(message);
  return false;
}

void JsonTree::skipSpace() {
  while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
}

std::uint32_t JsonTree::addNode(JsonValue::Kind kind) {
  const std::uint32_t index = nodeCount_++;
  // True only when the index enters a block not allocated yet, as 4096 does while there is one
  // block. Blocks kept from an earlier parse are used again. New blocks are uninitialised, so
  // every field has to be set below.
  if ((index >> kBlockBits) == blocks_.size())
    blocks_.push_back(std::unique_ptr<Node[]>(new Node[kBlockMask + 1]));  // filled as it is used
  Node& n = node(index);
  // Three bits remain above the 29 count bits, just enough for the eight kinds; a ninth would not
  // fit.
  n.kindAndCount = static_cast<std::uint32_t>(kind) << kCountBits;
  // Already right for a value with nothing inside. parse() moves it on when a list or an object
  // closes.
  n.end = index + 1;
  n.unsignedValue = 0;
  return index;
}

// Reads keys as well as values; both become a String node. The unescaped text overwrites the raw
// text in the same buffer, which works because `out` never passes pos_: no escape decodes to more
// bytes than it takes up.
bool JsonTree::parseString() {
  const std::size_t start = pos_;
  ++pos_;  // the opening quote
  const std::size_t first = pos_;
  std::size_t out = pos_;  // where the unescaped text is written, in place
  const std::size_t size = text_.size();
  char* data = text_.data();
  for (;;) {
    // Reported at the opening quote, since the end of the text would not show which string was
    // left open.
    if (pos_ >= size) return fail(start, "a string without its closing quote");
    const auto c = static_cast<unsigned char>(data[pos_]);
    if (c == '"') break;
    if (c < 0x20) return fail(pos_, "a control character inside a string (write it as an escape)");
    if (c == '\\') {
      if (pos_ + 1 >= size) return fail(start, "a string without its closing quote");
      const char e = data[pos_ + 1];
      char plain = 0;
      switch (e) {
        case '"':
          plain = '"';
          break;
        case '\\':
          plain = '\\';
          break;
        case '/':
          plain = '/';
          break;
        case 'b':
          plain = '\b';
          break;
        case 'f':
          plain = '\f';
          break;
        case 'n':
          plain = '\n';
          break;
        case 'r':
          plain = '\r';
          break;
        case 't':
          plain = '\t';
          break;
        // Leaves `plain` unset; the code after the switch reads the digits.
        case 'u':
          break;
        default:
          return fail(pos_, "an unknown escape \"\\" + std::string(1, e) + "\" in a string");
      }
      if (e != 'u') {
        data[out++] = plain;
        pos_ += 2;
        continue;
      }
      auto hex4 = [&](std::size_t at, std::uint32_t& code) {
        if (at + 4 > size) return false;
        code = 0;
        for (std::size_t i = 0; i < 4; ++i) {
          const int d = hexDigit(data[at + i]);
          if (d < 0) return false;
          code = code * 16 + static_cast<std::uint32_t>(d);
        }
        return true;
      };
      std::uint32_t code = 0;
      if (!hex4(pos_ + 2, code)) return fail(pos_, "\"\\u\" needs four hexadecimal digits");
      std::size_t used = 6;
      // A low surrogate is valid only as the second half of a pair, and pairs are consumed whole
      // below, so one met here stands alone.
      if (code >= 0xDC00 && code <= 0xDFFF) return fail(pos_, "a lone low surrogate in a string");
      if (code >= 0xD800 && code <= 0xDBFF) {
        std::uint32_t low = 0;
        // The bound comes first so that both characters can be read; hex4 checks the room for its
        // own digits.
        if (pos_ + 7 >= size || data[pos_ + 6] != '\\' || data[pos_ + 7] != 'u' || !hex4(pos_ + 8, low) ||
            low < 0xDC00 || low > 0xDFFF)
          return fail(pos_, "a high surrogate without its low surrogate in a string");
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        used = 12;
      }
      if (code == 0) return fail(pos_, "a NUL character inside a string");
      // At most three bytes replace the six of a single escape, and four replace the twelve of a
      // pair, so unread text is not overwritten.
      out += writeUtf8(data + out, code);
      pos_ += used;
      continue;
    }
    if (c < 0x80) {
      data[out++] = static_cast<char>(c);
      ++pos_;
      continue;
    }
    const std::size_t length = utf8Length(reinterpret_cast<const unsigned char*>(data + pos_), size - pos_);
    if (length == 0) return fail(pos_, "a string that is not valid UTF-8");
    for (std::size_t i = 0; i < length; ++i) data[out++] = data[pos_ + i];
    pos_ += length;
  }
  ++pos_;  // the closing quote
  const std::uint32_t index = addNode(JsonValue::Kind::String);
  // For "a\nb" with its quote at offset 0, `first` is 1 and `out` ends at 4: the span is 1, 3,
  // although the raw text took four bytes.
  node(index).text.offset = static_cast<std::uint32_t>(first);
  node(index).text.length = static_cast<std::uint32_t>(out - first);
  return true;
}

// Walks the JSON grammar first and converts afterwards, because the conversion functions accept
// forms that JSON forbids, such as leading zeros. `whole` stays true while there is neither
// fraction nor exponent, and so decides which conversions are tried.
bool JsonTree::parseNumber() {
  const std::size_t start = pos_;
  const std::size_t size = text_.size();
  const char* data = text_.data();
  bool whole = true;
  if (data[pos_] == '-') ++pos_;
  if (pos_ >= size || !isDigit(data[pos_])) return fail(start, "a number needs a digit after \"-\"");
  if (data[pos_] == '0') {
    ++pos_;
    if (pos_ < size && isDigit(data[pos_])) return fail(start, "a number may not start with 0");
  } else {
    while (pos_ < size && isDigit(data[pos_])) ++pos_;
  }
  if (pos_ < size && data[pos_] == '.') {
    whole = false;
    ++pos_;
    if (pos_ >= size || !isDigit(data[pos_])) return fail(start, "a number needs a digit after \".\"");
    while (pos_ < size && isDigit(data[pos_])) ++pos_;
  }
  if (pos_ < size && (data[pos_] == 'e' || data[pos_] == 'E')) {
    whole = false;
    ++pos_;
    if (pos_ < size && (data[pos_] == '+' || data[pos_] == '-')) ++pos_;
    if (pos_ >= size || !isDigit(data[pos_])) return fail(start, "a number needs a digit in its exponent");
    while (pos_ < size && isDigit(data[pos_])) ++pos_;
  }
  const char* first = data + start;
  const char* last = data + pos_;
  if (whole) {
    std::int64_t value = 0;
    // Tries the narrowest kind first: 9223372036854775807 becomes Integer, and one more becomes
    // Unsigned. The unsigned read takes no minus sign, so a number below the signed range goes on
    // to Float.
    if (const auto r = std::from_chars(first, last, value); r.ec == std::errc{} && r.ptr == last) {
      node(addNode(JsonValue::Kind::Integer)).signedValue = value;
      return true;
    }
    std::uint64_t big = 0;
    if (const auto r = std::from_chars(first, last, big); r.ec == std::errc{} && r.ptr == last) {
      node(addNode(JsonValue::Kind::Unsigned)).unsignedValue = big;
      return true;
    }
    // Wider than 64 bits: kept as a number with a fraction would be, like other JSON readers do.
  }
  double value = 0.0;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto r = std::from_chars(first, last, value);
  const bool read = r.ec == std::errc{} && r.ptr == last;
  // Only an out-of-range result goes on to strtod, which tells the two cases apart: 1e-400 becomes
  // 0, and 1e400 becomes infinite and is refused.
  if (!read && r.ec != std::errc::result_out_of_range) return fail(start, "a number that cannot be read");
#else
  const bool read = false;  // the browser build's C++ library reads no fractions with from_chars
#endif
  if (!read) {
    // The text is a valid number already: strtod rounds one too small to zero and makes one too
    // large infinite, which is refused.
    const std::string copy(first, last);
    value = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(value)) return fail(start, "the number " + copy.substr(0, 40) + " is out of range");
  }
  node(addNode(JsonValue::Kind::Float)).number = value;
  return true;
}

// The caller picks the word by its first letter. substr clips at the end of the text, so a cut-off
// "tru" simply compares unequal. Letters after the word are refused later, where parse() expects a
// comma, a bracket or the end.
bool JsonTree::parseLiteral(std::string_view word, JsonValue::Kind kind, bool value) {
  if (std::string_view(text_).substr(pos_, word.size()) != word)
    return fail(pos_, "expected a value (a number, a string, a list, an object, true, false or null)");
  pos_ += word.size();
  node(addNode(kind)).boolean = value;
  return true;
}

// The reset below lets one tree serve many texts while it keeps its node blocks. After a false
// result the nodes are half built and open containers still have their provisional `end`, so only
// error() is of use.
bool JsonTree::parse(std::string_view input, std::size_t maxDepth) {
  error_ = {};
  nodeCount_ = 0;
  open_.clear();
  pos_ = 0;
  // Node spans and indices are 32 bits wide. Each node takes at least one byte of text, so this
  // one limit covers both.
  if (input.size() >= std::numeric_limits<std::uint32_t>::max())
    return fail(0, "the text is larger than 4 GiB");
  text_.assign(input);
  const std::size_t size = text_.size();

  // A key and its colon, at the current place.
  auto key = [&]() {
    skipSpace();
    if (pos_ >= size || text_[pos_] != '"') return fail(pos_, "expected a key in double quotes");
    if (!parseString()) return false;
    skipSpace();
    if (pos_ >= size || text_[pos_] != ':') return fail(pos_, "expected \":\" after the key");
    ++pos_;
    return true;
  };

  for (;;) {
    // One value starts here; a list or an object is opened and its first entry read next.
    skipSpace();
    if (pos_ >= size) return fail(pos_, "the text ends where a value should be");
    const char c = text_[pos_];
    bool opened = false;
    if (c == '{' || c == '[') {
      // Checked before the container is added: with a limit of 2, [[1]] passes and the third
      // bracket of [[[1]]] is refused.
      if (open_.size() >= maxDepth) {
        error_.tooDeep = true;
        return fail(pos_, "values nested deeper than " + std::to_string(maxDepth) + " levels");
      }
      const bool object = c == '{';
      open_.push_back(addNode(object ? JsonValue::Kind::Object : JsonValue::Kind::Array));
      ++pos_;
      skipSpace();
      // An empty container has to be closed here, because the next turn expects a value. That turn
      // is also what refuses a trailing comma: in [1,] the bracket stands where a value should be.
      if (pos_ < size && text_[pos_] == (object ? '}' : ']')) {
        ++pos_;
        node(open_.back()).end = nodeCount_;
        open_.pop_back();
      } else {
        if (object && !key()) return false;
        opened = true;
      }
    } else if (c == '"') {
      if (!parseString()) return false;
    } else if (c == '-' || isDigit(c)) {
      if (!parseNumber()) return false;
    } else if (c == 't') {
      if (!parseLiteral("true", JsonValue::Kind::Boolean, true)) return false;
    } else if (c == 'f') {
      if (!parseLiteral("false", JsonValue::Kind::Boolean, false)) return false;
    } else if (c == 'n') {
      if (!parseLiteral("null", JsonValue::Kind::Null, false)) return false;
    } else {
      return fail(pos_, "expected a value (a number, a string, a list, an object, true, false or null)");
    }
    // The container just opened is not complete, so it is counted only once it closes.
    if (opened) continue;

    // A value is complete: it counts for the list or object around it, which goes on or closes.
    for (;;) {
      if (open_.empty()) {
        skipSpace();
        if (pos_ != size) return fail(pos_, "more text after the end of the value");
        return true;
      }
      Node& around = node(open_.back());
      // One more would carry out of the count bits and change the node's kind.
      if (around.count() == kCountMask)
        return fail(pos_, "more entries in one list or object than a scene may hold");
      ++around.kindAndCount;
      const bool object = around.kind() == JsonValue::Kind::Object;
      skipSpace();
      if (pos_ >= size)
        return fail(pos_, object ? "the text ends inside an object" : "the text ends inside a list");
      if (text_[pos_] == ',') {
        ++pos_;
        if (object && !key()) return false;
        break;
      }
      if (text_[pos_] != (object ? '}' : ']'))
        return fail(pos_, object ? "expected \",\" or \"}\"" : "expected \",\" or \"]\"");
      ++pos_;
      // In [1,[2]] the nodes are 0 list, 1 number, 2 list, 3 number: the inner list closes with
      // end 4, then the outer one with 4 as well.
      around.end = nodeCount_;
      // The closed container is now a complete value itself, so the loop goes round again to count
      // it for its own parent.
      open_.pop_back();
    }
  }
}

}  // namespace ff
