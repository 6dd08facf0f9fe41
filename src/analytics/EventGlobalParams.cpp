/*
 * Fills a dictionary with what identifies the user, install, session and level, taken from the
 * store, the application info and the clock. The user id, start version and first open date are
 * saved when first asked for, so later events and later runs repeat them. Building the dictionary
 * can therefore write to the store.
 */
#include "analytics/EventGlobalParams.h"

#include "analytics/AnalyticsConstants.h"
#include "analytics/StoredCounter.h"
#include "analytics/ValueText.h"
#include "analytics/reflection/Registration.h"
#include "engine/system/Random.h"
#include "level/GamePlayManager.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(EventGlobalParams, (), (EventName, ParamsMapping))
const reflection::RegisteredRecord<EventGlobalParams> kEventGlobalParams;

using namespace ANALYTICS_CONSTANTS;

namespace {

/// Room for the keys that most events go on to add.
constexpr std::size_t kCapacity = 32;

using FractionalDays = std::chrono::duration<float, std::chrono::days::period>;

// An empty text counts as missing: `make` supplies the value, which is saved and returned.
std::string StoredOrNew(std::string_view key, std::string (*make)()) {
  std::string text = engine::Store().GetString(key);
  if (text.empty()) {
    text = make();
    engine::Store().SetString(key, text);
  }
  return text;
}

// Empty when the stored text does not parse as a date.
std::optional<engine::LocalTime> StoredTime(std::string_view key) {
  return ParseDateTime(engine::Store().GetString(key));
}

}  // namespace

EventGlobalParams::EventGlobalParams() : AmplitudeEventParamsBase(kCapacity) {
  Add("user_id", user_id());
  Add("device_id", device_id());
  Add("version", version());
  Add("start_version", start_version());
  Add("platform", EnumValue::Of(platform()));
  Add("first_open_date", first_open_date());
  // The cast drops the fraction, so 2.7 days since the first open are reported as 2.
  Add("DSI", static_cast<int>(DSI()));
  Add("session_number", session_number());
  Add("is_production", is_production());
  Add("created_at", created_at());
  Add("current_level", StoredCountPlusOne(CURRENT_LEVEL_KEY));
  Add("build_guid", build_guid());
  Add("session_start_time", session_start_time());
}

ParamDictionary EventGlobalParams::ParamsMapping() const {
  EventGlobalParams params;
  // The constructor has already put in the whole number of days, so this replaces it, for example
  // 2 by 2.7.
  params.Set("DSI", DSI());
  params.Add("sent_at", sent_at());
  return params;
}

std::string EventGlobalParams::user_id() {
  return StoredOrNew(USER_ID_KEY, [] { return engine::Random().Guid(); });
}

std::string EventGlobalParams::start_version() { return StoredOrNew(START_VERSOIN_KEY, version); }

engine::LocalTime EventGlobalParams::first_open_date() {
  // A stored date that does not parse is treated like a missing one and overwritten with the
  // current time.
  if (const auto stored = StoredTime(FIRST_OPEN_KEY)) return *stored;
  const engine::LocalTime now = engine::LocalNow();
  engine::Store().SetString(FIRST_OPEN_KEY, DateTimeText(now));
  return now;
}

float EventGlobalParams::DSI() {
  const auto firstOpen = StoredTime(FIRST_OPEN_KEY);
  // 36 hours give 1.5. Without a stored first open the result is 0, and nothing is saved here.
  return firstOpen ? FractionalDays(engine::LocalNow() - *firstOpen).count() : 0;
}

int EventGlobalParams::session_number() { return engine::Store().GetInt(SESSION_NUMBER_KEY, 1); }

engine::LocalTime EventGlobalParams::session_start_time() {
  const auto stored = StoredTime(SESSION_START_TIME_KEY);
  // Without a stored start, the result is the time of the call, so two calls can differ.
  return stored ? *stored : engine::LocalNow();
}

int EventGlobalParams::current_level() { return engine::Store().GetInt(CURRENT_LEVEL_KEY); }

bool EventGlobalParams::is_ftue() { return GamePlayManager::Instance()->eGameplayType() == EGameplayType::Tutorial; }

}  // namespace com::Vantrel
