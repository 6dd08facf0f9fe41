#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class FTUEHandFxTap;
class Kit;

/// The picture of a hand whose fingertip, which is also its pivot, lies on the parent's centre.
engine::Image& AddHandPicture(const Kit& kit, SceneObject& parent);
/// A hidden hand that can tap on the parent's centre.
FTUEHandFxTap& AddTapHand(const Kit& kit, SceneObject& parent);

}  // namespace com::Vantrel
