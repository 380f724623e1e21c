#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class JsonTree;

// One value of a parsed JSON text: a handle (its tree and its place in it), cheap to copy. A value
// made by default, or a member that find() did not find, is not valid and is of no kind.
class JsonValue {
 public:
  enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  JsonValue() = default;
  JsonValue(const JsonTree* tree, std::uint32_t index) : tree_(tree), index_(index) {}

  bool valid() const { return tree_ != nullptr; }
  Kind kind() const;
  bool isNull() const { return valid() && kind() == Kind::Null; }
  bool isBoolean() const { return valid() && kind() == Kind::Boolean; }
  // A whole number written without a fraction or an exponent.
  bool isInteger() const { return valid() && (kind() == Kind::Integer || kind() == Kind::Unsigned); }
  bool isNumber() const { return isInteger() || (valid() && kind() == Kind::Float); }
  bool isString() const { return valid() && kind() == Kind::String; }
  bool isArray() const { return valid() && kind() == Kind::Array; }
  bool isObject() const { return valid() && kind() == Kind::Object; }

  bool boolean() const;
  // Integer values below zero fit std::int64_t; Unsigned ones are above its range.
  bool negative() const { return kind() == Kind::Integer && signedValue() < 0; }
  std::int64_t signedValue() const;
  std::uint64_t unsignedValue() const;
  double number() const;  // any number
  std::string_view string() const;

  // Entries of a list, members of an object.
  std::size_t size() const;

  class Iterator {
   public:
    Iterator(const JsonTree* tree, std::uint32_t index, bool members)
        : tree_(tree), index_(index), members_(members) {}
    JsonValue operator*() const { return {tree_, members_ ? index_ + 1 : index_}; }
    // For a member: its key.
    std::string_view key() const { return JsonValue(tree_, index_).string(); }
    Iterator& operator++();
    bool operator!=(const Iterator& other) const { return index_ != other.index_; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const JsonTree* tree_;
    std::uint32_t index_;
    bool members_;
  };
  // A list's entries.
  Iterator begin() const;
  Iterator end() const;
  // An object's members: `for (auto it = v.membersBegin(); it != v.membersEnd(); ++it)`.
  Iterator membersBegin() const;
  Iterator membersEnd() const { return end(); }
  // The member of that key (the first one written), or a value that is not valid.
  JsonValue find(std::string_view key) const;
  // Entry `i` of a list, counted from the front.
  JsonValue at(std::size_t i) const;
  // The text of this value written again, shortened for a message ("{...}" past 60 characters).
  std::string brief() const;

 private:
  const JsonTree* tree_ = nullptr;
  std::uint32_t index_ = 0;
};

// A JSON text parsed into one flat array of values (no allocation per value). Strings stay in the
// tree's own copy of the text, unescaped in place. Strict: no trailing commas, no comments, valid
// UTF-8 only, numbers that overflow a double refused, nesting deeper than the limit refused.
class JsonTree {
 public:
  struct Error {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;
    bool tooDeep = false;
  };

  // False when the text is refused; error() then says why and where.
  bool parse(std::string_view text, std::size_t maxDepth);
  const Error& error() const { return error_; }
  JsonValue root() const { return {this, 0}; }

 private:
  friend class JsonValue;
  struct Span {
    std::uint32_t offset;
    std::uint32_t length;
  };
  // Sixteen bytes: the kind in the top bits of `kindAndCount`, the entries or members below.
  struct Node {
    std::uint32_t kindAndCount;
    std::uint32_t end;  // the index past this value and everything inside it
    union {
      bool boolean;
      std::int64_t signedValue;
      std::uint64_t unsignedValue;
      double number;
      Span text;
    };
    JsonValue::Kind kind() const { return static_cast<JsonValue::Kind>(kindAndCount >> kCountBits); }
    std::uint32_t count() const { return kindAndCount & kCountMask; }
  };
  static constexpr std::uint32_t kCountBits = 29;
  static constexpr std::uint32_t kCountMask = (1u << kCountBits) - 1;
  // Nodes live in blocks of 64 KiB: a large file needs no single huge buffer (which the allocator
  // would map afresh from the system on every load) and growing never moves what is there.
  static constexpr std::uint32_t kBlockBits = 12;
  static constexpr std::uint32_t kBlockMask = (1u << kBlockBits) - 1;
  Node& node(std::uint32_t i) { return blocks_[i >> kBlockBits][i & kBlockMask]; }
  const Node& node(std::uint32_t i) const { return blocks_[i >> kBlockBits][i & kBlockMask]; }

  bool fail(std::size_t at, std::string message);
  void skipSpace();
  bool parseString();
  bool parseNumber();
  bool parseLiteral(std::string_view word, JsonValue::Kind kind, bool value);
  std::uint32_t addNode(JsonValue::Kind kind);

  std::string text_;
  std::vector<std::unique_ptr<Node[]>> blocks_;  // kept for the next parse
  std::uint32_t nodeCount_ = 0;
  std::vector<std::uint32_t> open_;  // the lists and objects being read, outermost first
  std::size_t pos_ = 0;
  Error error_;
};

}  // namespace ff
