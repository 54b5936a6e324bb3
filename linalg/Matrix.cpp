/*
 * Plain loops over row-major arrays; each routine checks its dimensions before the first write.
 */
#include "Matrix.h"

int MatMul(const double* A, const double* B, double* C, int rowsA, int colsA, int rowsB,
           int colsB) {
    // colsA needs no lower bound of its own: it must equal rowsB, which is at least 1.
    if (rowsA < 1 || rowsB < 1 || colsB < 1 || colsA != rowsB)
        return -1;
    for (int i = 0; i < rowsA; ++i) {
        for (int j = 0; j < colsB; ++j) {
            double sum = 0.0;
            for (int k = 0; k < rowsB; ++k)
                sum += A[i * colsA + k] * B[k * colsB + j];
            C[i * colsB + j] = sum;
        }
    }
    return 0;
}

int Transpose(const double* A, double* B, int rows, int cols) {
    if (rows < 1 || cols < 1)
        return -1;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            B[j * rows + i] = A[i * cols + j];
    return 0;
}
