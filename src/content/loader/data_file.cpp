/*
 * Turns TOML text into a tree of nodes that remember their line, and hands out Value objects that
 * point into it. Lookups yield further Values, even for missing keys, and the reading methods
 * check kind and range only when a value is wanted. Every fault goes through Fail, which puts the
 * file and line in front. Lookups also mark keys as asked for, so RejectUnknownKeys gives a true
 * answer only after all reading is done.
 */
#include "content/loader/data_file.h"

#include <fstream>
#include <sstream>

#include <toml++/toml.h>

#include "engine/core/strings.h"

namespace bw {
namespace {

/// No measure of a level comes near it, and sums of such numbers stay exact enough.
constexpr double kLargestNumber = 100'000;

}  // namespace

struct Value::Node {
    enum class Kind { Table, List, Text, Number, Flag, Other };

    Node(const toml::node& source, std::string key);

    Kind kind = Kind::Other;
    std::string key;
    int line;
    std::string text;
    double number = 0;
    std::vector<Node> children;  ///< In the order of the file.
    // Set by operator[] and read by RejectUnknownKeys. It is mutable because Values hold their
    // nodes as const, and it is shared by all Values of the same file.
    mutable bool asked = false;
};

struct Value::File {
    std::string path;
    Node top;
};

// Builds the whole subtree recursively. The line is at least 1, even where the parser recorded no
// position.
Value::Node::Node(const toml::node& source, std::string key)
    : key(std::move(key)), line(std::max(1, static_cast<int>(source.source().begin.line))) {
    if (const toml::table* table = source.as_table()) {
        kind = Kind::Table;
        for (const auto& [name, child] : *table) children.emplace_back(child, std::string(name.str()));
        // toml++ keeps a table's keys sorted by name, so the order of the file is restored from
        // the line numbers. Keys on the same line stay in order of name.
        std::ranges::stable_sort(children, {}, &Node::line);
    } else if (const toml::array* list = source.as_array()) {
        kind = Kind::List;
        // Entries of a list take over the list's key, so that a message about one of them can
        // still name something from the file.
        for (const toml::node& child : *list) children.emplace_back(child, this->key);
    } else if (source.is_string()) {
        kind = Kind::Text;
        text = source.as_string()->get();
    } else if (source.is_number()) {
        kind = Kind::Number;
        // An integer that a double cannot hold exactly becomes infinity here, which the range
        // check in Number later rejects.
        number = source.value_or(std::numeric_limits<double>::infinity());
    } else if (source.is_boolean()) {
        kind = Kind::Flag;
        number = source.as_boolean()->get() ? 1 : 0;
    }
}

Value::Value(std::shared_ptr<File> file, const Node* node, std::string key, int line)
    : file_(std::move(file)), node_(node), key_(std::move(key)), line_(line) {}

Value Value::Parse(std::string_view text, const std::string& path) {
    try {
        const auto file = std::make_shared<File>(File{path, Node(toml::parse(text), "")});
        // The pointer to `top` is taken only once the tree is in its final place on the heap. Each
        // Value shares ownership of the File, so its node outlives the call, and the tree must not
        // be changed afterwards.
        return {file, &file->top, "", 1};
    } catch (const toml::parse_error& fault) {
        throw DataError(Concat(path, ':', fault.source().begin.line, ": ", fault.description()));
    }
}

Value Value::Read(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw DataError(path + ":1: the file cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

Value Value::Within(const Node& node) const {
    return {file_, &node, node.key, node.line};
}

bool Value::IsText() const {
    return node_ && node_->kind == Node::Kind::Text;
}

bool Value::IsTable() const {
    return node_ && node_->kind == Node::Kind::Table;
}

bool Value::IsPoint() const {
    // Only the first entry is looked at. A list such as [1, "a"] passes here and fails later, when
    // its second entry is read as a number.
    return node_ && node_->kind == Node::Kind::List && !node_->children.empty() &&
           node_->children.front().kind == Node::Kind::Number;
}

Value Value::operator[](std::string_view key) const {
    // A missing value returns itself with its own key. If `a` is absent, reading ["a"]["b"]
    // therefore complains that "a" is missing, not "b".
    if (!node_) return *this;
    if (!IsTable()) Expected("a table");
    const auto found = std::ranges::find(node_->children, key, &Node::key);
    if (found == node_->children.end()) return {file_, nullptr, std::string(key), line_};
    found->asked = true;
    return Within(*found);
}

std::vector<Value> Value::Items() const {
    // [1, 2] gives one item, the point itself, while [[1, 2], [3, 4]] gives two. An empty list is
    // no point and gives none.
    return IsPoint() ? std::vector{*this} : Numbers();
}

std::vector<Value> Value::Numbers() const {
    if (!node_) return {};
    if (node_->kind != Node::Kind::List) return {*this};
    std::vector<Value> items;
    for (const Node& child : node_->children) items.push_back(Within(child));
    return items;
}

std::string Value::Text() const {
    if (!IsText()) Expected("a text in quotes");
    return node_->text;
}

bool Value::Flag() const {
    if (node_ && node_->kind != Node::Kind::Flag) Expected("true or false");
    return node_ && node_->number != 0;
}

float Value::Number() const {
    if (!node_ || node_->kind != Node::Kind::Number) Expected("a number");
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected too.
    if (!(std::abs(node_->number) <= kLargestNumber)) Expected(Concat("within ", kLargestNumber, " of 0"));
    return static_cast<float>(node_->number);
}

float Value::Positive(std::optional<float> fallback) const {
    // The fallback serves only a missing value and is returned unchecked; a value that is there
    // but wrong still throws.
    if (!node_ && fallback) return *fallback;
    if (Number() <= 0) Expected("above 0");
    return Number();
}

int Value::Whole(int least, int most, std::optional<int> fallback) const {
    if (!node_ && fallback) return *fallback;
    const int whole = Round(Number());
    // Number has already limited the size. 2.5 fails because no rounded value equals it, and 7
    // fails where `most` is 6.
    if (whole != node_->number || whole < least || whole > most) {
        Expected(Concat("a whole number from ", least, " to ", most));
    }
    return whole;
}

Vec3 Value::Point() const {
    const std::vector<Value> parts = Numbers();
    if (!IsPoint() || parts.size() < 2 || parts.size() > 3) Expected("[x, z] or [x, y, z]");
    // The last number is z in both forms: [3, -4] becomes (3, 0, -4), and [3, 1, -4] becomes (3,
    // 1, -4).
    return {parts.front().Number(), parts.size() == 3 ? parts[1].Number() : 0, parts.back().Number()};
}

size_t Value::IndexAmong(std::span<const std::string_view> names) const {
    const std::string word = Text();
    const auto found = std::ranges::find(names, word);
    // Choice uses this position as an index into its words, so the names must be passed in the
    // same order.
    if (found != names.end()) return found - names.begin();
    std::string known;
    for (const std::string_view name : names) known += Concat(known.empty() ? "" : ", ", name);
    Fail(Concat("unknown ", key_, " \"", word, "\"; there are: ", known));
}

std::string Value::Where() const {
    return Concat(file_->path, ':', line_);
}

void Value::Fail(std::string_view what) const {
    throw DataError(Concat(Where(), ": ", what));
}

void Value::Expected(std::string_view what) const {
    Fail(node_ ? Concat('"', key_, "\" must be ", what) : Concat('"', key_, "\" is missing"));
}

void Value::RejectUnknownKeys() const {
    if (!node_) return;
    for (const Node& child : node_->children) {
        // Only keys of tables can be unknown; entries of lists are never marked as asked, but are
        // searched for tables below them. An unasked table is reported itself, before anything
        // inside it.
        if (IsTable() && !child.asked) Within(child).Fail(Concat("unknown key \"", child.key, '"'));
        Within(child).RejectUnknownKeys();
    }
}

}  // namespace bw
