/*
 * Writes parameters, mission calls and cached events as short text, so that a test can compare
 * them with one string. Each parameter value goes through the ValueText visitor, whose form
 * differs by type: the int 1 gives 1, the float 1.5 gives 1.5f. Nested parameters go back through
 * ParamsText, and so may be nested to further depth.
 */
#include "support/Analytics.h"

#include <fmt/ranges.h>

#include "analytics/AmplitudeManager.h"
#include "analytics/ValueText.h"

namespace support {
namespace {

using namespace com::Vantrel;

struct ValueText {
  std::string operator()(NullValue) const { return "null"; }
  std::string operator()(const std::string& text) const { return "'" + text + "'"; }
  std::string operator()(int number) const { return fmt::to_string(number); }
  std::string operator()(float number) const { return fmt::format("{}f", number); }
  std::string operator()(bool flag) const { return fmt::to_string(flag); }
  std::string operator()(engine::LocalTime time) const { return "@" + DateTimeText(time); }
  std::string operator()(EnumValue value) const { return fmt::format("{}({})", value.typeName, value.number); }
  std::string operator()(const NestedParams& params) const { return "{" + ParamsText(*params) + "}"; }
};

std::string EntriesText(std::span<const ParamDictionary::Entry> entries) {
  std::vector<std::string> texts;
  for (const auto& [key, value] : entries) texts.push_back(key + "=" + std::visit(ValueText(), value));
  return fmt::to_string(fmt::join(texts, " "));
}

// Throws when the key is absent, so that a misspelt key stops the test instead of giving an empty
// text. The pointer leads into `params` and is valid only as long as they are.
const ParamDictionary::Entry* EntryOf(const ParamDictionary& params, std::string_view key) {
  const auto* entry = std::ranges::find(params, key, &ParamDictionary::Entry::first);
  if (entry == params.end()) throw std::logic_error(fmt::format("There is no parameter \"{}\"", key));
  return entry;
}

}  // namespace

// For a=1 b=2 c=3, the first key "b" gives "b=2 c=3".
std::string ParamsText(const ParamDictionary& params, std::string_view firstKey) {
  return EntriesText({firstKey.empty() ? params.begin() : EntryOf(params, firstKey), params.end()});
}

std::string OwnParamsText(const ParamDictionary& params) {
  // Steps past "sent_at" itself; when nothing follows it, the range is empty and so is the text.
  return EntriesText({EntryOf(params, "sent_at") + 1, params.end()});
}

std::string CallText(const MissionCall& call) {
  std::string text = engine::EnumName(call.kind);
  if (call.subject) text += " " + *call.subject;
  const Mission& mission = call.mission;
  if (mission != Mission())
    text += fmt::format(" {}/{}/{} #{}", mission.type, mission.name, mission.id, mission.attempt);
  return text;
}

std::vector<std::string> CachedEventNames() {
  std::vector<std::string> names;
  for (const auto& event : AmplitudeManager::Instance()->cachedEvents()) names.push_back(event.EventName);
  return names;
}

}  // namespace support
