#pragma once

#include "services/ParamDictionary.h"

namespace com::Vantrel {

/// Extra data that names the mission, under the key "mission_data".
inline ParamDictionary MissionData(int id, const std::string& type, const std::string& name, int attempt) {
  const ParamDictionary mission{
      {"mission_id", id}, {"mission_type", type}, {"mission_name", name}, {"mission_attempt", attempt}};
  return {{"mission_data", std::make_shared<const ParamDictionary>(mission)}};
}

}  // namespace com::Vantrel
