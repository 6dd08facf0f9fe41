/*
 * Builds an event's dictionary once, global keys first and the record's own after them, and stamps
 * it anew at each read.
 */
#include "analytics/EventBase.h"

#include "analytics/EventGlobalParams.h"
#include "analytics/ValueText.h"

namespace com::Vantrel {

EventBase::EventBase(IEventData data) : _data(std::move(data)) {
  ParamDictionary own = _data.ParamsMapping();
  if (!own.empty()) EventBase::EventParams()->AddAll(std::move(own));
}

std::shared_ptr<IAnalyticsEventParams> EventBase::EventParams() const {
  if (!_eventParams) _eventParams = std::make_shared<EventGlobalParams>();
  // `Set` and not `Add`, because the key is already there from the second read on.
  _eventParams->Set("sent_at", DateTimeText(EventGlobalParams::sent_at()));
  return _eventParams;
}

}  // namespace com::Vantrel
