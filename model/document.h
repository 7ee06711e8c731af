#pragma once
// The document the main window edits: the typed model (with the tail's height),
// the build data of the ribs and the masses that a project file keeps beside
// it, and the file
// it was opened from or saved to. The window writes every change of an input
// through to it; "unsaved changes" are a document that differs from its copy
// taken when it was last opened, saved or started; saving writes it as a model
// or project file.
#include "model/masses.h"
#include "model/model.h"
#include "platform/file_access.h"
#include "ribs/build_data.h"

#include <optional>
#include <string>
#include <vector>

namespace kalmora {

struct Document {
    AircraftModel model;
    std::optional<ribs::RibBuildData> build;
    std::string fileName; // empty for a model never opened nor saved
    std::optional<Masses> masses;

    // The same model and build data: the file's name is where the document
    // lives, not part of what was entered.
    bool operator==(const Document& other) const {
        return model == other.model && build == other.build && masses == other.masses;
    }
};

// A document read from a project file (with everything) or a .dam file (the
// thirty texts; the tail height "0", no build data and no masses, which it has
// no line for).
struct OpenedDocument {
    // The model, or nothing for a .dam file without any text (the window then
    // keeps the texts it shows).
    std::optional<AircraftModel> model;
    std::optional<ribs::RibBuildData> build;
    std::optional<Masses> masses;
    // Keys and values a project file held that this version does not read.
    std::vector<std::string> ignored;
};
OpenedDocument ReadDocument(const std::string& path, FileSystem& fs = SystemFileSystem());

// What a .dam file keeps of the document, as reading it back gives it: the
// thirty texts, the tail height "0", no build data, no masses.
Document AsDamFile(const Document& document);

} // namespace kalmora
