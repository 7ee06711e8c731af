#pragma once
// Command-line modes that render with Qt but open no window.
#include <QString>

namespace kalmora::qt {

// `kalmora --drawing FILE.dam -o OUT.png|OUT.svg`
int runDrawing(const QString& modelFile, const QString& output);
// `kalmora --pdf OUT.pdf FILE.dam`
int runPdf(const QString& output, const QString& modelFile);

} // namespace kalmora::qt
