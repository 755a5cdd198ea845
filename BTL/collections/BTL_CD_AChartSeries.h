#pragma once

#include <array>
#include <limits>

#include "BTL/core/UTL_SV_DoubleVector.h"

namespace BTL {

enum EChartAxis { kAxisX, kAxisY, kAxisZ, kAxisCount };

/// The cached extremes of the three axes.
struct CChartExtremes {
    static constexpr double kNoMinimum = std::numeric_limits<double>::max();
    static constexpr double kNoMaximum = -kNoMinimum;

    static bool IsAxis(int axis) { return axis >= 0 && axis < kAxisCount; }

    std::array<double, kAxisCount> minima = {kNoMinimum, kNoMinimum, kNoMinimum};
    std::array<double, kAxisCount> maxima = {kNoMaximum, kNoMaximum, kNoMaximum};
};

/// The extremes by name, for a class that has them by axis.
template <class Derived>
class MAxisExtremes {
public:
    double GetMinXValue() const { return self().GetMinValue(kAxisX); }
    double GetMinYValue() const { return self().GetMinValue(kAxisY); }
    double GetMinZValue() const { return self().GetMinValue(kAxisZ); }
    double GetMaxXValue() const { return self().GetMaxValue(kAxisX); }
    double GetMaxYValue() const { return self().GetMaxValue(kAxisY); }
    double GetMaxZValue() const { return self().GetMaxValue(kAxisZ); }

    void ClearMinMaxValues() { extremes_ = {}; }

protected:
    mutable CChartExtremes extremes_;

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

/// The points of one series of a chart. All have the same number of coordinates.
class AChartSeries : public MAxisExtremes<AChartSeries> {
public:
    /// How many coordinates a point has.
    enum EType { kNone, kX, kXY, kXYZ };

    AChartSeries() = default;
    /// The copy computes its extremes anew.
    AChartSeries(const AChartSeries& other);
    AChartSeries& operator=(const AChartSeries&) = default;
    virtual ~AChartSeries() = default;

    void ClearValues();
    /// Mixing kinds is a failed precondition.
    void AddX(double x) { Add({x}, 74); }
    void AddXY(double x, double y) { Add({x, y}, 82); }
    void AddXYZ(double x, double y, double z) { Add({x, y, z}, 91); }

    EType getType() const { return type_; }
    /// Whether the points have at least these coordinates; for kNone, whether there are no points.
    bool Contains(EType type) const { return type == kNone ? type_ == kNone : type_ >= type; }

    /// 0 for an axis without values. Computed once: later points count only after ClearMinMaxValues.
    double GetMinValue(int axis) const;
    double GetMaxValue(int axis) const;

    const UTL::CDoubleVector& getValues(EChartAxis axis) const { return values_.at(axis); }
    UnicodeString getXCommaText() const { return values_[kAxisX].getCommaText(); }
    UnicodeString getYCommaText() const { return values_[kAxisY].getCommaText(); }
    UnicodeString getZCommaText() const { return values_[kAxisZ].getCommaText(); }

    // For whoever shows the series; the model only carries them.
    UnicodeString Text;
    int Number = 0;

private:
    void Add(std::initializer_list<double> point, int line);

    EType type_ = kNone;
    std::array<UTL::CDoubleVector, kAxisCount> values_;
};

}  // namespace BTL
