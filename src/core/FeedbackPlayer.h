#pragma once

#include <map>
#include <vector>

#include "core/Singleton.h"

namespace com::Vantrel {

BOOST_DEFINE_ENUM_CLASS(FeedbackType, UnitDeath, BlockPickup, BlockPickupFromGrid, BlockPlacing, ButtonClick, Match,
                        TowerDestroyed, Win, Unlock, Leve_Objective_Normal, Level_Objective_Hard, Lose, Timer,
                        ManHolePlaced, TruckDeparted, TruckArrived)

/// Plays the sound of a game event, and a light tap for the two that touch the board.
class FeedbackPlayer final : public Singleton<FeedbackPlayer> {
 public:
  struct FeedbackConfig {
    FeedbackType type = FeedbackType::UnitDeath;
    engine::SoundRef sound = nullptr;
    float volume = 1;
  };

  /// Of two rows for one type, the later one counts.
  explicit FeedbackPlayer(const std::vector<FeedbackConfig>& feedbackConfigs = {});

  static Handle<FeedbackPlayer> Instance() { return InstanceFromSceneOrNew(); }

  /// Not saved: every launch starts with both on.
  bool soundEnabled = true;
  bool hapticsEnabled = true;

  void PlayFeedback(FeedbackType type);
  void StopHaptic(FeedbackType type);
  void StopAllFeedback();

 private:
  void OnCreate() override;

  Handle<engine::AudioSource> _audioSource;
  std::map<FeedbackType, FeedbackConfig> _configLookup;
  std::map<FeedbackType, engine::RoutineHandle> _activeHaptics;
};

inline void PlayFeedback(FeedbackType type) { FeedbackPlayer::Instance()->PlayFeedback(type); }

}  // namespace com::Vantrel
