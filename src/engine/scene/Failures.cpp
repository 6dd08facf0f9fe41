/*
 * Turns an exception caught around game code into one counted log line that names its owner's
 * place. `Contain` has `DescribeCurrentException` read the exception inside its handler, then
 * passes the text to `ReportFailure`.
 */
#include "engine/scene/Failures.h"

#include <exception>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/base/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

std::string PlaceOf(const Tracked* owner) {
  // Schedule owners are held by handles, which can be empty by the time of the report.
  if (!owner) return "a destroyed object";
  const std::string type = TypeName(typeid(*owner));
  if (auto* component = dynamic_cast<const Component*>(owner)) return type + " on " + component->object().Path();
  if (auto* transform = dynamic_cast<const Transform*>(owner)) return transform->object().Path();
  if (auto* object = dynamic_cast<const SceneObject*>(owner)) return object->Path();
  return type;
}

}  // namespace

std::string DescribeCurrentException() {
  try {
    // Rethrows to sort the exception by type. With none being handled, this would terminate the
    // program.
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    // The type is null for an exception that did not come from C++.
    const std::type_info* type = abi::__cxa_current_exception_type();
    return fmt::format("an exception of type {}", type ? TypeName(*type) : "unknown");
  }
}

void ReportFailure(const Tracked* owner, std::string_view heading, std::string_view what) {
  Runtime::Current().CountFailure();
  if (heading.empty()) return LogError("Failure in {}: {}", PlaceOf(owner), what);
  LogError("{}: {} (in {})", heading, what, PlaceOf(owner));
}

}  // namespace engine
