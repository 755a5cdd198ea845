/*
 * Checks how a chart gathers extremes over its series and owns them. A chart makes its series
 * through the NewSeries override, and a copied chart gets series of its own from the same hook.
 * Extremes are cached both in each series and in the chart.
 */
#include "BTL/collections/BTL_CD_AChartData.h"
#include "tests/support/Testing.h"

using BTL::AChartSeries;

namespace {

struct Line : AChartSeries {
    explicit Line(const AChartSeries& points) : AChartSeries(points) {}
};

class LineChart final : public BTL::AChartData {
    std::unique_ptr<AChartSeries> NewSeries(const AChartSeries* source) const override {
        return std::make_unique<Line>(source ? *source : AChartSeries());
    }
};

TEST(ChartData, ExtremesSpanTheSeriesAndStayUntilCleared) {
    LineChart chart;
    chart.AddSeries()->AddXY(3, -2);
    AChartSeries* second = chart.AddSeries();
    second->AddXY(-1, -5);
    second->AddXY(7.5, -4);
    EXPECT_EQ(std::tuple(chart.GetMinXValue(), chart.GetMaxXValue(), chart.GetMaxYValue()), std::tuple(-1, 7.5, -2));
    EXPECT_TRUE(second->Contains(AChartSeries::kX));
    EXPECT_FALSE(second->Contains(AChartSeries::kXYZ));

    second->AddXY(9, 0);
    chart.ClearMinMaxValues();
    EXPECT_EQ(chart.GetMaxXValue(), 7.5);
    // The chart takes its extremes from the cached ones of its series, so clearing the chart alone
    // still gives 7.5; the series must be cleared first for the new 9 to show.
    second->ClearMinMaxValues();
    chart.ClearMinMaxValues();
    EXPECT_EQ(chart.GetMaxXValue(), 9);

    test::ScriptedUser user({IDYES, IDNO});
    EXPECT_THROW(second->AddX(1), UTL::XAssert);
    EXPECT_EQ(chart.GetMinValue(3), BTL::CChartExtremes::kNoMinimum);
    EXPECT_EQ(second->getXCommaText(), u"-1,7.5,9");
}

TEST(ChartData, CopiesOwnTheirSeriesAndSelfAssignmentKeepsThem) {
    LineChart chart;
    chart.AddSeries()->AddXYZ(1, 2, 3);
    {
        const LineChart copy = chart;
        EXPECT_NE(copy.getSeries(0), chart.getSeries(0));
        EXPECT_TRUE(dynamic_cast<Line*>(copy.getSeries(0)));
        chart = copy;
    }
    // Assigning through this reference must not drop the series before they have been copied.
    const LineChart& same = chart;
    chart = same;
    ASSERT_EQ(chart.getSeriesCount(), 1);
    EXPECT_EQ(chart.getSeries(0)->getZCommaText(), u"3");
}

}  // namespace
