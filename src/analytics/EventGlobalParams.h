#pragma once

#include "analytics/IAnalyticsEvent.h"
#include "engine/system/Application.h"

namespace com::Vantrel {

/// Base of the dictionaries that fill themselves.
class AmplitudeEventParamsBase : public IAnalyticsEventParams {
 public:
  virtual ~AmplitudeEventParamsBase() = default;

 protected:
  AmplitudeEventParamsBase() = default;
  explicit AmplitudeEventParamsBase(const ParamDictionary& other) : ParamDictionary(other) {}
  explicit AmplitudeEventParamsBase(std::size_t capacity) { Reserve(capacity); }
};

/// The keys that open every event: user, device, version, install, session and level, as they are when it is made.
class EventGlobalParams final : public AmplitudeEventParamsBase {
 public:
  EventGlobalParams();

  std::string EventName() const { return "global_event"; }
  /// The same keys as they are now, with "DSI" in fractions of days, and "sent_at".
  ParamDictionary ParamsMapping() const;

  // These three save their value when there is none yet.
  static std::string user_id();
  static std::string start_version();
  static engine::LocalTime first_open_date();

  static std::string device_id() { return engine::Application::Info().deviceId; }
  static std::string version() { return engine::Application::Info().version; }
  static std::string build_guid() { return engine::Application::Info().buildId; }
  static engine::Platform platform() { return engine::Application::Info().platform; }
  static bool is_production() { return true; }
  static engine::LocalTime created_at() { return engine::LocalNow(); }
  static engine::LocalTime sent_at() { return engine::LocalNow(); }

  /// Days since the install.
  static float DSI();
  static int session_number();
  static engine::LocalTime session_start_time();
  /// Counted from 0, while the key of that name counts from 1.
  static int current_level();
  /// Throws when there is no game manager.
  static bool is_ftue();
};

}  // namespace com::Vantrel
