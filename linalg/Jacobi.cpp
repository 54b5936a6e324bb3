#include "Jacobi.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int MaxSweeps = 50;

// One plane rotation of the pair (x, y).
inline void Rotate(double& x, double& y, double s, double tau) {
    const double g = x;
    const double h = y;
    x = g - s * (h + g * tau);
    y = h + s * (g - h * tau);
}

// The same rotation of `count` pairs lying side by side in two rows, which the
// compiler can do a few pairs at a time without changing any result.
inline void RotateRows(double* __restrict x, double* __restrict y, int count, double s,
                       double tau) {
    for (int j = 0; j < count; ++j)
        Rotate(x[j], y[j], s, tau);
}

double OffDiagonalSum(const double* a, int n) {
    double sm = 0.0;
    for (int p = 0; p < n - 1; ++p)
        for (int q = p + 1; q < n; ++q)
            sm += std::fabs(a[p * n + q]);
    return sm;
}

bool OffDiagonalIsZero(const double* a, int n) {
    for (int p = 0; p < n - 1; ++p)
        for (int q = p + 1; q < n; ++q)
            if (a[p * n + q] != 0.0)
                return false;
    return true;
}

void TransposeInPlace(double* m, int n) {
    for (int r = 0; r < n; ++r)
        for (int c = r + 1; c < n; ++c)
            std::swap(m[r * n + c], m[c * n + r]);
}

} // namespace

// While it works, v holds the transpose of the eigenvector matrix, so that the
// two columns a rotation combines are two contiguous rows; it is turned back
// on return. Of a rotation's updates, the rest of row p comes first: it holds
// the next element to rotate, so the next rotation can start while the other
// updates are still under way.
int Jacobi(double* a, int n, double* d, double* v, int& nrot) {
    std::vector<double> scratch(2 * static_cast<std::size_t>(n));
    double* b = scratch.data(); // diagonal accumulated over the finished sweeps
    double* z = b + n;          // diagonal corrections of the current sweep

    for (int p = 0; p < n; ++p) {
        for (int q = 0; q < n; ++q)
            v[p * n + q] = 0.0;
        v[p * n + p] = 1.0;
    }
    for (int p = 0; p < n; ++p) {
        b[p] = d[p] = a[p * n + p];
        z[p] = 0.0;
    }
    nrot = 0;

    for (int sweep = 1; sweep <= MaxSweeps; ++sweep) {
        // The sum of the off-diagonal magnitudes sets the threshold of the first
        // three sweeps. Later the threshold is zero and the sum would only tell
        // whether anything is left, which a zero test tells as exactly without
        // a serial chain of additions.
        double tresh = 0.0;
        bool converged;
        if (sweep < 4) {
            const double sm = OffDiagonalSum(a, n);
            converged = sm == 0.0;
            tresh = 0.2 * sm / (n * n);
        } else {
            converged = OffDiagonalIsZero(a, n);
        }
        if (converged) {
            TransposeInPlace(v, n);
            return 0;
        }

        for (int p = 0; p < n - 1; ++p) {
            for (int q = p + 1; q < n; ++q) {
                const double apq = a[p * n + q];
                const double g = 100.0 * std::fabs(apq);
                if (sweep > 4 && std::fabs(d[p]) + g == std::fabs(d[p]) &&
                    std::fabs(d[q]) + g == std::fabs(d[q])) {
                    a[p * n + q] = 0.0;
                    continue;
                }
                if (!(std::fabs(apq) > tresh))
                    continue;

                double h = d[q] - d[p];
                double t;
                if (std::fabs(h) + g == std::fabs(h)) {
                    t = apq / h;
                } else {
                    const double theta = 0.5 * h / apq;
                    t = 1.0 / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
                    if (theta < 0.0)
                        t = -t;
                }
                const double c = 1.0 / std::sqrt(t * t + 1.0);
                const double s = t * c;
                const double tau = s / (1.0 + c);
                h = t * apq;
                z[p] -= h;
                z[q] += h;
                d[p] -= h;
                d[q] += h;
                a[p * n + q] = 0.0;

                RotateRows(a + p * n + q + 1, a + q * n + q + 1, n - q - 1, s, tau);
                for (int j = 0; j < p; ++j)
                    Rotate(a[j * n + p], a[j * n + q], s, tau);
                for (int j = p + 1; j < q; ++j)
                    Rotate(a[p * n + j], a[j * n + q], s, tau);
                RotateRows(v + p * n, v + q * n, n, s, tau);
                ++nrot;
            }
        }

        for (int p = 0; p < n; ++p) {
            b[p] += z[p];
            d[p] = b[p];
            z[p] = 0.0;
        }
    }
    TransposeInPlace(v, n);
    return 1;
}
