// A number that may never have been set. It reads as 0 in arithmetic, but a
// client file writes an empty line for it rather than " 0 ".
#pragma once

#include <optional>

namespace qm {

class ResultValue {
public:
    ResultValue() = default;
    ResultValue(double v) : value_(v) {}  // NOLINT(google-explicit-constructor)

    ResultValue& operator=(double v) {
        value_ = v;
        return *this;
    }
    operator double() const { return value_.value_or(0.0); }  // NOLINT

    bool isSet() const { return value_.has_value(); }
    void clear() { value_.reset(); }

    friend bool operator==(const ResultValue&, const ResultValue&) = default;

private:
    std::optional<double> value_;
};

}  // namespace qm
