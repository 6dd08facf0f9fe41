/*
 * Declares a strip whose run is held in its state: a stored callback marks it as playing, and a
 * count of bursts still to come keeps it from ending early. The references have to be set before
 * PlayVfx, which uses all four.
 */
#pragma once

#include "engine/tween/Curve.h"
#include "ui/board/effects/BlockGridLineFxBase.h"

namespace com::Vantrel {

/// A strip that lights up and bursts into particles.
class BlockGridLineFxObject final : public BlockGridLineFxBase {
 public:
  struct Config {
    float fadeDuration = 0;  ///< seconds
    engine::Curve fadeCurve = {};
    float explosioinPlayTime = 0;  ///< the fraction of the fade at which the particles start

    BOOST_DESCRIBE_CLASS(Config, (), (fadeDuration, fadeCurve, explosioinPlayTime), (), ())
  };

  struct References {
    Handle<engine::ParticleSystem> blocksParticle;
    Handle<engine::CanvasGroup> canvasGroup;
    Handle<engine::Image> image;
    Handle<Transform> rectTransform;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  void PlayVfx(const VFXData& vFXData, std::function<void()> onComplete) override;

 private:
  struct State {
    std::function<void()> onComplete;
    // A count and not a flag, since a strip played again before its burst has two to wait for.
    int awaitedBursts = 0;
  };

  void OnUpdate() override;
  // Holds from PlayVfx until OnUpdate takes the callback out.
  bool IsMoving() const override { return static_cast<bool>(_state.onComplete); }

  void Cover(const VFXData& line);
  void AimParticles(const VFXData& line);
  void FadeIn(float delay);
  void BurstAfter(float seconds);
  bool HasEnded() const;

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
