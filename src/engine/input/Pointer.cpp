/*
 * Formats a pointer's fields as text, and reads the primary position from the current runtime's
 * input router.
 */
#include "engine/input/Pointer.h"

#include "engine/Runtime.h"
#include "engine/input/InputRouter.h"

namespace engine {

std::string Pointer::ToString() const {
  return fmt::format("Pointer {} at {}, moved by {}, pressed at {}", id, position, delta, pressPosition);
}

Vec2 PrimaryPointerPosition() { return Runtime::Current().input().primaryPosition(); }

}  // namespace engine
