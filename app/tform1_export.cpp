// "Datei → Exportieren → AVL…" and "XFLR5…": the document with the results of
// the last "Rechnen" as a file of the analysis program, the airfoil files
// beside it.
#include "app/document_services.h"
#include "app/messages.h"
#include "app/tform1.h"
#include "output/output_files.h"

namespace kalmora {

namespace {

// What differs between the two analysis programs. The use value picks the dialog's filter, the
// names accepted and what is written; the ending, without a dot, is only the dialog's default.
struct AnalysisCommand {
    unsigned use;
    DialogId dialog;
    const char* ending;
    const char* endingRefused;
};

void exportForAnalysis(const AnalysisCommand& c, const CalculationResults* results, FormView& form,
                       Dialogs& dialogs, const Document& document,
                       const std::vector<std::string>& inputs, FileSystem& fs) {
    // Tested before the dialog opens, so nobody picks a name for nothing, and the dereference of
    // results further down never meets a null pointer.
    if (!results) {
        form.showMessage(kAnalysisExportNeedsRun);
        return;
    }
    FileDialogRequest req;
    req.filter = OutputDialogFilter(c.use);
    req.defaultExt = c.ending;
    const auto path = dialogs.saveFile(c.dialog, req);
    if (!path) return;
    if (!TakesOutputName(c.use, *path)) {
        form.showMessage(c.endingRefused);
        return;
    }
    // Nothing is tested after this call, so only an exception from it keeps the write below from
    // running. It has to stay ahead of that write.
    RefuseOutputOverInputs(*path, inputs);
    WriteAnalysisFiles(*path, c.use, document, *results, inputs, fs);
}

} // namespace

void TForm1::AVLExport1Click() {
    exportForAnalysis({output_use::Avl, DialogId::AvlExportDialog, "avl", kAvlEndingRefused},
                      results(), form_, dialogs_, document_, inputFiles(), *files_);
}

void TForm1::XFLR5Export1Click() {
    exportForAnalysis({output_use::Xflr5, DialogId::Xflr5ExportDialog, "xml", kXflr5EndingRefused},
                      results(), form_, dialogs_, document_, inputFiles(), *files_);
}

} // namespace kalmora
