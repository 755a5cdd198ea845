#pragma once

#include <memory>

#include "BTL/collections/BTL_CD_AChartSeries.h"

namespace BTL {

/// The series of a chart, which it owns. A derived class decides their class, and how they are drawn or stored.
class AChartData : public MAxisExtremes<AChartData> {
public:
    /// For whoever shows the chart; the model only carries it.
    struct CDescription {
        UnicodeString title;
        UnicodeString subtitle;
        int kind = 0;
        int number = 0;
        std::array<UnicodeString, kAxisCount> axisLabels;
    };

    /// A copy of the source, or an empty series for null.
    virtual std::unique_ptr<AChartSeries> NewSeries(const AChartSeries* source) const = 0;
    /// For a derived class that has a file format.
    virtual void SaveToFile(const UnicodeString& /*fileName*/) {}
    virtual void LoadFromFile(const UnicodeString& /*fileName*/) {}

    /// Adds an empty series.
    AChartSeries* AddSeries();
    /// Adds copies.
    void AddSeries(const UTL::GSimpleVector<AChartSeries*>& series);
    void ClearSeries();

    int getSeriesCount() const { return static_cast<int>(series_.size()); }
    /// A bad index is reported, and gives null after a No.
    AChartSeries* getSeries(int index) const { return series_.at(index); }

    /// Over all series; without any, the "no" values of CChartExtremes. Changes inside a series count only after
    /// ClearMinMaxValues of both the series and the chart.
    double GetMinValue(int axis) const;
    double GetMaxValue(int axis) const;

    CDescription Description;

protected:
    AChartData() = default;
    AChartData(const AChartData& other);
    AChartData& operator=(const AChartData& other);
    ~AChartData() { ClearSeries(); }

private:
    AChartSeries* Append(std::unique_ptr<AChartSeries> series);

    UTL::GSimpleVector<AChartSeries*> series_;
};

}  // namespace BTL
