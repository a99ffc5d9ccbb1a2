#include "platform/ccpxcp/Conversion.h"

#include "platform/ccpxcp/RecordText.h"

namespace ccp_xcp {

using detail::Fields;
using detail::writeFormatted;

namespace {
// A method or table of one kind: label, the base class's fields, then own(Fields&).
template <class Own>
void printConversion(std::ostream& out, const char* label, const CompuMethodBase& method, Own own) {
    writeFormatted(out, [&](std::ostream& text) {
        Fields f(text, label);
        f("id", method.id)("format", method.format)("unit", method.unit);
        own(f);
    });
}

template <class Own>
void printConversion(std::ostream& out, const char* label, const CompuTabBase& table, Own own) {
    writeFormatted(out, [&](std::ostream& text) {
        Fields f(text, label);
        f("id", table.id)("defaultValue", table.defaultValue);
        own(f);
    });
}

// rows=[row; row; ...], each row written by row(std::ostream&, const Row&).
template <class Row, class Write>
void rowFields(Fields& f, const std::vector<Row>& rows, Write row) {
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
    printConversion(out, "conversion method", *this, [](Fields&) {});
}

void IdenticalCompuMethod::print(std::ostream& out) const {
    printConversion(out, "identical method", *this, [](Fields&) {});
}

void LinearCompuMethod::print(std::ostream& out) const {
    printConversion(out, "linear method", *this, [this](Fields& f) { f("factor", factor)("offset", offset); });
}

void RatFuncCompuMethod::print(std::ostream& out) const {
    printConversion(out, "rational function method", *this, [this](Fields& f) {
        f("coeffA", coeffA)("coeffB", coeffB)("coeffC", coeffC)("coeffD", coeffD)("coeffE", coeffE)("coeffF", coeffF);
    });
}

void FormCompuMethod::print(std::ostream& out) const {
    printConversion(out, "formula method", *this, [this](Fields& f) { f("formula", formula); });
}

void TabCompuMethod::print(std::ostream& out) const {
    printConversion(out, "table method", *this, [this](Fields& f) { f("compuTabRef", compuTabRef); });
}

void CompuTabBase::print(std::ostream& out) const {
    printConversion(out, "conversion table", *this, [](Fields&) {});
}

void VerbalCompuTab::print(std::ostream& out) const {
    printConversion(out, "verbal table", *this, [this](Fields& f) {
        rowFields(f, rows, [](std::ostream& text, const tabRow_t& row) {
            text << row.inValue << " -> \"" << row.outValue << '"';
        });
    });
}

void VerbalRangeCompuTab::print(std::ostream& out) const {
    printConversion(out, "verbal range table", *this, [this](Fields& f) {
        rowFields(f, rows, [](std::ostream& text, const tabRow_t& row) {
            text << row.inValueMin << ".." << row.inValueMax << " -> \"" << row.outValue << '"';
        });
    });
}

void NumCompuTab::print(std::ostream& out) const {
    printConversion(out, "numeric table", *this, [this](Fields& f) {
        rowFields(f, rows,
                  [](std::ostream& text, const tabRow_t& row) { text << row.inValue << " -> " << row.outValue; });
        f("interpolation", interpolation)("defaultValueNumeric", defaultValueNumeric);
    });
}

}  // namespace ccp_xcp
