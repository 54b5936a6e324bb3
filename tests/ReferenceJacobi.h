/*
 * Finds the eigenvalues and eigenvectors of a symmetric matrix by sweeping over the elements above
 * the diagonal and rotating each to zero. The eigenvalues end up in d, unsorted, and the matching
 * eigenvectors in the columns of v. It returns 0 once the elements above the diagonal sum to
 * exactly zero, and 1 if 50 sweeps go by first. The upper triangle of a is overwritten, while its
 * diagonal and lower triangle stay as they were.
 */
#ifndef TESTS_REFERENCEJACOBI_H
#define TESTS_REFERENCEJACOBI_H

#include <cmath>
#include <vector>

// The rotation method written as plainly as it reads, element by element, for
// checking that the solver's faster arrangement changes no bit of any result.
inline int ReferenceJacobi(double* a, int n, double* d, double* v, int& nrot) {
    // b holds the diagonal as it was at the start of a sweep, z the changes gathered during it.
    std::vector<double> b(n), z(n, 0.0);
    for (int p = 0; p < n; ++p)
        for (int q = 0; q < n; ++q)
            v[p * n + q] = p == q ? 1.0 : 0.0;
    for (int p = 0; p < n; ++p)
        b[p] = d[p] = a[p * n + p];
    nrot = 0;
    // Both old values are read before either is replaced. Regrouping the arithmetic could change
    // the last bits, which a bitwise comparison would notice.
    auto rotate = [](double& x, double& y, double s, double tau) {
        const double g = x, h = y;
        x = g - s * (h + g * tau);
        y = h + s * (g - h * tau);
    };
    for (int i = 1; i <= 50; ++i) {
        double sm = 0.0;
        for (int p = 0; p < n - 1; ++p)
            for (int q = p + 1; q < n; ++q)
                sm += std::fabs(a[p * n + q]);
        if (sm == 0.0)
            return 0;
        // The first three sweeps leave small elements for later: with n = 9 and sm = 81, those up
        // to 0.2 are skipped.
        const double tresh = i < 4 ? 0.2 * sm / (n * n) : 0.0;
        for (int p = 0; p < n - 1; ++p) {
            for (int q = p + 1; q < n; ++q) {
                const double g = 100.0 * std::fabs(a[p * n + q]);
                // From the fifth sweep on, an element too small to alter either diagonal value,
                // even a hundredfold, is zeroed without a rotation and not counted in nrot.
                if (i > 4 && std::fabs(d[p]) + g == std::fabs(d[p]) &&
                    std::fabs(d[q]) + g == std::fabs(d[q])) {
                    a[p * n + q] = 0.0;
                } else if (std::fabs(a[p * n + q]) > tresh) {
                    double h = d[q] - d[p];
                    double t;
                    if (std::fabs(h) + g == std::fabs(h)) {
                        t = a[p * n + q] / h;
                    } else {
                        // This picks the smaller rotation angle. For equal diagonal values 2 and 2
                        // with element 1, theta is 0 and t is 1, and the diagonal becomes 1 and 3.
                        const double theta = 0.5 * h / a[p * n + q];
                        t = 1.0 / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
                        if (theta < 0.0)
                            t = -t;
                    }
                    const double c = 1.0 / std::sqrt(t * t + 1.0);
                    const double s = t * c;
                    const double tau = s / (1.0 + c);
                    h = t * a[p * n + q];
                    z[p] -= h;
                    z[q] += h;
                    d[p] -= h;
                    d[q] += h;
                    a[p * n + q] = 0.0;
                    // Three loops, because the partners of p and q change between row and column
                    // to stay above the diagonal.
                    for (int j = 0; j < p; ++j)
                        rotate(a[j * n + p], a[j * n + q], s, tau);
                    for (int j = p + 1; j < q; ++j)
                        rotate(a[p * n + j], a[j * n + q], s, tau);
                    for (int j = q + 1; j < n; ++j)
                        rotate(a[p * n + j], a[q * n + j], s, tau);
                    for (int j = 0; j < n; ++j)
                        rotate(v[j * n + p], v[j * n + q], s, tau);
                    ++nrot;
                }
            }
        }
        // Rebuilding d from the sweep's starting values and summed changes keeps rounding errors
        // from piling up.
        for (int p = 0; p < n; ++p) {
            b[p] += z[p];
            d[p] = b[p];
            z[p] = 0.0;
        }
    }
    return 1;
}

#endif
