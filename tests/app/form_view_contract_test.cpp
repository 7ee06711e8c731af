// The in-memory form keeps the FormView contract.
#include "../support/form_view_contract.h"

#include "app/headless_window.h"

namespace kalmora::testing {
namespace {

struct MemoryFormHost {
    HeadlessWindow window;
    FormView& form() { return window.form; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(InMemory, FormViewContract, MemoryFormHost);

} // namespace
} // namespace kalmora::testing
