// The Qt main window keeps the FormView contract (the same suite as the
// in-memory form), offscreen.
#include "../support/form_view_contract.h"

#include "app/memory_form.h"
#include "app/qt/main_window.h"

#include <QApplication>

namespace kalmora::testing {
namespace {

struct QtWindowHost {
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    qt::MainWindow window{dialogs, printer};
    FormView& form() { return window; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(QtWindow, FormViewContract, QtWindowHost);

} // namespace
} // namespace kalmora::testing

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
