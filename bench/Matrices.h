#ifndef BENCH_MATRICES_H
#define BENCH_MATRICES_H

#include "Matrix.h"

#include <array>
#include <random>
#include <vector>

// Scatter matrix A * A^T of four 9-pixel patterns after centring, built with
// the same routines as the PCA step.
inline std::vector<double> ScatterMatrix(const std::array<std::array<double, 9>, 4>& x) {
    std::vector<double> a(36), at(36), omega(81);
    for (int i = 0; i < 9; ++i) {
        const double mean = (x[0][i] + x[1][i] + x[2][i] + x[3][i]) * 0.25;
        for (int c = 0; c < 4; ++c)
            a[i * 4 + c] = x[c][i] - mean;
    }
    Transpose(a.data(), at.data(), 9, 4);
    MatMul(a.data(), at.data(), omega.data(), 9, 4, 4, 9);
    return omega;
}

// The window's default training patterns, in slot order.
inline std::vector<double> DefaultScatterMatrix() {
    return ScatterMatrix({{{225, 229, 48, 251, 33, 238, 0, 255, 217},
                           {10, 219, 24, 255, 18, 247, 17, 255, 2},
                           {196, 35, 234, 232, 59, 244, 243, 57, 226},
                           {255, 223, 224, 255, 0, 255, 249, 255, 235}}});
}

// Scatter matrices of four random grey-level patterns.
inline std::vector<std::vector<double>> RandomScatterMatrices(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> grey(0, 255);
    std::vector<std::vector<double>> matrices;
    for (int m = 0; m < count; ++m) {
        std::array<std::array<double, 9>, 4> x;
        for (auto& pattern : x)
            for (double& pixel : pattern)
                pixel = grey(rng);
        matrices.push_back(ScatterMatrix(x));
    }
    return matrices;
}

#endif
