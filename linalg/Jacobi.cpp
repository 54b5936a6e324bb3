#include "Jacobi.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int MaxSweeps = 50;

// One plane rotation of the pair (x, y); returns the new x, so that a caller
// that needs it next can take it from a register instead of memory.
inline double Rotate(double& x, double& y, double s, double tau) {
    const double g = x;
    const double h = y;
    const double rotated = g - s * (h + g * tau);
    x = rotated;
    y = h + s * (g - h * tau);
    return rotated;
}

// The same rotation of `count` pairs lying side by side in two rows, which the
// compiler can do a few pairs at a time without changing any result.
inline void RotateRows(double* __restrict x, double* __restrict y, int count, double s,
                       double tau) {
    for (int j = 0; j < count; ++j)
        Rotate(x[j], y[j], s, tau);
}

// The same rotation of `count` pairs taken every xStep and yStep elements.
inline void RotateStrided(double* __restrict x, int xStep, double* __restrict y, int yStep,
                          int count, double s, double tau) {
    for (; count > 0; --count, x += xStep, y += yStep)
        Rotate(*x, *y, s, tau);
}

// The updates of rotation (p, q) that the rotations after it in the sweep do
// not read: the pairs in columns p and q above row p, and rows p and q of the
// transposed eigenvector matrix. Only later updates of the same kind and the
// next sweep read them, so they can wait for the next rotation.
struct DeferredRotation {
    int p = 0;
    int q = 0;
    double s = 0.0;
    double tau = 0.0;
    bool pending = false;

    void Apply(double* a, double* v, int n) {
        if (!pending)
            return;
        RotateStrided(a + p, n, a + q, n, p, s, tau);
        RotateRows(v + p * n, v + q * n, n, s, tau);
        pending = false;
    }
};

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

// One sweep over the pairs above the diagonal: a pair is rotated when its
// element exceeds tresh; in Late sweeps a pair negligible against both its
// diagonal elements is set to zero instead (a template argument, so that each
// kind of sweep gets a loop without the test). The last rotation's deferred
// updates are left in `deferred`.
//
// Each rotation's divide and square-root chain starts from the element the
// previous rotation has just rotated, so the chains run one after another and
// set the pace. The rest is arranged to keep the processor fed meanwhile: the
// next element comes first and stays in a register, then the rest of rows p
// and q and the pairs between p and q, which the next rotations read; the
// remaining updates wait for the next rotation and run between the steps of
// its chain, where they finish and retire while the chain runs instead of
// piling up behind its end. Every element still sees the same rotations in the
// same order.
template <bool Late>
void Sweep(double* a, int n, double* d, double* z, double* v, double tresh,
           DeferredRotation& deferred, int& nrot) {
    for (int p = 0; p < n - 1; ++p) {
        double* ap = a + p * n;
        double dp = d[p];
        double zp = z[p];
        double apq = ap[p + 1]; // a[p][q] of the pair at hand
        for (int q = p + 1; q < n; ++q) {
            const double g = 100.0 * std::fabs(apq);
            const bool negligible = Late && std::fabs(dp) + g == std::fabs(dp) &&
                                    std::fabs(d[q]) + g == std::fabs(d[q]);
            if (negligible || !(std::fabs(apq) > tresh)) {
                if (negligible)
                    ap[q] = 0.0;
                if (q + 1 < n)
                    apq = ap[q + 1];
                continue;
            }

            double h = d[q] - dp;
            double t;
            if (std::fabs(h) + g == std::fabs(h)) {
                t = apq / h;
            } else {
                // Dividing -1 where theta < 0 gives exactly the negated
                // quotient (division rounds symmetrically), with no branch
                // on a sign that is hard to predict.
                static constexpr double SignedOne[2] = {1.0, -1.0};
                const double theta = 0.5 * h / apq;
                t = SignedOne[theta < 0.0] / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
            }
            deferred.Apply(a, v, n);
            const double c = 1.0 / std::sqrt(t * t + 1.0);
            const double s = t * c;
            const double tau = s / (1.0 + c);
            h = t * apq;
            zp -= h;
            z[q] += h;
            dp -= h;
            d[q] += h;
            ap[q] = 0.0;

            double* aq = a + q * n;
            if (q + 1 < n) {
                apq = Rotate(ap[q + 1], aq[q + 1], s, tau);
                RotateRows(ap + q + 2, aq + q + 2, n - q - 2, s, tau);
            }
            RotateStrided(ap + p + 1, 1, a + (p + 1) * n + q, n, q - p - 1, s, tau);
            deferred = {p, q, s, tau, true};
            ++nrot;
        }
        d[p] = dp;
        z[p] = zp;
    }
}

} // namespace

// While it works, v holds the transpose of the eigenvector matrix, so that the
// two columns a rotation combines are two contiguous rows; it is turned back
// on return.
int Jacobi(double* a, int n, double* d, double* v, int& nrot) {
    std::vector<double> scratch(2 * static_cast<std::size_t>(n));
    double* b = scratch.data(); // diagonal accumulated over the finished sweeps
    double* z = b + n;          // diagonal corrections of the current sweep

    std::fill_n(v, n * n, 0.0);
    for (int p = 0; p < n; ++p)
        v[p * n + p] = 1.0;
    for (int p = 0; p < n; ++p) {
        b[p] = d[p] = a[p * n + p];
        z[p] = 0.0;
    }
    nrot = 0;

    DeferredRotation deferred;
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

        if (sweep > 4)
            Sweep<true>(a, n, d, z, v, tresh, deferred, nrot);
        else
            Sweep<false>(a, n, d, z, v, tresh, deferred, nrot);
        deferred.Apply(a, v, n);

        for (int p = 0; p < n; ++p) {
            b[p] += z[p];
            d[p] = b[p];
            z[p] = 0.0;
        }
    }
    TransposeInPlace(v, n);
    return 1;
}
