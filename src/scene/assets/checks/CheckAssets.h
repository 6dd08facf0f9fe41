#pragma once

#include <filesystem>
#include <ostream>

namespace engine {
struct Host;
}

namespace com::Vantrel {

/// Loads every asset in the data folder, builds the scene from them, and checks the levels against the rules of the
/// content. Writes a line for each fault, or a summary, and returns whether there was none.
bool CheckAssets(const engine::Host& host, const std::filesystem::path& dataFolder, std::ostream& out);

}  // namespace com::Vantrel
