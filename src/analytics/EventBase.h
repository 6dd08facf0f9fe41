#pragma once

#include "analytics/IAnalyticsEvent.h"
#include "analytics/IEventData.h"

namespace com::Vantrel {

/// Base of every event of the catalogue. Its parameters are the global ones, "sent_at", the record's own, and then
/// whatever later readers add. With a record that maps nothing, they are not built before the first read.
class EventBase : public IAnalyticsEvent {
 public:
  std::string EventName() const override { return _data.EventName(); }

  /// Every read sets "sent_at" to the current time.
  std::shared_ptr<IAnalyticsEventParams> EventParams() const override;
  void SetEventParams(std::shared_ptr<IAnalyticsEventParams> eventParams) { _eventParams = std::move(eventParams); }

  const IEventData& Data() const { return _data; }
  void SetData(IEventData data) { _data = std::move(data); }

 protected:
  /// Throws when the record maps a global key or "sent_at".
  explicit EventBase(IEventData data);

 private:
  mutable std::shared_ptr<IAnalyticsEventParams> _eventParams;
  IEventData _data;
};

}  // namespace com::Vantrel
