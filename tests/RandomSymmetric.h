#ifndef TESTS_RANDOMSYMMETRIC_H
#define TESTS_RANDOMSYMMETRIC_H

#include <random>
#include <vector>

// A symmetric n x n matrix, row by row, of values drawn uniformly from
// [-bound, bound): the upper triangle drawn row by row and mirrored.
template <typename Engine> std::vector<double> RandomSymmetric(int n, Engine& rng, double bound) {
    std::uniform_real_distribution<double> value(-bound, bound);
    std::vector<double> a(n * n);
    for (int p = 0; p < n; ++p)
        for (int q = p; q < n; ++q)
            a[p * n + q] = a[q * n + p] = value(rng);
    return a;
}

#endif
