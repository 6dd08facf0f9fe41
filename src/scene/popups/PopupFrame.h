#pragma once

#include "engine/canvas/Button.h"
#include "scene/kit/Kit.h"
#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {

/// A dialog that a popup component shows and hides.
template <class Popup>
struct PopupFrame : Kit::Dialog {
  PopupFrame(const Kit& kit, SceneObject& root, const Kit::DialogLook& look)
      : Kit::Dialog(kit.MakeDialog(root, look)), popup(root.Add<Popup>()), references(popup.references()) {
    popup.animator = animator;
  }

  Popup& popup;
  typename Popup::References& references;
};

/// On the right end of a card's ribbon.
inline engine::Button& AddCloseButton(const Kit& kit, SceneObject& card) {
  return kit.AddRoundButton(card, "CloseButton", "red", "close", card.transform().sizeDelta() / 2.0f - Vec2(20, 10));
}

}  // namespace com::Vantrel
