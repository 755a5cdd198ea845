#include "BTL/core/UTL_SV_DoubleVector.h"

#include <cmath>
#include <numeric>

namespace UTL {
namespace {

long double SumOfSquaredDistances(const CDoubleVector& values, long double centre) {
    long double sum = 0;
    for (const double value : values) {
        sum += (value - centre) * (value - centre);
    }
    return sum;
}

}  // namespace

long double CDoubleVector::GetSum() const {
    return std::accumulate(begin(), end(), 0.0L);
}

long double CDoubleVector::GetSumOfSquares() const {
    return SumOfSquaredDistances(*this, 0);
}

long double CDoubleVector::GetNorm() const {
    return std::sqrt(GetSumOfSquares());
}

long double CDoubleVector::GetMean() const {
    return empty() ? 0 : GetSum() / size();
}

long double CDoubleVector::GetTotalVariance() const {
    return SumOfSquaredDistances(*this, GetMean());
}

long double CDoubleVector::GetVariance() const {
    return size() < 2 ? 0 : GetTotalVariance() / (size() - 1);
}

long double CDoubleVector::GetStdDev() const {
    return std::sqrt(GetVariance());
}

void CDoubleVector::GetMeanAndStdDev(double& mean, double& stdDev) const {
    mean = static_cast<double>(GetMean());
    stdDev = static_cast<double>(GetStdDev());
}

}  // namespace UTL
