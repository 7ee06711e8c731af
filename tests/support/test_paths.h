// Where the tests, fuzz replays and benchmarks find the source tree, their data
// and the programs built beside them. The paths are set in one generated file
// per build tree (test_paths.cpp), not compiled into every test source, so that
// the sources compile to the same objects in any clone and the compiler cache
// shares them. Included into every such program by the build; a namespace of
// its own, so that `testing::` inside namespace kalmora still means GoogleTest's.
#pragma once

namespace kalmora_test_paths {
const char* SourceDir();     // the repository's root
const char* TestDataDir();   // tests/data
const char* KalmoraBinary(); // the command-line program `kalmora`
const char* QmFile();        // the compiled English catalogue ("" without the window)
} // namespace kalmora_test_paths

#define KALMORA_SOURCE_DIR (::kalmora_test_paths::SourceDir())
#define KALMORA_TEST_DATA (::kalmora_test_paths::TestDataDir())
#define KALMORA_BINARY (::kalmora_test_paths::KalmoraBinary())
#define KALMORA_QM_FILE (::kalmora_test_paths::QmFile())
