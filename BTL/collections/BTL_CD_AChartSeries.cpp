#include "BTL/collections/BTL_CD_AChartSeries.h"

namespace BTL {

AChartSeries::AChartSeries(const AChartSeries& other) : MAxisExtremes(other) {
    *this = other;
    ClearMinMaxValues();
}

void AChartSeries::ClearValues() {
    type_ = kNone;
    values_ = {};
    ClearMinMaxValues();
}

void AChartSeries::Add(std::initializer_list<double> point, int line) {
    const auto type = static_cast<EType>(point.size());
    UTL::Verify(type_ == kNone || type_ == type, "BTL_CD_AChartSeries", line);
    type_ = type;
    int axis = kAxisX;
    for (const double coordinate : point) {
        values_[axis++].push_back(coordinate);
    }
}

double AChartSeries::GetMinValue(int axis) const {
    if (!CChartExtremes::IsAxis(axis)) {
        return CChartExtremes::kNoMinimum;
    }
    double& minimum = extremes_.minima[axis];
    if (minimum == CChartExtremes::kNoMinimum) {
        minimum = values_[axis].GetMinValue();
    }
    return minimum;
}

double AChartSeries::GetMaxValue(int axis) const {
    if (!CChartExtremes::IsAxis(axis)) {
        return CChartExtremes::kNoMaximum;
    }
    double& maximum = extremes_.maxima[axis];
    if (maximum == CChartExtremes::kNoMaximum) {
        maximum = values_[axis].GetMaxValue();
    }
    return maximum;
}

}  // namespace BTL
