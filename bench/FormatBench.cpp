// The two number formats of the result files against std::to_chars writing
// the same values with the same digits.
#include "Conversions.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <vector>

namespace {

// Eigenvector components and scatter-matrix sized values, as the files hold.
std::vector<double> Values() {
    // The fixed seed gives every run of the program the same values, so timings can be compared.
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> component(-1.0, 1.0), scatter(-40000.0, 40000.0);
    std::vector<double> values;
    // Even indexes take a scatter value and odd ones a component, 256 of each.
    for (int i = 0; i < 512; ++i)
        values.push_back(i % 2 ? component(rng) : scatter(rng));
    return values;
}

// Filled once at start-up, so generating the numbers is not part of the timed loops.
const std::vector<double> Sample = Values();

template <typename Format> void Run(benchmark::State& s, Format format) {
    std::size_t next = 0;
    for (auto _ : s) {
        // Keeps the compiler from dropping a call whose result is otherwise unused.
        benchmark::DoNotOptimize(format(Sample[next]));
        next = (next + 1) % Sample.size();
    }
}

void GeneralFormat(benchmark::State& s) {
    Run(s, [](double x) { return FloatToStr(x); });
}
void FixedFormat(benchmark::State& s) {
    Run(s, [](double x) { return FloatToStrF(x, ffNumber, 5, 4); });
}
void GeneralToChars(benchmark::State& s) {
    // Fourteen decimals after the leading digit make 15 significant digits. Returning the last
    // character written makes the result depend on the buffer.
    Run(s, [](double x) {
        char buffer[32];
        return std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14)
            .ptr[-1];
    });
}
void FixedToChars(benchmark::State& s) {
    // The longest sample, such as -39999.1234, takes 11 characters, well within the buffer; fixed
    // notation grows with the magnitude.
    Run(s, [](double x) {
        char buffer[64];
        return std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 4)
            .ptr[-1];
    });
}
BENCHMARK(GeneralFormat);
BENCHMARK(GeneralToChars);
BENCHMARK(FixedFormat);
BENCHMARK(FixedToChars);

} // namespace
