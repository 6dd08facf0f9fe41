/*
 * Staggers a strip over each cleared line, with a delay step looked up by the number of lines. A
 * strip is listed in activeFxObjects while it plays and in fxPool while it is idle. GetFxFromPool
 * moves it into the first list, and the callback handed to PlayVfx brings it back through
 * ReturnToPool, so strips are reused rather than made again.
 */
#include "ui/board/effects/BlockGridLineClearFx.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace com::Vantrel {

void BlockGridLineClearFx::Animate(std::vector<BlockGridLineFxBase::VFXData> vFXDatas) {
  const int lineCount = static_cast<int>(vFXDatas.size());
  const float step = GetAppropriateLineCountDelay(lineCount);
  for (int i = 0; i < lineCount; ++i) {
    BlockGridLineFxBase& fx = GetFxFromPool();
    // The first strip starts without a delay: with a step of 0.1, three lines start at 0, 0.1 and
    // 0.2 seconds.
    vFXDatas[i].delay = static_cast<float>(i) * step;
    fx.PlayVfx(vFXDatas[i], [this, &fx] { ReturnToPool(fx); });
  }
}

BlockGridLineFxBase& BlockGridLineClearFx::GetFxFromPool() {
  const int playingCount = static_cast<int>(_state.activeFxObjects.size());
  BlockGridLineFxBase& fx = _state.fxPool.empty() ? MakeFx(GetAppropriateLineCountFx(playingCount)) : TakeIdleFx();
  fx.object().SetActive(true);
  _state.activeFxObjects.emplace_back(fx);
  return fx;
}

void BlockGridLineClearFx::ReturnToPool(BlockGridLineFxBase& fx) {
  // A strip that is not listed as playing is left alone, so returning one twice cannot put it in
  // the pool twice.
  const bool wasPlaying = std::erase(_state.activeFxObjects, Handle<BlockGridLineFxBase>(fx)) > 0;
  if (wasPlaying) Shelve(fx);
}

void BlockGridLineClearFx::CreatePooledObject(const Template& fxTemplate) { Shelve(MakeFx(fxTemplate)); }

const Template& BlockGridLineClearFx::GetAppropriateLineCountFx(int lineCount) const {
  const LineFxConfig* row = FindRow(lineCount);
  return row ? row->fx : _config.defaultFx;
}

float BlockGridLineClearFx::GetAppropriateLineCountDelay(int lineCount) const {
  const LineFxConfig* row = FindRow(lineCount);
  return row ? row->delay : _config.defaultDelay;
}

void BlockGridLineClearFx::OnDestroy() { engine::Tweens::Kill(*this); }

const BlockGridLineClearFx::LineFxConfig* BlockGridLineClearFx::FindRow(int lineCount) const {
  const auto found = std::ranges::find_if(_config.lineFxConfigs, [&](const LineFxConfig& row) {
    return row.minLineCount <= lineCount && lineCount <= row.maxLineCount;
  });
  return found == _config.lineFxConfigs.end() ? nullptr : &*found;
}

BlockGridLineFxBase& BlockGridLineClearFx::MakeFx(const Template& fxTemplate) {
  return fxTemplate.Instantiate(object()).Get<BlockGridLineFxBase>();
}

BlockGridLineFxBase& BlockGridLineClearFx::TakeIdleFx() {
  // Shelve adds at the back, so the front has been idle longest. The pool must not be empty here,
  // which GetFxFromPool checks first.
  const Handle<BlockGridLineFxBase> oldest = _state.fxPool.front();
  _state.fxPool.pop_front();
  return *oldest;
}

void BlockGridLineClearFx::Shelve(BlockGridLineFxBase& fx) {
  fx.object().SetActive(false);
  _state.fxPool.emplace_back(fx);
}

}  // namespace com::Vantrel
