/*
 * Instantiates the three type descriptions that TypeOf.h declares as extern templates.
 */
#include "analytics/reflection/TypeOf.h"

namespace com::Vantrel::reflection {

template const TypeInfo& TypeOf<int>();
template const TypeInfo& TypeOf<std::string>();
template const TypeInfo& TypeOf<ParamDictionary>();

}  // namespace com::Vantrel::reflection
