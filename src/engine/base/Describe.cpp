/*
 * Cuts a demangled name after its last scope, searching back from any '<' so that template
 * arguments stay whole.
 */
#include "engine/base/Describe.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string TypeName(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
