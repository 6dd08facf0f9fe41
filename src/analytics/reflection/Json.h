#pragma once

#include <any>
#include <string>
#include <vector>

#include "services/ParamDictionary.h"

namespace com::Vantrel::reflection {

struct TypeInfo;

// A date-time is written as its text, and an enumeration value as its number.
std::string CompactJson(const ParamValue& value);
/// Two blanks for each level.
std::string IndentedJson(const ParamDictionary& params);

/// The record's fields and then its properties, as one object.
std::string RecordJson(const TypeInfo& type, const std::any& record);

// Both take items that are JSON already. An object's items alternate between key and value; a bare key gets quotes.
std::string JsonArray(const std::vector<std::string>& items);
std::string JsonObject(const std::vector<std::string>& items);

}  // namespace com::Vantrel::reflection
