/*
 * Stores resource amounts in the shared key-value store under prefixed keys. Callers pass bare
 * keys, as each method adds the prefix itself.
 */
#include "level/resources/PrefsResourceDB.h"

#include "engine/store/KeyValueStore.h"
#include "level/resources/ResourceType.h"

namespace com::Vantrel {
namespace {

constexpr int kNumberedKeys = 100;

}  // namespace

void PrefsResourceDB::SaveResources(const Amounts& amounts) {
  // All amounts are set before the single flush, which keeps them in one write.
  for (const auto& [key, amount] : amounts) engine::Store().SetInt(GetPrefixedKey(key), amount);
  engine::Store().Flush();
}

int PrefsResourceDB::LoadResource(std::string_view key) const {
  return engine::Store().GetInt(GetPrefixedKey(key), kAbsent);
}

void PrefsResourceDB::DeleteResource(std::string_view key) {
  // A key that does not exist costs no flush, which matters to `ClearAllResources`, as it tries
  // many.
  if (!ResourceExists(key)) return;
  engine::Store().DeleteKey(GetPrefixedKey(key));
  engine::Store().Flush();
}

bool PrefsResourceDB::ResourceExists(std::string_view key) const { return engine::Store().HasKey(GetPrefixedKey(key)); }

void PrefsResourceDB::ClearAllResources() {
  engine::ForEachEnumerator<ResourceType>([this](std::string_view name, ResourceType) {
    DeleteResource(name);
    // Tries the numbers 0 to 99 after each type's name, so `Coins_99` is deleted but `Coins_100`
    // would stay.
    for (int number = 0; number < kNumberedKeys; ++number) DeleteResource(fmt::format("{}_{}", name, number));
  });
  engine::Store().Flush();
}

}  // namespace com::Vantrel
