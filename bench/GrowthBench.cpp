#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/support/Figures.h"
#include "bench/support/MeasuredGame.h"
#include "mechanics/manholes/ManHoleLidDragManager.h"
#include "support/HeadlessGame.h"
#include "ui/popups/PopupBase.h"

namespace bench {
namespace {

using namespace com::Vantrel;

/// For lists that have kept their room. A leak of half a kilobyte for each board played would exceed it.
constexpr double kAllowanceKilobytes = 64;

struct Census {
  double objects = 0;
  double kilobytes = 0;

  static Census Take() {
    Census census;
    for (const SceneObject* root : {&engine::SceneRoot(), &engine::OverlayRoot()}) {
      root->Visit([&](const SceneObject&) { ++census.objects; });
    }
    const struct mallinfo2 heap = mallinfo2();
    census.kilobytes = (heap.uordblks + heap.hblkhd) / 1024.0;
    return census;
  }

  Census operator-(const Census& other) const { return {objects - other.objects, kilobytes - other.kilobytes}; }
};

template <class T>
void DestroyHidden() {
  for (T* each : engine::SceneRoot().FindAllBelow<T>()) {
    if (!each->object().IsActive()) each->object().Destroy();
  }
}

/// Hidden popups and used lid sets stay in the scene on purpose. Without them, nothing should have grown.
Census CensusWithoutKept() {
  DestroyHidden<PopupBase>();
  DestroyHidden<ManHoleLidDragManager>();
  support::Step(2);
  return Census::Take();
}

/// The first playthrough fills the pools and the caches, so growth counts from its end.
void Growth(benchmark::State& state) {
  while (state.KeepRunning()) {
    MeasuredGame game;
    game.PlayThrough();
    const Census first = CensusWithoutKept();
    game.PlayThrough();
    game.PlayThrough();
    const Census third = Census::Take();
    const Census bare = CensusWithoutKept();

    const Census growth = bare - first;
    const Census kept = third - bare;
    Record({"Objects gained from playthrough 1 to 3", growth.objects, 0, "",
            fmt::format("besides {:.0f} in kept popups and lid sets", kept.objects)});
    Record({"Heap gained from playthrough 1 to 3", growth.kilobytes, kAllowanceKilobytes, "kB",
            fmt::format("besides {:.0f} kB in kept popups and lid sets", kept.kilobytes)});
  }
}

BENCHMARK(Growth)->Iterations(1);

}  // namespace
}  // namespace bench
