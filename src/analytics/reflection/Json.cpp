/*
 * Writes parameter values, dictionaries and described records as JSON. A visitor turns each kind
 * of value into a JSON node and calls itself for nested dictionaries, while records and arrays are
 * joined from pieces that are already JSON text. Those joining functions do not check or escape
 * the values they are given.
 */
#include "analytics/reflection/Json.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "analytics/ValueText.h"
#include "analytics/reflection/TypeInfo.h"

namespace com::Vantrel::reflection {
namespace {

constexpr int kIndent = 2;

using Json = nlohmann::ordered_json;

struct ToJson {
  Json operator()(NullValue) const { return nullptr; }
  Json operator()(const std::string& text) const { return text; }
  Json operator()(int number) const { return number; }
  Json operator()(bool flag) const { return flag; }
  /// By way of its text, since a plain conversion to double would write 0.1 as 0.10000000149011612.
  Json operator()(float number) const {
    // JSON has no infinity or NaN, so these become null; they must not reach the parser, which
    // would throw on their text.
    return std::isfinite(number) ? Json(Json::parse(AsText(number)).get<double>()) : Json(nullptr);
  }
  Json operator()(engine::LocalTime time) const { return DateTimeText(time); }
  // Enums are written as their number, not their name.
  Json operator()(EnumValue value) const { return value.number; }
  Json operator()(const NestedParams& params) const { return params ? (*this)(*params) : Json(nullptr); }

  Json operator()(const ParamDictionary& params) const {
    // Starts as an object, so an empty dictionary gives {} and not null. The ordered type keeps
    // the keys in the dictionary's own order.
    Json object = Json::object();
    for (const auto& [key, value] : params) object[key] = std::visit(*this, value);
    return object;
  }
};

}  // namespace

std::string CompactJson(const ParamValue& value) { return std::visit(ToJson(), value).dump(); }

std::string IndentedJson(const ParamDictionary& params) { return ToJson()(params).dump(kIndent); }

// Collects names and values in turn, fields before properties, in the flat layout that JsonObject
// expects. The names are quoted here already, and each member's type writes its own value.
std::string RecordJson(const TypeInfo& type, const std::any& record) {
  std::vector<std::string> items;
  for (const auto* members : {&type.fields, &type.properties}) {
    for (const Member& member : *members) {
      items.push_back(CompactJson(std::string(member.name)));
      items.push_back(member.type().toJson(member.get(record)));
    }
  }
  return JsonObject(items);
}

std::string JsonArray(const std::vector<std::string>& items) { return fmt::format("[{}]", fmt::join(items, ",")); }

// Takes keys and values in turn: "a", 1, "b", 2 becomes {"a":1,"b":2}. A last key without a value
// is dropped.
std::string JsonObject(const std::vector<std::string>& items) {
  std::vector<std::string> members;
  // Written as `i + 1 < size`, since `size - 1` would wrap around for an empty list.
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
    // A key that starts with a quote is taken to be JSON already; any other is quoted and escaped
    // here.
    const std::string key = items[i].starts_with('"') ? items[i] : CompactJson(items[i]);
    members.push_back(key + ":" + items[i + 1]);
  }
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace com::Vantrel::reflection
