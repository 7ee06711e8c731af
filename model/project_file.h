#pragma once
// The project file (.kalmora): the typed model as JSON, with room for what the
// .dam file has no line for (the tail's height, the build data of the ribs, the
// masses).
//
//   {"format": "kalmora/1.0", "model": {...}, "buildData": {...}}
//   {"format": "kalmora/1.1", "model": {...}, "buildData": {...}, "masses": {...}}
//
// "buildData" is the JSON of ribs/build_data.h, empty for a model without;
// airfoil files below the project file's folder are named relative to it.
// "masses" (model/masses.h) is there only for a model with masses; the format
// names the oldest minor version that reads everything the file holds, so a
// file without masses is written as version 1.0 always was.
//
// A reader takes every file of major version 1. Keys it does not know (a file
// from a later minor version) are left out and named, never a reason to
// refuse; a later major version is refused. Numbers are JSON numbers where that
// writes the typed text back exactly ("2000", "-0.05"), else strings ("1.50").
#include "model/masses.h"
#include "model/model.h"
#include "platform/file_access.h"
#include "ribs/build_data.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

inline constexpr const char* kProjectFormat = "kalmora/1.0";
// The format of a file with masses.
inline constexpr const char* kProjectFormatMasses = "kalmora/1.1";
inline constexpr const char* kProjectEnding = "kalmora";

// The model as JSON, as the project file and the JSON report hold it.
nlohmann::ordered_json ModelToJson(const AircraftModel& model);

struct ProjectFileContents {
    AircraftModel model;
    // The build data of the ribs, airfoil files resolved against the file's
    // folder; nothing when the file holds none.
    std::optional<ribs::RibBuildData> buildData;
    // The masses; nothing when the file holds none.
    std::optional<Masses> masses;
    // Keys and values this version does not read, as JSON paths ("model.vTail").
    std::vector<std::string> ignored;
};

// Reads the model from a project file's bytes. Raises FileError naming `path`
// for bytes that are no project file of major version 1.
ProjectFileContents ParseProjectFile(std::string_view bytes, const std::string& path);
// The bytes of a project file for the model, to be written as `path` (which
// airfoil files are named relative to).
std::string FormatProjectFile(const AircraftModel& model,
                              const std::optional<ribs::RibBuildData>& buildData = std::nullopt,
                              const std::string& path = {},
                              const std::optional<Masses>& masses = std::nullopt);

ProjectFileContents ReadProjectFile(const std::string& path, FileSystem& fs = SystemFileSystem());
// Written as model files are (WriteModelFileBytes: safe, with its messages).
void WriteProjectFile(const std::string& path, const AircraftModel& model,
                      const std::optional<ribs::RibBuildData>& buildData = std::nullopt,
                      FileSystem& fs = SystemFileSystem(),
                      const std::optional<Masses>& masses = std::nullopt);

// The keys for kProjectIgnored, separated by commas: the first 20, then how many
// more (a file of many thousand keys makes no message of many thousand lines).
std::string IgnoredKeysList(const std::vector<std::string>& keys);

// Whether the name ends in ".kalmora" (any case): the project file's format.
bool IsProjectFileName(std::string_view path);

// A file nested deeper than any project file is (ribs::kMaxJsonNesting).
inline constexpr const char* kProjectTooDeep =
    "Die Datei \"%s\" ist keine Kalmora-Projektdatei: Sie ist zu tief verschachtelt.";

// The message after opening a file with parts this version did not read.
inline constexpr const char* kProjectIgnored =
    "Nicht übernommen (aus einer neueren Kalmora-Version?): %s";

} // namespace kalmora
