#pragma once

#include "engine/draw/Material.h"

namespace engine {

/// The part of the sheet that a flipbook material shows now, from (0, 0), bottom left, to (1, 1).
Rect FlipbookFrame(const Material& material);

}  // namespace engine
