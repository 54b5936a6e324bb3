#ifndef LINALG_SORTEIGEN_H
#define LINALG_SORTEIGEN_H

// Orders the eigenvalues d (n) by decreasing magnitude, moving the signed
// values, and exchanges the columns of the row-major n x n eigenvector matrix v
// with them. Among equal magnitudes the candidate with the highest index wins.
void SortEigen(double* d, double* v, int n);

#endif
