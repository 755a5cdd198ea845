#include "BTL/collections/BTL_CD_AChartData.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_CD_AChartData";

}  // namespace

AChartData::AChartData(const AChartData& other) : AChartData() {
    Description = other.Description;
    // The derived part of this chart does not exist yet, so the other chart makes the copies.
    for (const AChartSeries* series : other.series_) {
        Append(other.NewSeries(series));
    }
}

AChartData& AChartData::operator=(const AChartData& other) {
    if (this != &other) {
        Description = other.Description;
        ClearSeries();
        AddSeries(other.series_);
    }
    return *this;
}

AChartSeries* AChartData::Append(std::unique_ptr<AChartSeries> series) {
    series_.push_back(series.get());
    return series.release();
}

AChartSeries* AChartData::AddSeries() {
    ClearMinMaxValues();
    return Append(NewSeries(nullptr));
}

void AChartData::AddSeries(const UTL::GSimpleVector<AChartSeries*>& series) {
    ClearMinMaxValues();
    series_.reserve(series_.size() + series.size());
    for (const AChartSeries* source : series) {
        Append(NewSeries(source));
    }
}

void AChartData::ClearSeries() {
    ClearMinMaxValues();
    for (const AChartSeries* series : series_) {
        delete series;
    }
    series_.clear();
}

double AChartData::GetMinValue(int axis) const {
    if (!UTL::Verify(CChartExtremes::IsAxis(axis), kUnit, 112)) {
        return CChartExtremes::kNoMinimum;
    }
    double& minimum = extremes_.minima[axis];
    if (minimum == CChartExtremes::kNoMinimum) {
        for (const AChartSeries* series : series_) {
            minimum = std::min(minimum, series->GetMinValue(axis));
        }
    }
    return minimum;
}

double AChartData::GetMaxValue(int axis) const {
    if (!UTL::Verify(CChartExtremes::IsAxis(axis), kUnit, 129)) {
        return CChartExtremes::kNoMaximum;
    }
    double& maximum = extremes_.maxima[axis];
    if (maximum == CChartExtremes::kNoMaximum) {
        for (const AChartSeries* series : series_) {
            maximum = std::max(maximum, series->GetMaxValue(axis));
        }
    }
    return maximum;
}

}  // namespace BTL
