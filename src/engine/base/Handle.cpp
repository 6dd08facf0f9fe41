/*
 * Keeps the throw out of the Handle template, which needs only the declaration.
 */
#include "engine/base/Handle.h"

#include "engine/base/Errors.h"

namespace engine {

void ThrowEmptyHandle() { throw EmptyHandleError("Used a handle that is empty or whose target is destroyed"); }

}  // namespace engine
