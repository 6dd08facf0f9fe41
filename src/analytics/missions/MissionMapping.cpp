/*
 * Decides which publisher call an event stands for and overwrites the parts of the record that
 * this call needs. The record arrives already filled with the remembered mission, score and extra
 * data, so whatever a mapping leaves alone keeps those values. The exact class of the event picks
 * the mapping, and the content of its data then picks the event type. Where nothing fits, the type
 * stays `Default`, for which no call is made.
 */
#include "analytics/missions/MissionMapping.h"

#include <type_traits>

#include "analytics/AnalyticsConstants.h"
#include "analytics/ValueText.h"
#include "analytics/events/LevelInPlayEvent.h"
#include "analytics/events/LevelOutOfPlayEvent.h"
#include "analytics/events/LevelSessionTrackerEvent.h"
#include "analytics/events/LevelStartEvent.h"
#include "analytics/events/MatchRetryEvent.h"
#include "analytics/events/MatchReviveEvent.h"
#include "analytics/events/MovesAddedEvent.h"
#include "analytics/events/PopupEvent.h"
#include "analytics/events/PowerUpUsedEvent.h"
#include "analytics/events/ScreenEvent.h"
#include "analytics/missions/MissionData.h"
#include "analytics/missions/MissionRecord.h"
#include "engine/system/Log.h"
#include "level/unlocks/IFeatureUnlockData.h"
#include "powerups/PowerupPopupData.h"
#include "ui/popups/PopupData.h"
#include "ui/screens/ScreenData.h"

namespace com::Vantrel {
namespace {

using namespace ANALYTICS_CONSTANTS;
using EventType = MissionRecord::EventType;

NestedParams Share(ParamDictionary params) { return std::make_shared<const ParamDictionary>(std::move(params)); }

void MakeStep(MissionRecord& record, std::string stepType) {
  record.eventType = EventType::MissionStep;
  record.stepType = std::move(stepType);
}

void MakeUnlock(MissionRecord& record, std::string featureType, std::string featureName) {
  record.eventType = EventType::FeatureUnlocked;
  record.featureType = std::move(featureType);
  record.featureName = std::move(featureName);
}

// Only the opening counts, so closing the same popup does not report the unlock again. A popup
// without data fails both casts and maps to nothing.
void Map(const PopupEvent::EventData& popup, MissionRecord& record) {
  if (popup.action != PopupEvent::Action::opened) return;
  if (const auto* powerup = dynamic_cast<const UnlockPowerupPopupData*>(popup.popupData.get())) {
    MakeUnlock(record, FeatureType::Powerup, powerup->profile->powerupName);
  } else if (const auto* box = dynamic_cast<const UnlockBoxPopupData*>(popup.popupData.get())) {
    MakeUnlock(record, "Box", box->unlockTileData->name());
    // The publisher's unlock call takes no mission, so this id shows only in the record's own
    // parameters.
    record.mission.id = AsText(box->unlockTileData->level());
  }
}

// Steps not named here leave the record at `Default`. A completed step is still only a step of the
// mission; the mission itself is completed by the result screen.
void Map(const LevelInPlayEvent::EventData& play, MissionRecord& record) {
  using Step = LevelInPlayEvent::Step;
  engine::Log("$ORVIK_ANALYTICS - LevelInPlayEvent: {}", engine::EnumName(play.step));
  if (play.step == Step::Start) record.eventType = EventType::MissionStarted;
  if (play.step == Step::BlockPicked || play.step == Step::LinesCleared) MakeStep(record, SoftFailStep);
  if (play.step == Step::Completed) MakeStep(record, FtueStep);
}

// Takes the event and not its data, because the reason is looked up among the parameters. They are
// not tested for null: the conversion that runs before the mapping has already thrown for an event
// without any.
void MapOutOfPlay(const IAnalyticsEvent& event, MissionRecord& record) {
  record.eventType = EventType::MissionStep;
  const auto params = event.EventParams();
  if (!params->Contains("reason")) return;  // a step of no type
  // A reason of `Revived` gives a step of type "revive"; every other reason counts as a soft fail.
  record.stepType = params->Get<std::string>("reason") == FailReasons::Revived ? "revive" : SoftFailStep;
}

// The result screen is what ends a mission, and only when it opens. Running out of moves fails it
// and a win completes it; a result that is neither leaves the record at `Default`.
void Map(const ScreenEvent::EventData& screen, MissionRecord& record) {
  const auto* result = dynamic_cast<const ResultScreenData*>(screen.screenData.get());
  if (screen.action != ScreenEvent::Action::opened || !result) return;
  if (result->gameEndData.reason == EGameEndReason::MovesOver) {
    record.eventType = EventType::MissionFailed;
    // The publisher's call for a failed mission cannot be made without this text.
    record.failReason = engine::EnumName(EGameEndReason::MovesOver);
  } else if (result->gameEndData.isWin()) {
    engine::Log("$ORVIK_ANALYTICS - Game End Reason: PlacedAllBoxes - Coins On Win: {}", result->coinsOnWin);
    record.eventType = EventType::MissionCompleted;
    // Replaces the flag that the conversion took from the global state, since the result knows
    // whether this very level was the tutorial. The flag later decides whether the mission gets
    // the tutorial's id, name and type.
    record.mission.isTutorial = result->isTutorial;
    record.reward = {RewardName, RewardType, result->coinsOnWin};
  }
}

void Map(const MovesAddedEvent::EventData& moves, MissionRecord& record) {
  MakeStep(record, "moves_added");
  // Replaces the dictionary of everything remembered, so this step carries only the number of
  // moves as extra data.
  record.additionalData = Share({{"moves_added", moves.MovesAdded()}});
}

// The mission comes from the event and not from the cache. For mission 12 the record's id becomes
// "Mission_12", while the bare 12 is kept beside it, because the publisher's call sends "12".
void Map(const PowerUpUsedEvent::EventData& powerup, MissionRecord& record) {
  record.eventType = EventType::PowerupUsed;
  // Not passed to the publisher's power-up call; it appears among the record's own parameters.
  record.stepType = "powerup_used";
  record.powerupName = powerup.powerup_id;
  record.missionIDInNumber = powerup.mission_id;
  record.mission.id = "Mission_" + AsText(powerup.mission_id);
  record.mission.attempt = powerup.mission_attempt;
  record.additionalData =
      Share(MissionData(powerup.mission_id, powerup.mission_type, powerup.mission_name, powerup.mission_attempt));
}

// A summary is sent as a step, with the mission, the totals and the duration taken from the event
// itself. The whole summary also becomes the extra data, in place of the remembered values.
void Map(const LevelSessionTrackerEvent::EventData& summary, MissionRecord& record) {
  MakeStep(record, "session_summary");
  record.mission.id = summary.missionId;
  record.mission.attempt = summary.attemptNumber;
  record.totalMovesUsed = summary.totalMovesUsed;
  record.totalRevivesUsed = summary.totalRevivesUsed;
  record.levelDuration = summary.durationInSeconds;
  record.additionalData = Share(summary.ParamsMapping());
}

/// Null when the event is of another class. Asking for the exact class is right only because no mapped class can have
/// a subclass: one would map as nothing instead of as its base, and the order of the tests would start to matter.
template <class AnalyticsEvent>
const typename AnalyticsEvent::EventData* DataOf(const IAnalyticsEvent& event) {
  static_assert(std::is_final_v<AnalyticsEvent>, "test with dynamic_cast, in a fixed order, once a class is derived");
  if (typeid(event) != typeid(AnalyticsEvent)) return nullptr;
  // The cast needs no further test, as the classes were just found to be identical.
  return static_cast<const AnalyticsEvent&>(event).Data().template As<typename AnalyticsEvent::EventData>();
}

}  // namespace

// At most one of these matches, as each asks for an exact class.
void MapToMission(const IAnalyticsEvent& event, MissionRecord& record) {
  if (const auto* popup = DataOf<PopupEvent>(event)) Map(*popup, record);
  if (const auto* play = DataOf<LevelInPlayEvent>(event)) Map(*play, record);
  if (const auto* screen = DataOf<ScreenEvent>(event)) Map(*screen, record);
  if (const auto* moves = DataOf<MovesAddedEvent>(event)) Map(*moves, record);
  if (const auto* powerup = DataOf<PowerUpUsedEvent>(event)) Map(*powerup, record);
  if (const auto* summary = DataOf<LevelSessionTrackerEvent>(event)) Map(*summary, record);
  // From here on the class alone decides; the data is fetched only to test for it.
  if (DataOf<LevelStartEvent>(event)) record.eventType = EventType::MissionStarted;
  if (DataOf<LevelOutOfPlayEvent>(event)) MapOutOfPlay(event, record);
  if (DataOf<MatchReviveEvent>(event)) MakeStep(record, RevivedStep);
  // Retrying gives up the attempt under way, so it is reported as abandoned and not as failed.
  if (DataOf<MatchRetryEvent>(event)) record.eventType = EventType::MissionAbandoned;
}

}  // namespace com::Vantrel
