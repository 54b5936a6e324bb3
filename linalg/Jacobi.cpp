#include "Jacobi.h"

#include <cmath>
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

} // namespace

int Jacobi(double* a, int n, double* d, double* v, int& nrot) {
    std::vector<double> b(n); // diagonal accumulated over the finished sweeps
    std::vector<double> z(n); // diagonal corrections of the current sweep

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
        double sm = 0.0;
        for (int p = 0; p < n - 1; ++p)
            for (int q = p + 1; q < n; ++q)
                sm += std::fabs(a[p * n + q]);
        if (sm == 0.0)
            return 0;
        const double tresh = sweep < 4 ? 0.2 * sm / (n * n) : 0.0;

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

                for (int j = 0; j < p; ++j)
                    Rotate(a[j * n + p], a[j * n + q], s, tau);
                for (int j = p + 1; j < q; ++j)
                    Rotate(a[p * n + j], a[j * n + q], s, tau);
                for (int j = q + 1; j < n; ++j)
                    Rotate(a[p * n + j], a[q * n + j], s, tau);
                for (int j = 0; j < n; ++j)
                    Rotate(v[j * n + p], v[j * n + q], s, tau);
                ++nrot;
            }
        }

        for (int p = 0; p < n; ++p) {
            b[p] += z[p];
            d[p] = b[p];
            z[p] = 0.0;
        }
    }
    return 1;
}
