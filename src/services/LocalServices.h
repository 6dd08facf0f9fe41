#pragma once

namespace com::Vantrel {

/// The stand-ins for every outside service. The scene hands each component the interface that it needs.
struct LocalServices {};

}  // namespace com::Vantrel
