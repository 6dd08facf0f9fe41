#pragma once

#include "core/Engine.h"
#include "engine/physics/Mesh.h"

namespace com::Vantrel {

struct Palette;

/// An outlined cardboard cube around the origin, taped shut and labelled.
engine::MeshRef MakeCartonMesh(float side, const Palette& palette, Color tape);

}  // namespace com::Vantrel
