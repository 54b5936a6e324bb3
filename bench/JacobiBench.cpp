// Jacobi against Eigen's symmetric eigen-solver and against the latency floor
// of the rotation chain itself.
#include "Jacobi.h"
#include "Matrices.h"
#include "RandomSymmetric.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Decomposes each matrix in turn; reports the mean rotation count.
void RunJacobi(benchmark::State& state, const std::vector<std::vector<double>>& matrices, int n) {
    std::vector<double> a(n * n), d(n), v(n * n);
    std::size_t next = 0;
    double rotations = 0;
    for (auto _ : state) {
        const std::vector<double>& m = matrices[next];
        next = (next + 1) % matrices.size();
        std::copy(m.begin(), m.end(), a.begin());
        int nrot = 0;
        Jacobi(a.data(), n, d.data(), v.data(), nrot);
        rotations += nrot;
        benchmark::DoNotOptimize(v.data());
    }
    state.counters["rotations"] = rotations / static_cast<double>(state.iterations());
}

template <int N>
void RunEigen(benchmark::State& state, const std::vector<std::vector<double>>& matrices, int n) {
    using Matrix = Eigen::Matrix<double, N, N, Eigen::RowMajor>;
    std::vector<Matrix, Eigen::aligned_allocator<Matrix>> inputs;
    for (const std::vector<double>& m : matrices)
        inputs.push_back(Eigen::Map<const Matrix>(m.data(), n, n));
    Eigen::SelfAdjointEigenSolver<Matrix> solver(n);
    std::size_t next = 0;
    for (auto _ : state) {
        solver.compute(inputs[next], Eigen::ComputeEigenvectors);
        next = (next + 1) % inputs.size();
        benchmark::DoNotOptimize(solver.eigenvectors().data());
    }
}

// One rotation's dependent chain: theta, t, c, s, tau from the element and
// the diagonal, then the next element as the rotation leaves it, which is
// where the next rotation starts. The pair's other elements are hidden from
// the compiler, as matrix elements are: a known g of 1 would let it drop the
// multiplication g * tau from the chain.
void RotationChain(benchmark::State& state) {
    double apq = 1.3;
    const double dp = 2.0, dq = 5.0;
    double g = 1.0, h1 = 0.5;
    benchmark::DoNotOptimize(g);
    benchmark::DoNotOptimize(h1);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const double h = dq - dp;
            const double theta = 0.5 * h / apq;
            double t = 1.0 / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
            if (theta < 0.0)
                t = -t;
            const double c = 1.0 / std::sqrt(t * t + 1.0);
            const double s = t * c;
            const double tau = s / (1.0 + c);
            apq = g - s * (h1 + g * tau);
        }
        benchmark::DoNotOptimize(apq);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(RotationChain);

const std::vector<std::vector<double>> DefaultPatterns = {DefaultScatterMatrix()};
const std::vector<std::vector<double>> RandomPatterns = RandomScatterMatrices(64, 9);

void JacobiDefault9(benchmark::State& s) {
    RunJacobi(s, DefaultPatterns, 9);
}
void EigenDefault9(benchmark::State& s) {
    RunEigen<9>(s, DefaultPatterns, 9);
}
void JacobiRandom9(benchmark::State& s) {
    RunJacobi(s, RandomPatterns, 9);
}
void EigenRandom9(benchmark::State& s) {
    RunEigen<9>(s, RandomPatterns, 9);
}
BENCHMARK(JacobiDefault9);
BENCHMARK(EigenDefault9);
BENCHMARK(JacobiRandom9);
BENCHMARK(EigenRandom9);

// A random symmetric matrix of values in [-1, 1), seeded with its size.
std::vector<double> SymmetricOfSize(int n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    return RandomSymmetric(n, rng, 1.0);
}

void JacobiSymmetric(benchmark::State& s) {
    const int n = static_cast<int>(s.range(0));
    RunJacobi(s, {SymmetricOfSize(n)}, n);
}
void EigenSymmetric(benchmark::State& s) {
    const int n = static_cast<int>(s.range(0));
    RunEigen<Eigen::Dynamic>(s, {SymmetricOfSize(n)}, n);
}
BENCHMARK(JacobiSymmetric)->Arg(16)->Arg(32)->Arg(64)->Arg(128);
BENCHMARK(EigenSymmetric)->Arg(16)->Arg(32)->Arg(64)->Arg(128);

} // namespace
