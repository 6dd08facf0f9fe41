#pragma once

#include <memory>
#include <string>

namespace com::Vantrel {

/// A key. Two identities are the same only when they are the same object, whatever their names.
struct Identity {
  explicit Identity(std::string name) : name(std::move(name)) {}
  Identity(const Identity&) = delete;
  virtual ~Identity() = default;

  const std::string& ToString() const { return name; }

  std::string name;
};

using IdentityRef = std::shared_ptr<const Identity>;

}  // namespace com::Vantrel
