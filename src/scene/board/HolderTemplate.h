#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

struct BoardTuning;

/// A slot of the tray: holder > draggable > graphic > piece.
Template HolderTemplate(const BoardTuning& tuning);

}  // namespace com::Vantrel
