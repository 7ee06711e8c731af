// Reading a document from either model format, and what a .dam file keeps of one.
#include "model/document.h"

#include "model/project_file.h"
#include "modelfile/model_file.h"

#include <utility>

namespace kalmora {

namespace {

// The height the window shows for a model read without one: "0" (assigned so,
// not from a literal, which GCC 12 warns about wrongly).
void setNoTailHeight(AircraftModel& m) {
    m.tailHeight.text.assign(1, '0');
}

} // namespace

OpenedDocument ReadDocument(const std::string& path, FileSystem& fs) {
    OpenedDocument d;
    if (IsProjectFileName(path)) {
        ProjectFileContents project = ReadProjectFile(path, fs);
        if (project.model.tailHeight.text.empty()) setNoTailHeight(project.model);
        d.model = std::move(project.model);
        d.build = std::move(project.buildData);
        d.masses = std::move(project.masses);
        d.ignored = std::move(project.ignored);
        return d;
    }
    const ModelFileContents contents = ReadModelFile(path, fs);
    if (contents.texts) {
        d.model = ModelFromTexts(*contents.texts);
        setNoTailHeight(*d.model);
    }
    return d;
}

Document AsDamFile(const Document& document) {
    Document d;
    d.model = ModelFromTexts(ModelToTexts(document.model));
    setNoTailHeight(d.model);
    d.fileName = document.fileName;
    return d;
}

} // namespace kalmora
