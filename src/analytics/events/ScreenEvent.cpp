/*
 * Turns the opening or closing of a screen into event parameters. Every screen gives its id, the
 * action and an identifier joined from the event name and the id; the runtime class of the screen
 * data then decides which keys are added. The constructor without arguments supplies placeholder
 * data, so such an event still has an id to report.
 */
#include "analytics/events/ScreenEvent.h"

#include "analytics/ValueText.h"
#include "analytics/reflection/Registration.h"
#include "ui/screens/ScreenData.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(ScreenEvent::EventData, (),
                      (action, screenData, screen_id, screen_identifier, EventName, ParamsMapping))
const reflection::RegisteredEvent<ScreenEvent> kScreenEvent(reflection::Takes<ScreenEvent::EventData>("eventData"),
                                                            reflection::Takes<>());

namespace {

struct EmptyScreenData final : IScreenData {
  ScreenID screenID() const override { return ScreenID::Invalid; }
};

// The revive data is static, so this reads whatever is pending now and not something kept in the
// event. Without any, the value is text, while a real reason is an enum value, which the JSON
// writer puts out as a number.
ParamValue PendingReviveReason() {
  const ReviveDataRef& revive = GameScreenData::reviveData;
  if (!revive) return "Invalid";
  return EnumValue::Of(revive->reviveReason());
}

ParamDictionary KeysOf(const ResultScreenData& result) {
  return {
      {"reason", engine::EnumName(result.gameEndData.reason)},
      {"isLastLevel", AsText(result.isLastLevel)},
      {"normalizedProgress", AsText(result.gameEndData.normalizedProgress)},
      {"isTutorial", AsText(result.isTutorial)},
  };
}

ParamDictionary FurtherKeys(const IScreenData& screen) {
  if (dynamic_cast<const MenuScreenData*>(&screen) || dynamic_cast<const LoadingScreenData*>(&screen)) return {};
  if (dynamic_cast<const GameScreenData*>(&screen)) return {{"reviveReason", PendingReviveReason()}};
  if (const auto* result = dynamic_cast<const ResultScreenData*>(&screen)) return KeysOf(*result);
  // A screen class not tested above still leaves a trace: the name of its type.
  return {{"screenData", engine::TypeName(typeid(screen))}};
}

}  // namespace

std::string ScreenEvent::EventData::screen_id() const {
  if (!screenData) throw std::invalid_argument("A screen event needs its screen data");
  return engine::EnumName(screenData->screenID());
}

std::string ScreenEvent::EventData::screen_identifier() const { return EventName() + "_" + screen_id(); }

ParamDictionary ScreenEvent::EventData::ParamsMapping() const {
  ParamDictionary params{
      {"screen_id", screen_id()}, {"action", engine::EnumName(action)}, {"screen_identifier", screen_identifier()}};
  // The dereference relies on screen_id() above, which has already thrown if there is no screen
  // data.
  params.AddAll(FurtherKeys(*screenData));
  return params;
}

ScreenEvent::ScreenEvent(EventData eventData) : EventBase(std::move(eventData)) {}

ScreenEvent::ScreenEvent() : ScreenEvent(EventData{Action::invalid, std::make_shared<EmptyScreenData>()}) {}

}  // namespace com::Vantrel
