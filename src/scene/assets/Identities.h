#pragma once

#include <map>
#include <string>

#include "puzzle/model/Identity.h"

namespace com::Vantrel {

/// Hands out one identity per name, so that all assets that give the same name share a key.
class Identities {
 public:
  IdentityRef Named(const std::string& name) {
    IdentityRef& identity = _byName[name];
    if (!identity) identity = std::make_shared<const Identity>(name);
    return identity;
  }

 private:
  std::map<std::string, IdentityRef> _byName;
};

}  // namespace com::Vantrel
