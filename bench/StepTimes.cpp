// The Jacobi step and the PCA step timed by one plain loop, so that the same
// source compiled natively and to WebAssembly can be compared: step_times
// prints "jacobi NS" and "pca NS", the median time of one call.
#include "FormState.h"
#include "Jacobi.h"
#include "Matrices.h"
#include "Patterns.h"
#include "TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds a call of `step`, over as many calls as fill about 50 ms.
template <typename Step> double TimeOf(Step step) {
    long calls = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point now;
    do {
        for (int i = 0; i < 16; ++i)
            step();
        calls += 16;
        now = Clock::now();
    } while (now - start < std::chrono::milliseconds(50));
    return std::chrono::duration<double, std::nano>(now - start).count() / calls;
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    // Jacobi on the scatter matrices of random patterns, in turn.
    const std::vector<std::vector<double>> matrices = RandomScatterMatrices(64, 9);
    std::vector<double> a(81), d(9), v(81);
    std::size_t next = 0;
    volatile double sink = 0;
    auto jacobi = [&] {
        const std::vector<double>& m = matrices[next];
        next = (next + 1) % matrices.size();
        std::copy(m.begin(), m.end(), a.begin());
        int rotations = 0;
        Jacobi(a.data(), 9, d.data(), v.data(), rotations);
        sink = sink + v[0];
    };

    // The PCA step of the default patterns, through the seven files.
    TempDir folder;
    TFormState state;
    state.InitArrays();
    state.X1 = SlotOrder(DefaultX1);
    state.X2 = SlotOrder(DefaultX2);
    state.X3 = SlotOrder(DefaultX3);
    state.X4 = SlotOrder(DefaultX4);
    auto pca = [&] {
        state.Decompose();
        state.SelectAndProject();
    };

    std::vector<double> jacobiTimes, pcaTimes;
    TimeOf(jacobi);
    TimeOf(pca);
    for (int repetition = 0; repetition < 15; ++repetition) {
        jacobiTimes.push_back(TimeOf(jacobi));
        pcaTimes.push_back(TimeOf(pca));
    }
    std::printf("jacobi %.1f\npca %.1f\n", Median(jacobiTimes), Median(pcaTimes));
    return 0;
}
