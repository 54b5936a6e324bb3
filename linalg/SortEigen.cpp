/*
 * A selection sort, so each pass exchanges at most one pair of eigenvector columns.
 */
#include "SortEigen.h"

#include <cmath>

void SortEigen(double* d, double* v, int n) {
    for (int i = 0; i < n - 1; ++i) {
        int k = i;
        double p = d[i];
        for (int j = i + 1; j < n; ++j) {
            // With >= a later equal magnitude takes over: 2, -2 becomes -2, 2.
            if (std::fabs(d[j]) >= std::fabs(p)) {
                k = j;
                p = d[j];
            }
        }
        if (k != i) {
            d[k] = d[i];
            d[i] = p;
            for (int r = 0; r < n; ++r) {
                const double t = v[r * n + i];
                v[r * n + i] = v[r * n + k];
                v[r * n + k] = t;
            }
        }
    }
}
