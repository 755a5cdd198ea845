#pragma once

#include "BTL/core/UTL_SV_GNumberVector.h"

namespace UTL {

class CDoubleVector : public GNumberVector<double> {
public:
    using GNumberVector::GNumberVector;

    long double GetSum() const;
    long double GetSumOfSquares() const;
    /// The Euclidean norm.
    long double GetNorm() const;
    long double GetMean() const;
    /// The sum of the squared differences from the mean.
    long double GetTotalVariance() const;
    /// The sample variance; 0 for a single item.
    long double GetVariance() const;
    /// The sample standard deviation; 0 for a single item.
    long double GetStdDev() const;
    void GetMeanAndStdDev(double& mean, double& stdDev) const;
};

}  // namespace UTL
