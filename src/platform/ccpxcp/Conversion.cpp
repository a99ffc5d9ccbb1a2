/*
 * Prints the conversion methods and tables of the CCP/XCP data model. Each print() is virtual, so
 * a record held through a base pointer is written in the form of its real class. It passes a title
 * and a function that adds the fields to printFields; derived classes add the shared base fields
 * first and their own after them. The three row tables also share one helper that joins their rows
 * into a bracketed list.
 */
#include "platform/ccpxcp/Conversion.h"

#include "platform/ccpxcp/RecordText.h"

namespace ccp_xcp {

using detail::Fields;
using detail::printFields;

namespace {
// Taking the base by reference lets every method class pass itself without a copy. A field added
// here appears in the output of all methods, ahead of their own fields.
void methodFields(Fields& f, const CompuMethodBase& method) {
    f("id", method.id)("format", method.format)("unit", method.unit);
}

void tableFields(Fields& f, const CompuTabBase& table) {
    f("id", table.id)("defaultValue", table.defaultValue);
}

// rows=[row; row; ...], each row written by row(std::ostream&, const Row&).
template <class Row, class Write>
void rowFields(Fields& f, const std::vector<Row>& rows, Write row) {
    // Rows are collected in a separate stream, because the list goes to the field printer as one
    // finished value. A table without rows gives "[]".
    std::ostringstream text;
    text << '[';
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) text << "; ";
        row(text, rows[i]);
    }
    text << ']';
    f.raw("rows", text.str());
}
}  // namespace

void CompuMethodBase::print(std::ostream& out) const {
    printFields(out, "conversion method", [this](Fields& f) { methodFields(f, *this); });
}

void IdenticalCompuMethod::print(std::ostream& out) const {
    printFields(out, "identical method", [this](Fields& f) { methodFields(f, *this); });
}

void LinearCompuMethod::print(std::ostream& out) const {
    printFields(out, "linear method", [this](Fields& f) {
        methodFields(f, *this);
        f("factor", factor)("offset", offset);
    });
}

void RatFuncCompuMethod::print(std::ostream& out) const {
    printFields(out, "rational function method", [this](Fields& f) {
        methodFields(f, *this);
        f("coeffA", coeffA)("coeffB", coeffB)("coeffC", coeffC)("coeffD", coeffD)("coeffE", coeffE)("coeffF", coeffF);
    });
}

void FormCompuMethod::print(std::ostream& out) const {
    printFields(out, "formula method", [this](Fields& f) {
        methodFields(f, *this);
        f("formula", formula);
    });
}

void TabCompuMethod::print(std::ostream& out) const {
    printFields(out, "table method", [this](Fields& f) {
        methodFields(f, *this);
        // Only the id of the table is printed; the table itself is not looked up here.
        f("compuTabRef", compuTabRef);
    });
}

void CompuTabBase::print(std::ostream& out) const {
    printFields(out, "conversion table", [this](Fields& f) { tableFields(f, *this); });
}

void VerbalCompuTab::print(std::ostream& out) const {
    printFields(out, "verbal table", [this](Fields& f) {
        tableFields(f, *this);
        rowFields(f, rows, [](std::ostream& text, const tabRow_t& row) {
            // Text results are quoted, so two rows read [0 -> "Off"; 1 -> "On"].
            text << row.inValue << " -> \"" << row.outValue << '"';
        });
    });
}

void VerbalRangeCompuTab::print(std::ostream& out) const {
    printFields(out, "verbal range table", [this](Fields& f) {
        tableFields(f, *this);
        rowFields(f, rows, [](std::ostream& text, const tabRow_t& row) {
            // Both bounds come before the arrow, as in 0..10 -> "low".
            text << row.inValueMin << ".." << row.inValueMax << " -> \"" << row.outValue << '"';
        });
    });
}

void NumCompuTab::print(std::ostream& out) const {
    printFields(out, "numeric table", [this](Fields& f) {
        tableFields(f, *this);
        rowFields(f, rows,
                  [](std::ostream& text, const tabRow_t& row) { text << row.inValue << " -> " << row.outValue; });
        // defaultValueNumeric is a separate member from the text defaultValue, which tableFields
        // has already added, so both appear in the output.
        f("interpolation", interpolation)("defaultValueNumeric", defaultValueNumeric);
    });
}

}  // namespace ccp_xcp
