/*
 * Checks how a model is split into pieces that fly apart in waves when the game is won, and how it
 * is put back. The first fixture builds bare models from Part descriptions, so that wave numbers,
 * speeds and restoring can be worked out exactly. The second launches a level and uses the model
 * found there, covering screenshots, sound and fading. In both, publishing a GameWinMessage sets
 * off the first wave, the later ones follow as time is stepped, and switching the exploder off and
 * on restores the model.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/MeshRenderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "level/LevelMessages.h"
#include "support/Boards.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/board/effects/ModelExploder.h"

namespace com::Vantrel {
namespace {

using engine::RigidBody;
using support::StepSeconds;
using testing::Each;
using testing::ElementsAre;
using Method = ModelExploder::PhaseGroupingMethod;

/// What `read` gives for each piece.
template <class Read>
auto OfPieces(const ModelExploder& exploder, Read read) {
  // The decay makes this a list of copies, so values read before an explosion can be compared with
  // those after it. `read` may be a function or a pointer to a member, as with the phase below.
  std::vector<std::decay_t<std::invoke_result_t<Read, const ModelExploder::Piece&>>> values;
  for (const auto& piece : exploder.state().modelPieces) values.push_back(std::invoke(read, piece));
  return values;
}

// A piece without a body counts as not loose, so this may be asked before its wave has come or
// after the part was destroyed.
bool IsLoose(const ModelExploder::Piece& piece) { return piece.rigidbody && !piece.rigidbody->isKinematic(); }
bool IsShown(const ModelExploder::Piece& piece) { return piece.renderer->enabled(); }
Vec3 Place(const ModelExploder::Piece& piece) { return piece.transform->position(); }

class ModelExploderTest : public support::EngineTest {
 protected:
  struct Part {
    Vec2 position{0};
    int layer = 0;
    bool isBelowPrevious = false;
  };

  static ModelExploder& Make(const ModelExploder::Config& config, const std::vector<Part>& parts) {
    // The config and parts are put in place inside the builder, before the exploder wakes and
    // gathers its pieces.
    SceneObject& model = Spawn([&](SceneObject& root) {
      root.Add<ModelExploder>().config() = config;
      SceneObject* previous = &root;
      for (const Part& part : parts) {
        // The part hangs below the one made just before it or else directly below the root: {},
        // nested, nested gives depths 1, 2 and 3.
        previous = &(part.isBelowPrevious ? *previous : root).AddChild("Part");
        previous->transform().SetAnchoredPosition(part.position);
        previous->SetLayer(part.layer);
      }
    });
    return model.Get<ModelExploder>();
  }

  static std::vector<int> Phases(Method method, const std::vector<Part>& parts, int phases = 3) {
    return OfPieces(Make({.explosionPhases = phases, .phaseGroupingMethod = method}, parts),
                    &ModelExploder::Piece::phase);
  }

  /// One part for each of three waves, each a metre from the centre.
  const std::vector<Part> threeLayers{{{100, 0}, 0}, {{-100, 0}, 1}, {{0, 100}, 2}};
};

TEST_F(ModelExploderTest, GroupsThePartsIntoWaves) {
  const Part nested{.isBelowPrevious = true};
  // The farthest part marks the outer end of the scale and still belongs to the last wave, 2, not
  // to a fourth.
  EXPECT_THAT(Phases(Method::ByDistance, {{{0, 0}}, {{500, 0}}, {{0, -1000}}}), ElementsAre(0, 1, 2));
  EXPECT_THAT(Phases(Method::ByDistance, threeLayers), ElementsAre(0, 0, 0));
  // Layers are numbered in the order they are met and wrap round at the number of phases: 9 is 0,
  // 4 is 1, and 6 would be 2, which wraps to 0.
  EXPECT_THAT(Phases(Method::ByLayer, {{.layer = 9}, {.layer = 4}, {.layer = 9}, {.layer = 6}}, 2),
              ElementsAre(0, 1, 0, 0));
  // The depths are 1, 2, 3 and 1, and with three phases depth 3 wraps round to wave 0.
  EXPECT_THAT(Phases(Method::ByHierarchy, {{}, nested, nested, {}}), ElementsAre(1, 2, 0, 1));
  EXPECT_THAT(Phases(Method::ByLayer, threeLayers, 1), ElementsAre(0, 0, 0));
  EXPECT_THAT(Phases(Method::ByDistance, {}), ElementsAre());

  // With 40 parts it is very unlikely that one of the three waves stays empty by chance.
  const std::vector<int> random = Phases(Method::Random, std::vector<Part>(40));
  EXPECT_THAT(std::set(random.begin(), random.end()), ElementsAre(0, 1, 2));
}

TEST_F(ModelExploderTest, ByDefaultThreeWavesFollowEachOtherAndGrowStronger) {
  const ModelExploder& exploder = Make({.phaseGroupingMethod = Method::ByLayer}, threeLayers);
  const auto& pieces = exploder.state().modelPieces;
  constexpr float kFirstSpeed = 15 * 0.8f;  // a fifth of the radius from the centre
  // A later wave is seen only after the step that sets it off, when gravity may already have acted
  // on it.
  constexpr float kOneFrameOfGravity = 0.17f;

  Bus().Publish(GameWinMessage());
  // No step is needed: the first wave flies within the Publish call, at 15 * 0.8 = 12.
  EXPECT_NEAR(glm::length(pieces[0].rigidbody->velocity), kFirstSpeed, 0.01f);
  // Each wave is 1.2 times as strong as the one before, so the third has 1.2 * 1.2 = 1.44.
  for (const auto& [wave, factor] : {std::pair(1, 1.2f), std::pair(2, 1.44f)}) {
    // After eight steps the wave must still hold, and within two more frames it must go, which
    // pins down the interval.
    support::Step(8);
    EXPECT_FALSE(IsLoose(pieces[wave]));
    ASSERT_TRUE(support::StepUntil([&] { return IsLoose(pieces[wave]); }, 2 * support::kFrameSeconds));
    EXPECT_NEAR(glm::length(pieces[wave].rigidbody->velocity), kFirstSpeed * factor, kOneFrameOfGravity);
  }
  EXPECT_GT(glm::length(pieces[0].rigidbody->angularVelocity), 1);
  // These parts are bare objects and get a box; the pieces of the real model further down get a
  // convex mesh.
  EXPECT_TRUE(std::holds_alternative<engine::Collider::Box>(pieces[0].collider->shape()));
}

TEST_F(ModelExploderTest, ANegativeForcePullsInwards) {
  ModelExploder& exploder = Make({.explosionForce = -5, .explosionPhases = 1}, {{{100, 0}}});
  exploder.ExplodeModel();
  // The part lies at positive x from the centre, so flying inwards means a negative x.
  EXPECT_LT(exploder.state().modelPieces[0].rigidbody->velocity.x, 0);
}

TEST_F(ModelExploderTest, ExplodesOnceUntilEnablingPutsItBackAndDropsTheWavesToCome) {
  ModelExploder& exploder = Make({.phaseGroupingMethod = Method::ByLayer}, threeLayers);
  const std::vector<Vec3> places = OfPieces(exploder, Place);
  const ModelExploder::Piece& first = exploder.state().modelPieces[0];

  Bus().Publish(GameWinMessage());
  const Vec3 velocity = first.rigidbody->velocity;
  Bus().Publish(GameWinMessage());
  // A second win message is ignored; otherwise the push would be applied again and change the
  // velocity.
  EXPECT_EQ(first.rigidbody->velocity, velocity);

  StepSeconds(0.1f);
  // Moved to another parent, as restoring has to bring back the place in the hierarchy as well as
  // the position.
  first.transform->object().SetParent(Spawn());
  exploder.SetEnabled(false);
  exploder.SetEnabled(true);
  // Long enough for the two waves that were still due to go off, had enabling not dropped them.
  StepSeconds(1);
  EXPECT_EQ(OfPieces(exploder, Place), places);
  EXPECT_EQ(first.transform->parent(), &exploder.transform());

  Bus().Publish(GameWinMessage());
  EXPECT_EQ(first.rigidbody->velocity, velocity);
  // Exploding again must not leave a second body on the same piece.
  EXPECT_EQ(first.transform->object().FindAllBelow<RigidBody>().size(), 1);
}

TEST_F(ModelExploderTest, SkipsDestroyedPartsAndHearsNothingWhileDisabled) {
  ModelExploder& exploder = Make({.explosionPhases = 1}, threeLayers);
  // The entry stays in the list of pieces after its part is gone, so the last check still reads
  // three values.
  exploder.state().modelPieces[1].transform->object().Destroy();
  support::Step();

  exploder.SetEnabled(false);
  Bus().Publish(GameWinMessage());
  EXPECT_FALSE(exploder.state().isExploded);

  exploder.SetEnabled(true);
  Bus().Publish(GameWinMessage());
  EXPECT_THAT(OfPieces(exploder, IsLoose), ElementsAre(true, false, true));
}

class ExplodingStackTest : public support::GameTest {
 protected:
  ExplodingStackTest() {
    Launch({.saved = {{"current_Sub_level", 1}, {"current_level", 1}},
            .editContent = support::WithBoard({.rows = {"AAA", "BBB", "CCC"}})});
    support::Player::WaitUntilReady();
  }
};

TEST_F(ExplodingStackTest, IsNoPartOfPlay) {
  support::Player().Solve();
  StepSeconds(3);

  EXPECT_FALSE(Find<ModelExploder>().object().IsActive());
  // The exploder is inactive during play, so winning does not bring a physics world into being.
  EXPECT_FALSE(engine::PhysicsWorld::Exists());
}

TEST_F(ExplodingStackTest, ComesApartInWavesVanishesAndIsPutBackTogether) {
  ModelExploder& exploder = Find<ModelExploder>();
  // Switched on by hand, because the level keeps it inactive.
  exploder.object().SetActive(true);
  const std::vector<Vec3> places = OfPieces(exploder, Place);
  SaveScreen("exploder_whole");

  Bus().Publish(GameWinMessage());
  EXPECT_EQ(feedback.sounds.back(), "explosion");
  StepSeconds(0.25f);
  // A quarter of a second in, some pieces must already fly while others still hold.
  EXPECT_THAT(OfPieces(exploder, IsLoose), testing::IsSupersetOf({true, false}));
  SaveScreen("exploder_second_wave");
  StepSeconds(0.4f);
  EXPECT_THAT(OfPieces(exploder, IsLoose), Each(true));
  EXPECT_TRUE(std::holds_alternative<engine::Collider::ConvexMesh>(exploder.state().modelPieces[0].collider->shape()));
  SaveScreen("exploder_apart");

  // 0.65 s have passed since the win, so this stops 0.1 s short of lifetime plus fade, with the
  // first pieces not yet gone. The 0.6 s after it leave time for the later waves too.
  StepSeconds(exploder.config().pieceLifetime + exploder.config().fadeDuration - 0.75f);
  EXPECT_THAT(OfPieces(exploder, IsShown), Each(true));
  StepSeconds(0.6f);
  EXPECT_THAT(OfPieces(exploder, IsShown), Each(false));

  exploder.object().SetActive(false);
  exploder.object().SetActive(true);
  StepSeconds(0.5f);
  EXPECT_THAT(OfPieces(exploder, IsShown), Each(true));
  EXPECT_EQ(OfPieces(exploder, Place), places);
  SaveScreen("exploder_restored");

  Relaunch();
  // The explosion needed a physics world, and a relaunch must not carry it over.
  EXPECT_FALSE(engine::PhysicsWorld::Exists());
}

}  // namespace
}  // namespace com::Vantrel
