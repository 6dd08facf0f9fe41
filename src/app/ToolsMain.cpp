/*
 * Runs one command of a command-line tool. main hands the arguments to Run, which looks up the
 * first one in kCommands and calls that row's function with the operand as a path. The bool that
 * comes back becomes the exit code, and wrong usage has a code of its own. An exception thrown by
 * a command ends in main, which prints it to the error stream and reports failure.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>

#include "analytics/tools/EventDataStructureLogger.h"
#include "analytics/tools/EventLoggerUtility.h"
#include "analytics/tools/SourceCodeCommentAnalyzer.h"
#include "engine/DryHost.h"
#include "engine/draw/SpriteLibrary.h"
#include "platform/Folders.h"
#include "platform/System.h"
#include "platform/data/GameData.h"
#include "scene/assets/checks/CheckAssets.h"

namespace {

using namespace com::Vantrel;
using std::filesystem::path;

constexpr int kExitUsage = 2;

/// Events read the store and the calendar, so they can only be built inside a running engine.
struct EmptyGame {
  // Declared before the runtime, which keeps references to this host's store and to the sprites.
  // Members are destroyed in reverse order, so the runtime goes while both still exist.
  engine::DryHost host{platform::SystemCalendar().Now()};
  engine::SpriteLibrary sprites;
  engine::Runtime runtime{
      host.With(sprites, {.version = SNUGLOAD_VERSION, .buildId = SNUGLOAD_BUILD_ID, .deviceId = "device"})};
};

bool DocumentEvents(const path& folder) {
  // Not used by name: constructing it makes its runtime the current one until the function
  // returns.
  const EmptyGame game;
  const auto report = EventLoggerUtility(reflection::Catalogue::OfGame(), {.dataFolder = folder}).LogAllEventTypes();
  for (const std::string& warning : report.warnings) std::cerr << warning << '\n';
  std::cout << fmt::format("Wrote {}: {} events documented, {} failed\n", report.summaryFile.string(),
                           report.successful, report.failed);
  // Warnings are printed but do not count: three warnings and no failed event still give success.
  return report.failed == 0;
}

bool DocumentEventData(const path& folder) {
  const EmptyGame game;
  const EventDataStructureLogger logger(reflection::Catalogue::OfGame(), {.dataFolder = folder});
  const auto report = logger.LogEventDataStructures();
  for (const std::string& error : report.errors) std::cerr << error << '\n';
  std::cout << fmt::format("Wrote {}\n", report.file.string());
  return report.errors.empty();
}

bool AnalyzeComments(const path& file) {
  const auto analysis = com::skelvin::SourceCodeCommentAnalyzer{file}.AnalyzeFile();
  // Thrown rather than returned as false, so that main prints it with the tool's name in front.
  if (!analysis.error.empty()) throw std::runtime_error(analysis.error);
  for (const std::string& report : analysis.reports) std::cout << report << '\n';
  return true;
}

bool CheckDataFolder(const path& folder) {
  // An empty path stands for an operand that was left out.
  const platform::GameData data(folder.empty() ? platform::DataFolder() : folder);
  return CheckAssets(data.folder(), data.sprites(), std::cout);
}

struct Command {
  std::string_view name;
  std::string_view operand;  ///< in brackets when it may be left out
  std::string_view purpose;
  bool (*run)(const path& operand);

  bool Accepts(std::size_t operandCount) const {
    // One operand suits every command, none only those written like [DIR]. So "check-assets" alone
    // runs, while "events" alone gets the usage text.
    return operandCount == 1 || (operandCount == 0 && operand.starts_with('['));
  }
};

constexpr std::array kCommands = {
    Command{"check-assets", "[DIR]", "check the game's data folder, or DIR in its place", CheckDataFolder},
    Command{"events", "DIR", "document the analytics events in DIR/EventLogs, with comments from the sources in DIR",
            DocumentEvents},
    Command{"event-data", "DIR", "describe the events' data records in DIR/EventDataLogs", DocumentEventData},
    Command{"comments", "FILE", "list the comments of a source file with what each describes", AnalyzeComments},
};

void WriteUsage(std::ostream& out) {
  out << "Usage: snugload-tools COMMAND OPERAND\n\nCommands:\n";
  for (const Command& command : kCommands) {
    out << fmt::format("  {:<20}{}\n", fmt::format("{} {}", command.name, command.operand), command.purpose);
  }
}

int Run(const std::vector<std::string_view>& arguments) {
  // Looked for among all arguments, so "events --help" prints the usage instead of taking --help
  // for a folder.
  if (std::ranges::count(arguments, "--help") || std::ranges::count(arguments, "-h")) {
    WriteUsage(std::cout);
    return EXIT_SUCCESS;
  }
  const auto command = std::ranges::find(kCommands, arguments.empty() ? "" : arguments.front(), &Command::name);
  // The order of the tests matters: the subtraction is reached only when a command was found.
  if (command == kCommands.end() || !command->Accepts(arguments.size() - 1)) {
    WriteUsage(std::cerr);
    return kExitUsage;
  }
  return command->run(arguments.size() > 1 ? arguments.back() : "") ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run({argv + 1, argv + argc});
  } catch (const std::exception& failure) {
    std::cerr << "snugload-tools: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
