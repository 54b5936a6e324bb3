// The whole PCA step, from the four patterns through the seven result files,
// against the bare file-system work of writing the same bytes the same way.
#include "FormState.h"
#include "ResultFileNames.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void Train(TFormState& state) {
    state.X1 = {225, 229, 48, 251, 33, 238, 0, 255, 217};
    state.X2 = {10, 219, 24, 255, 18, 247, 17, 255, 2};
    state.X3 = {196, 35, 234, 232, 59, 244, 243, 57, 226};
    state.X4 = {255, 223, 224, 255, 0, 255, 249, 255, 235};
    state.Decompose();
    state.SelectAndProject();
}

void PcaStep(benchmark::State& s) {
    TempDir folder;
    TFormState state;
    state.InitArrays();
    for (auto _ : s)
        Train(state);
}
BENCHMARK(PcaStep);

// The same system calls as the line list's save, on the finished bytes.
void PcaStepFileFloor(benchmark::State& s) {
    TempDir folder;
    TFormState state;
    state.InitArrays();
    Train(state);
    std::vector<std::string> contents;
    for (const char* name : ResultFileNames) {
        std::ifstream in(name, std::ios::binary);
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (auto _ : s) {
        for (std::size_t f = 0; f < contents.size(); ++f) {
            std::string temporary = std::string(".") + ResultFileNames[f] + ".XXXXXX";
            const int fd = mkostemp(temporary.data(), O_CLOEXEC);
            const mode_t mask = umask(0);
            umask(mask);
            fchmod(fd, 0666 & ~mask);
            if (write(fd, contents[f].data(), contents[f].size()) < 0)
                std::abort();
            close(fd);
            rename(temporary.c_str(), ResultFileNames[f]);
        }
    }
}
BENCHMARK(PcaStepFileFloor);

} // namespace
