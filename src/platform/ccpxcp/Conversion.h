#pragma once
// Conversion methods and conversion tables of the CCP/XCP data model, each filed under its
// conversion id. They reset, copy, clone and print as the records of MeasurementRecords.h;
// setBaseSettings() takes over the part of the base class (id included), and a table's
// setDefaults() drops its rows.

#include <ostream>
#include <string>
#include <vector>

namespace ccp_xcp {

class CompuMethodBase {
public:
    virtual ~CompuMethodBase() = default;
    virtual CompuMethodBase* clone() const { return new CompuMethodBase(*this); }
    virtual void setDefaults() { *this = CompuMethodBase(); }
    virtual void print(std::ostream& out) const;
    void setBaseSettings(const CompuMethodBase& base) { CompuMethodBase::operator=(base); }

    std::string id;
    std::string format;
    std::string unit;
};

class IdenticalCompuMethod : public CompuMethodBase {
public:
    IdenticalCompuMethod* clone() const override { return new IdenticalCompuMethod(*this); }
    void setDefaults() override { *this = IdenticalCompuMethod(); }
    void print(std::ostream& out) const override;
};

// physical = factor * internal + offset
class LinearCompuMethod : public CompuMethodBase {
public:
    LinearCompuMethod* clone() const override { return new LinearCompuMethod(*this); }
    void setDefaults() override { *this = LinearCompuMethod(); }
    void print(std::ostream& out) const override;

    double factor = 0.0;
    double offset = 0.0;
};

// Rational function of the coefficients A to F.
class RatFuncCompuMethod : public CompuMethodBase {
public:
    RatFuncCompuMethod* clone() const override { return new RatFuncCompuMethod(*this); }
    void setDefaults() override { *this = RatFuncCompuMethod(); }
    void print(std::ostream& out) const override;

    double coeffA = 0.0;
    double coeffB = 0.0;
    double coeffC = 0.0;
    double coeffD = 0.0;
    double coeffE = 0.0;
    double coeffF = 0.0;
};

class FormCompuMethod : public CompuMethodBase {
public:
    FormCompuMethod* clone() const override { return new FormCompuMethod(*this); }
    void setDefaults() override { *this = FormCompuMethod(); }
    void print(std::ostream& out) const override;

    std::string formula;
};

// Conversion through the table of id compuTabRef.
class TabCompuMethod : public CompuMethodBase {
public:
    TabCompuMethod* clone() const override { return new TabCompuMethod(*this); }
    void setDefaults() override { *this = TabCompuMethod(); }
    void print(std::ostream& out) const override;

    std::string compuTabRef;
};

class CompuTabBase {
public:
    virtual ~CompuTabBase() = default;
    virtual CompuTabBase* clone() const { return new CompuTabBase(*this); }
    virtual void setDefaults() { *this = CompuTabBase(); }
    virtual void print(std::ostream& out) const;
    void setBaseSettings(const CompuTabBase& base) { CompuTabBase::operator=(base); }

    std::string id;
    std::string defaultValue;
};

// A value to a text.
class VerbalCompuTab : public CompuTabBase {
public:
    struct tabRow_t {
        double inValue = 0.0;
        std::string outValue;
    };

    VerbalCompuTab* clone() const override { return new VerbalCompuTab(*this); }
    void setDefaults() override { *this = VerbalCompuTab(); }
    void print(std::ostream& out) const override;

    std::vector<tabRow_t> rows;
};

// A range of values (bounds included) to a text.
class VerbalRangeCompuTab : public CompuTabBase {
public:
    struct tabRow_t {
        double inValueMin = 0.0;
        double inValueMax = 0.0;
        std::string outValue;
    };

    VerbalRangeCompuTab* clone() const override { return new VerbalRangeCompuTab(*this); }
    void setDefaults() override { *this = VerbalRangeCompuTab(); }
    void print(std::ostream& out) const override;

    std::vector<tabRow_t> rows;
};

// A value to a number, interpolated between rows when interpolation is set.
class NumCompuTab : public CompuTabBase {
public:
    struct tabRow_t {
        double inValue = 0.0;
        double outValue = 0.0;
    };

    NumCompuTab* clone() const override { return new NumCompuTab(*this); }
    void setDefaults() override { *this = NumCompuTab(); }
    void print(std::ostream& out) const override;

    std::vector<tabRow_t> rows;
    bool interpolation = false;
    double defaultValueNumeric = 0.0;
};

}  // namespace ccp_xcp
