#pragma once

#include <string>
#include <vector>

#include "services/LocalMissionAnalytics.h"

// What the analytics produce, as text that an expectation can spell out.
namespace support {

/// "key=value" for each parameter from `firstKey` on, joined by blanks. The form shows the kind of value: 'text', 1,
/// 1.5f, true, null, @2026-03-14 09:00:00, Platform(0), {nested}.
std::string ParamsText(const com::Vantrel::ParamDictionary& params, std::string_view firstKey = {});

/// The same for the parameters after "sent_at", which are the event's own.
std::string OwnParamsText(const com::Vantrel::ParamDictionary& params);

/// "Step soft_fail main/main_1/1 #2": the kind of call, its subject, the mission's type, name and id, and the attempt.
std::string CallText(const com::Vantrel::MissionCall& call);

/// The names in the running dispatcher's cache, oldest first.
std::vector<std::string> CachedEventNames();

}  // namespace support
