/*
 * Parses JSON text into nodes that know their place in the file. A node shares ownership of the
 * parsed file, points at its value inside it and carries the path that led there, which grows with
 * each field or item stepped into. The Read methods check a value's JSON type before converting
 * it, and resolve colour names, pictures and sounds through the Assets that the file was parsed
 * with. Every refusal ends in Fail, which puts the file name and path before the reason.
 */
#include "scene/assets/AssetNode.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "scene/assets/Assets.h"

namespace com::Vantrel {

using Json = nlohmann::ordered_json;

namespace {

/// Beyond any sensible count, length or time, and small enough that the game's sums with it cannot overflow.
constexpr double kLargestNumber = 100'000;

}  // namespace

// The nodes point into `root`, so it must neither change nor move while one of them exists;
// sharing a const File ensures both. `assets` is only a reference and has to outlive the nodes
// that look things up in it.
struct AssetNode::File {
  std::string name;
  Json root;
  const Assets& assets;
};

AssetNode::AssetNode(std::shared_ptr<const File> file, const Json& value, std::string path)
    : _file(std::move(file)), _value(&value), _path(std::move(path)) {}

AssetNode AssetNode::Parse(const std::string& text, std::string fileName, const Assets& assets) {
  // The parser copies nested values recursively, so a file of nothing but brackets could exhaust the stack.
  constexpr int kMaxDepth = 32;
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    // An AssetError is not a Json::exception, so it passes the catch below and keeps its own
    // message.
    if (depth > kMaxDepth) throw AssetError(fileName + ": is nested too deeply");
    return true;
  };
  try {
    const auto file = std::make_shared<const File>(fileName, Json::parse(text, limitDepth), assets);
    return {file, file->root, ""};
  } catch (const Json::exception& error) {
    const std::string_view what = error.what();
    // Cuts the library's bracketed tag, which ends at the first space. Without a space, find gives
    // npos, npos + 1 wraps to 0, and the whole text stays.
    throw AssetError(fmt::format("{}: is not valid JSON: {}", fileName, what.substr(what.find(' ') + 1)));
  }
}

AssetNode AssetNode::operator[](std::string_view key) const {
  auto field = Find(key);
  // There is no value to point at, so the node borrows the parent's, just to get the full path
  // into the message: "size" missing at "boards[2]" gives "boards[2].size: is missing".
  if (!field) Member(key, *_value).Fail("is missing");
  return *std::move(field);
}

std::optional<AssetNode> AssetNode::Find(std::string_view key) const {
  // Without this check a list or a number would pass for an object that merely lacks the field.
  if (!_value->is_object()) Fail("must be an object");
  const auto found = _value->find(std::string(key));
  if (found == _value->end()) return std::nullopt;
  return Member(key, *found);
}

std::vector<AssetNode> AssetNode::Items() const {
  if (!_value->is_array()) Fail("must be a list");
  std::vector<AssetNode> items;
  // The size before the push is the item's index from zero, so the third item of "boards" becomes
  // "boards[2]".
  for (const Json& item : *_value) items.push_back({_file, item, fmt::format("{}[{}]", _path, items.size())});
  return items;
}

std::vector<std::pair<std::string, AssetNode>> AssetNode::Members() const {
  if (!_value->is_object()) Fail("must be an object");
  std::vector<std::pair<std::string, AssetNode>> members;
  for (const auto& [key, value] : _value->items()) members.emplace_back(key, Member(key, value));
  return members;
}

void AssetNode::AllowOnly(const std::vector<std::string_view>& keys) const {
  for (const auto& [key, member] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) member.Fail("is not a known field");
  }
}

void AssetNode::Fail(std::string_view reason) const {
  // The path of the file's top value is empty, and its colon is then left out too.
  throw AssetError(fmt::format("{}: {}{}{}", _file->name, _path, _path.empty() ? "" : ": ", reason));
}

AssetNode AssetNode::Member(std::string_view key, const Json& value) const {
  return {_file, value, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", key)};
}

std::vector<AssetNode> AssetNode::Components(std::size_t count) const {
  if (!_value->is_array() || _value->size() != count) Fail(fmt::format("must be a list of {} numbers", count));
  return Items();
}

void AssetNode::Read(bool& value) const {
  if (!_value->is_boolean()) Fail("must be true or false");
  value = _value->get<bool>();
}

void AssetNode::Read(int& value) const {
  // A number written as 2.0 is refused too, because the parser stores it as a floating-point
  // value.
  if (!_value->is_number_integer()) Fail("must be a whole number");
  // Compared as a double, before the conversion to int could cut off a larger number. The limit
  // itself is allowed: 100000 passes and 100001 does not.
  if (std::abs(_value->get<double>()) > kLargestNumber) Fail("is too large");
  value = _value->get<int>();
}

void AssetNode::Read(float& value) const {
  if (!_value->is_number()) Fail("must be a number");
  if (std::abs(_value->get<double>()) > kLargestNumber) Fail("is too large");
  value = _value->get<float>();
}

void AssetNode::Read(std::string& value) const {
  if (!_value->is_string()) Fail("must be a text");
  value = _value->get<std::string>();
}

void AssetNode::Read(Color& value) const {
  const auto text = As<std::string>();
  // The leading '#' alone decides how the text is read. A malformed hex colour is not tried as a
  // palette name, but both failures end in the same message.
  const auto color = text.starts_with('#') ? Color::FromHex(text) : _file->assets.palette().Find(text);
  if (!color) Fail(fmt::format("\"{}\" is neither \"#RRGGBB\" nor a colour of the palette", text));
  value = *color;
}

void AssetNode::Read(SpriteRef& value) const {
  const auto name = As<std::string>();
  value = _file->assets.FindPicture(name);
  if (!value) Fail(fmt::format("there is no picture \"{}\"", name));
}

void AssetNode::Read(engine::SoundRef& value) const {
  const auto name = As<std::string>();
  value = _file->assets.FindSound(name);
  if (!value) Fail(fmt::format("there is no sound \"{0}\" (sounds/{0}.wav)", name));
}

void AssetNode::Read(engine::Curve& value) const {
  // Starts from a new curve, so that the keys of a record's default do not mix with the file's.
  value = {};
  for (const Vec2 point : As<std::vector<Vec2>>()) value.AddKey(point.x, point.y);
}

}  // namespace com::Vantrel
