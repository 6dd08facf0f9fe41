/*
 * Two separate kinds of logic error, so that a handler can tell them apart by type.
 */
#pragma once

#include <stdexcept>

namespace engine {

struct EmptyHandleError final : std::logic_error {
  using logic_error::logic_error;
};

struct NotImplementedError final : std::logic_error {
  using logic_error::logic_error;
};

}  // namespace engine
