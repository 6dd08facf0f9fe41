#pragma once

namespace com::Vantrel {

class IMissionAnalytics;
struct MissionRecord;

/// Makes the publisher's call that the record stands for, and none for a `Default` one. A step may have no type. Any
/// other text that the call needs and the record lacks is a `std::logic_error` that names the record and the field.
void CallPublisher(IMissionAnalytics& publisher, const MissionRecord& record);

}  // namespace com::Vantrel
