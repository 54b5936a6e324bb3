#ifndef LINALG_MATRIX_H
#define LINALG_MATRIX_H

// Dense row-major matrices: element (i, j) of an R x C matrix is at i * C + j.
// Both routines return 0 on success and -1 for rejected dimensions, in which
// case the output array is left untouched. The output must not alias an input.

// C (rowsA x colsB) = A (rowsA x colsA) * B (rowsB x colsB).
int MatMul(const double* A, const double* B, double* C, int rowsA, int colsA, int rowsB, int colsB);

// B (cols x rows) = transpose of A (rows x cols).
int Transpose(const double* A, double* B, int rows, int cols);

#endif
