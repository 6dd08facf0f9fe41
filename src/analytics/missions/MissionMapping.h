#pragma once

namespace com::Vantrel {

class IAnalyticsEvent;
struct MissionRecord;

/// Chooses the publisher's call for an event, by its class and content, and fills in what that call needs.
/// An event that means nothing to the publisher leaves the record as it is.
void MapToMission(const IAnalyticsEvent& event, MissionRecord& record);

}  // namespace com::Vantrel
