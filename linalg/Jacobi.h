#ifndef LINALG_JACOBI_H
#define LINALG_JACOBI_H

// Eigenvalues and eigenvectors of the real symmetric n x n matrix a (row-major)
// by cyclic Jacobi rotations with a threshold strategy.
//
// Only the strict upper triangle of a is read for the off-diagonal values; it is
// destroyed on return, while the diagonal and the strict lower triangle are
// never written. d receives the eigenvalues in the order they emerge, column j
// of v (row-major n x n) the normalised eigenvector of d[j], nrot the number of
// rotations performed. Returns 0 when the off-diagonal sum reached exactly zero,
// 1 when all 50 sweeps were used.
int Jacobi(double* a, int n, double* d, double* v, int& nrot);

#endif
