// The fields of an editing window without its widgets: reading, keeping and
// showing their numbers, and the message of a text that does not read.
#include "app/field_editor.h"

#include "app/i18n.h"
#include "calc/number_text.h"
#include "ribs/rib_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kalmora {

std::string EditorMessage::text() const {
    std::vector<std::string> shown;
    shown.reserve(args.size());
    for (const std::string& a : args) shown.push_back(tr(a));
    return ribs::FillPattern(tr(pattern), shown);
}

std::optional<double> NumberRule::read(std::string_view text) const {
    const std::optional<double> v = ParseTypedDecimal(text);
    if (!v) return std::nullopt;
    return keep(*v);
}

double NumberRule::keep(double value) const {
    // Rounded first, then kept in range, as a spin box does.
    if (decimals >= 0) value = ParseDecimal(text(value));
    return std::clamp(value, min, max);
}

namespace {

// `value` with `decimals` decimals, a half rounded away from zero as judged on
// its exact binary value (as a spin box rounds; printf would round a half to even).
std::string fixedText(double value, int decimals) {
    // Every digit of the exact value: a double has at most 1074 decimals.
    std::string exact(1500, '\0');
    const std::to_chars_result r = std::to_chars(exact.data(), exact.data() + exact.size(), value,
                                                 std::chars_format::fixed, 1100);
    if (r.ec != std::errc()) return {};
    exact.resize(static_cast<std::size_t>(r.ptr - exact.data()));
    const std::size_t point = exact.find('.');
    std::string kept = exact.substr(0, decimals > 0 ? point + 1 + decimals : point);
    if (exact[point + 1 + decimals] >= '5') {
        // One more in the last kept digit, carried leftwards.
        std::size_t i = kept.size();
        while (i > 0) {
            char& c = kept[--i];
            if (c == '.') continue;
            if (c == '-') {
                kept.insert(i + 1, 1, '1');
                break;
            }
            if (c != '9') {
                ++c;
                break;
            }
            c = '0';
            if (i == 0) kept.insert(0, 1, '1');
        }
    }
    // No "-0.00" for a negative value rounded to zero.
    if (kept[0] == '-' && kept.find_first_not_of("-0.") == std::string::npos) kept.erase(0, 1);
    return kept;
}

} // namespace

std::string NumberRule::text(double value) const {
    if (!std::isfinite(value)) return {};
    if (decimals >= 0) return fixedText(value, decimals);
    char buf[64];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 10);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

std::optional<double> EditorField::value() const {
    if (!valid) return std::nullopt;
    return kind.rule.read(text);
}

bool EditorField::type(std::string typed, const std::string& badValue) {
    text = std::move(typed);
    valid = kind.rule.read(text).has_value();
    if (valid)
        message.reset();
    else
        message = EditorMessage{badValue, {kind.label}};
    return valid;
}

void EditorField::show(double v) {
    text = kind.rule.text(kind.rule.keep(v));
    valid = true;
    message.reset();
}

EditorTable::EditorTable(std::vector<FieldKind> columns, std::string badValue)
    : columns_(std::move(columns)), badValue_(std::move(badValue)) {}

bool EditorTable::type(std::size_t row, std::size_t col, std::string text) {
    return rows_[row][col].type(std::move(text), badValue_);
}

void EditorTable::setRow(std::size_t row, const std::vector<double>& values) {
    for (std::size_t c = 0; c < columns_.size() && c < values.size(); ++c)
        rows_[row][c].show(values[c]);
}

void EditorTable::resize(std::size_t rows) {
    while (rows_.size() > rows) rows_.pop_back();
    while (rows_.size() < rows) insertRow(rows_.size());
}

void EditorTable::insertRow(std::size_t row) {
    // A new row's cells are empty, and so no numbers until typed or shown.
    std::vector<EditorField> cells;
    for (const FieldKind& c : columns_)
        cells.push_back({c, {}, false, EditorMessage{badValue_, {c.label}}});
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(std::min(row, rows_.size())),
                 std::move(cells));
}

void EditorTable::removeRow(std::size_t row) {
    if (row < rows_.size()) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

const EditorField* EditorTable::firstFault() const {
    for (const std::vector<EditorField>& row : rows_)
        for (const EditorField& cell : row)
            if (!cell.valid) return &cell;
    return nullptr;
}

} // namespace kalmora
