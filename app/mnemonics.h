#pragma once
// Mnemonics for a row of buttons (a question box's answers): each caption gets
// "&" before the first letter no other caption of the row has taken, so the
// letter (with Alt, or alone in a message box) presses it. The captions are in
// the language shown; only the letters A to Z are taken.
#include <string>
#include <vector>

namespace kalmora {

// The captions with their mnemonics. A caption that has one already ("&Ja")
// keeps it and its letter is taken first; one without a free letter stays as
// it is; "&&" is an ampersand shown, no mnemonic.
std::vector<std::string> WithMnemonics(const std::vector<std::string>& captions);

} // namespace kalmora
