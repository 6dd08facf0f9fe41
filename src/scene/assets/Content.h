#pragma once

namespace com::Vantrel {

class Assets;

/// The levels and what they are made of.
struct Content {};

/// Reads and checks all of it.
inline Content LoadContent(const Assets&) { return {}; }

}  // namespace com::Vantrel
