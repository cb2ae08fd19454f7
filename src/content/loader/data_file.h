#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace bw {

/// Its text is "file:line: what is wrong".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One of the words that a file may use for something.
template <class T>
struct Word {
    std::string_view name;
    T meaning;
};

/// A value in a data file, or the place where one is missing. It keeps its file alive. Reading it as
/// something that it is not throws a DataError, and so does reading a missing one without a fallback.
class Value {
public:
    /// The top table of a TOML text. `path` only names it in messages.
    static Value Parse(std::string_view text, const std::string& path);
    /// The top table of a TOML file.
    static Value Read(const std::string& path);

    /// It is there.
    explicit operator bool() const { return node_ != nullptr; }
    bool IsText() const;
    bool IsTable() const;
    /// A list of numbers.
    bool IsPoint() const;

    /// A key of this table. All keys of a missing table are missing.
    Value operator[](std::string_view key) const;
    /// This, unless it is missing.
    Value Or(const Value& other) const { return *this || !other ? *this : other; }
    /// The entries of a list; none when it is missing. Anything else, a point too, is a list of one.
    std::vector<Value> Items() const;
    /// The same, but the numbers of a list count singly.
    std::vector<Value> Numbers() const;

    std::string Text() const;
    /// False when it is missing.
    bool Flag() const;
    float Number() const;
    /// Above 0.
    float Positive(std::optional<float> fallback = {}) const;
    int Whole(int least, int most, std::optional<int> fallback = {}) const;
    /// [x, y, z], or [x, z] with a y of 0.
    Vec3 Point() const;

    /// The meaning of the word that it is.
    template <class T, size_t N>
    T Choice(const Word<T> (&words)[N], std::optional<std::type_identity_t<T>> fallback = {}) const {
        if (!*this && fallback) return *fallback;
        std::vector<std::string_view> names;
        for (const Word<T>& word : words) names.push_back(word.name);
        return words[IndexAmong(names)].meaning;
    }
    size_t IndexAmong(std::span<const std::string_view> names) const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view what) const;
    /// Fails at the first key in or below it that nobody has asked for. Call it once all is read.
    void RejectUnknownKeys() const;

private:
    struct File;
    struct Node;

    Value(std::shared_ptr<File> file, const Node* node, std::string key, int line);

    Value Within(const Node& node) const;
    [[noreturn]] void Expected(std::string_view what) const;

    std::shared_ptr<File> file_;
    const Node* node_;
    std::string key_;  ///< For an entry of a list, the list's.
    int line_;         ///< For a missing value, its table's.
};

}  // namespace bw
