#pragma once
// The fields of an editing window without its widgets: each field keeps the
// text typed into it, reads it with the one number reader (a decimal comma is
// a point), keeps the number in its range and to its decimals, and says why a
// text does not read. A window binds its widgets to these fields and forwards
// what is typed; the editor behind it (the build data of the ribs, later the
// masses) turns the fields into its typed data.
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// A message raised as a German pattern ("%s" for each argument) with German
// arguments (column names and the like); both are translated where it is shown.
struct EditorMessage {
    std::string pattern;
    std::vector<std::string> args;
    // In the language shown.
    std::string text() const;
    bool operator==(const EditorMessage&) const = default;
};

// How a field's text becomes its number: read with ParseTypedDecimal, then kept
// within [min, max] and rounded to `decimals` (a negative count: not rounded).
struct NumberRule {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    int decimals = -1;
    // Nothing for a text that is no number.
    std::optional<double> read(std::string_view text) const;
    // A number kept within the range and to the decimals.
    double keep(double value) const;
    // The number as the field shows it: with its decimals ("1.50"), or in up to
    // ten significant digits without trailing zeros ("60", "0.5") when not rounded.
    std::string text(double value) const;
};

// What a field is: its key (the data's key, the widget's object name), its
// caption in German, its unit and its rule.
struct FieldKind {
    std::string key;
    std::string label;
    std::string unit; // "mm", "%", "°"; empty for none
    NumberRule rule;
};

// A field as the window shows it.
struct EditorField {
    FieldKind kind;
    std::string text;
    bool valid = true;
    std::optional<EditorMessage> message; // why the text does not read
    // The number of a valid text.
    std::optional<double> value() const;
    // Takes a typed text; false (and the field invalid with its message, raised
    // from `badValue` naming the caption) when it is no number.
    bool type(std::string text, const std::string& badValue);
    // Shows a number (kept by the rule) as valid text.
    void show(double value);
};

// Rows of fields under the same columns: a table of numbers.
class EditorTable {
  public:
    EditorTable(std::vector<FieldKind> columns, std::string badValue);
    const std::vector<FieldKind>& columns() const { return columns_; }
    std::size_t rows() const { return rows_.size(); }
    const EditorField& cell(std::size_t row, std::size_t col) const { return rows_[row][col]; }
    // A cell typed into; false when its text is no number.
    bool type(std::size_t row, std::size_t col, std::string text);
    // A row shown from its numbers (as many as there are columns).
    void setRow(std::size_t row, const std::vector<double>& values);
    void resize(std::size_t rows);
    void insertRow(std::size_t row);
    void removeRow(std::size_t row);
    // The first cell whose text does not read, row by row.
    const EditorField* firstFault() const;

  private:
    std::vector<FieldKind> columns_;
    std::string badValue_;
    std::vector<std::vector<EditorField>> rows_;
};

// Fields bound to numbers of the data a window edits: each field shows its
// number, and a number typed into it goes into the data.
template <class Data> class FieldEditor {
  public:
    using Member = std::function<double&(Data&)>;
    // `badValue`: the German pattern naming the caption of a field that does not read.
    explicit FieldEditor(std::string badValue) : badValue_(std::move(badValue)) {}

    void add(FieldKind kind, Member member) {
        fields_.push_back({std::move(kind), {}, true, {}});
        members_.push_back(std::move(member));
    }
    const std::vector<EditorField>& fields() const { return fields_; }
    const EditorField* field(std::string_view key) const {
        const std::size_t i = indexOf(key);
        return i < fields_.size() ? &fields_[i] : nullptr;
    }
    // Every field from `d`, whose numbers are kept as the fields show them.
    void load(Data& d) {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            double& v = members_[i](d);
            fields_[i].show(v);
            v = *fields_[i].value();
        }
    }
    // A text typed into the field `key`; its number goes into `d`. False (and
    // `d` unchanged) when it is no number or there is no such field.
    bool type(std::string_view key, std::string text, Data& d) {
        const std::size_t i = indexOf(key);
        if (i >= fields_.size() || !fields_[i].type(std::move(text), badValue_)) return false;
        members_[i](d) = *fields_[i].value();
        return true;
    }

  private:
    std::size_t indexOf(std::string_view key) const {
        std::size_t i = 0;
        while (i < fields_.size() && fields_[i].kind.key != key) ++i;
        return i;
    }
    std::string badValue_;
    std::vector<EditorField> fields_;
    std::vector<Member> members_;
};

} // namespace kalmora
