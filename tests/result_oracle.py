"""The PCA step computed a second time, in Python, from what the step is
defined to do rather than from the program's code: the seven result files,
the rotation count and, for an input, the four distances and the nearest
pattern.

IEEE doubles in the same order of operations give the same bits, so every
file must match the program's byte for byte. Python's float arithmetic and
math.sqrt are correctly rounded and its "%.*e" / "%.*f" give the correctly
rounded digits of the exact binary value, half-way cases to even.
"""

import math

PIXELS = 9
PATTERNS = 4
# The box (1 to 9, row by row on screen) each pattern slot holds: the slots
# run down the grid column by column.
BOX_OF_SLOT = (1, 4, 7, 2, 5, 8, 3, 6, 9)
THRESHOLD = 1.0
SWEEPS = 50


def slot_order(boxes):
    return [boxes[b - 1] for b in BOX_OF_SLOT]


def transpose(a, rows, cols):
    b = [0.0] * (rows * cols)
    for i in range(rows):
        for j in range(cols):
            b[j * rows + i] = a[i * cols + j]
    return b


def matmul(a, b, rows_a, cols_a, cols_b):
    c = [0.0] * (rows_a * cols_b)
    for i in range(rows_a):
        for j in range(cols_b):
            s = 0.0
            for k in range(cols_a):
                s += a[i * cols_a + k] * b[k * cols_b + j]
            c[i * cols_b + j] = s
    return c


def jacobi(a, n):
    """Cyclic Jacobi with thresholds on the upper triangle of `a` (changed in
    place): eigenvalues in the order they emerge, eigenvectors as columns,
    rotation count."""
    v = [1.0 if r == c else 0.0 for r in range(n) for c in range(n)]
    d = [a[p * n + p] for p in range(n)]
    b = d[:]
    z = [0.0] * n
    nrot = 0
    for sweep in range(1, SWEEPS + 1):
        sm = 0.0
        for p in range(n - 1):
            for q in range(p + 1, n):
                sm += abs(a[p * n + q])
        if sm == 0.0:
            break
        tresh = 0.2 * sm / (n * n) if sweep < 4 else 0.0
        for p in range(n - 1):
            for q in range(p + 1, n):
                apq = a[p * n + q]
                g = 100.0 * abs(apq)
                if sweep > 4 and abs(d[p]) + g == abs(d[p]) and abs(d[q]) + g == abs(d[q]):
                    a[p * n + q] = 0.0
                    continue
                if not abs(apq) > tresh:
                    continue
                h = d[q] - d[p]
                if abs(h) + g == abs(h):
                    t = apq / h
                else:
                    theta = 0.5 * h / apq
                    t = 1.0 / (abs(theta) + math.sqrt(1.0 + theta * theta))
                    if theta < 0.0:
                        t = -t
                c = 1.0 / math.sqrt(t * t + 1.0)
                s = t * c
                tau = s / (1.0 + c)
                h = t * apq
                z[p] -= h
                z[q] += h
                d[p] -= h
                d[q] += h
                a[p * n + q] = 0.0

                def rotate(m, i, k):
                    gg, hh = m[i], m[k]
                    m[i] = gg - s * (hh + gg * tau)
                    m[k] = hh + s * (gg - hh * tau)

                for j in range(p):
                    rotate(a, j * n + p, j * n + q)
                for j in range(p + 1, q):
                    rotate(a, p * n + j, j * n + q)
                for j in range(q + 1, n):
                    rotate(a, p * n + j, q * n + j)
                for j in range(n):
                    rotate(v, j * n + p, j * n + q)
                nrot += 1
        for p in range(n):
            b[p] += z[p]
            d[p] = b[p]
            z[p] = 0.0
    return d, v, nrot


def sort_eigen(d, v, n):
    """Selection sort by magnitude, largest first, the columns moving along;
    among equal magnitudes the highest index is taken."""
    for i in range(n - 1):
        k, p = i, d[i]
        for j in range(i + 1, n):
            if abs(d[j]) >= abs(p):
                k, p = j, d[j]
        if k != i:
            d[k] = d[i]
            d[i] = p
            for r in range(n):
                v[r * n + i], v[r * n + k] = v[r * n + k], v[r * n + i]


def general(value, separator="."):
    """15 significant digits, trailing zeros dropped; scientific below
    0.00001 and from 10^15 on."""
    if value == 0.0:
        return "0"
    digits, exponent = ("%.14e" % abs(value)).split("e")
    digits = digits.replace(".", "").rstrip("0")
    exponent = int(exponent)
    sign = "-" if value < 0 else ""
    if -5 <= exponent <= 14:
        if exponent >= 0:
            whole = digits[: exponent + 1].ljust(exponent + 1, "0")
            fraction = digits[exponent + 1 :]
        else:
            whole = "0"
            fraction = "0" * (-exponent - 1) + digits
        return sign + whole + (separator + fraction if fraction else "")
    mantissa = digits[0] + (separator + digits[1:] if len(digits) > 1 else "")
    return "%s%sE%d" % (sign, mantissa, exponent)


def fixed(value, separator="."):
    """Four decimals; a value that rounds to zero has no sign. Only the
    magnitudes of eigenvector components (at most 1) are needed here, where
    neither the five significant digits nor a thousands separator matter."""
    assert abs(value) < 10.0, value
    text = "%.4f" % value
    if text == "-0.0000":
        text = "0.0000"
    return text.replace(".", separator)


def result_file(values, form, separator="."):
    return b"".join((form(x, separator) + "\r\n").encode() for x in values)


def pca(training, separator="."):
    """The PCA step on four grids given as on screen (boxes 1 to 9 row by
    row): {file name: bytes}, the rotation count and the model for
    `distances`."""
    x = [slot_order(g) for g in training]
    mean = [(x[0][i] + x[1][i] + x[2][i] + x[3][i]) * 0.25 for i in range(PIXELS)]
    centred = [[x[c][i] - mean[i] for i in range(PIXELS)] for c in range(PATTERNS)]
    a = [centred[c][i] for i in range(PIXELS) for c in range(PATTERNS)]
    at = transpose(a, PIXELS, PATTERNS)
    omega = matmul(a, at, PIXELS, PATTERNS, PIXELS)
    files = {"Omega.txt": result_file(omega, general, separator)}
    d, v, nrot = jacobi(omega[:], PIXELS)
    files["lamda.txt"] = result_file(d, general, separator)
    files["v.txt"] = result_file(v, fixed, separator)
    sort_eigen(d, v, PIXELS)
    files["lamda-S.txt"] = result_file(d, general, separator)
    files["v-S.txt"] = result_file(v, fixed, separator)
    k = sum(1 for e in d if e > THRESHOLD)
    final_v = [v[i * PIXELS + j] for i in range(PIXELS) for j in range(k)]
    files["FinalV.txt"] = result_file(final_v, fixed, separator)
    vt = transpose(final_v, PIXELS, k) if k else []
    files["V_T.txt"] = result_file(vt, fixed, separator)
    weights = [matmul(vt, centred[c], k, PIXELS, 1) if k else [] for c in range(PATTERNS)]
    model = {"mean": mean, "vt": vt, "k": k, "weights": weights}
    return files, nrot, model


def distances(model, input_grid):
    """The city-block distances of the input from each training pattern in
    the model's components, each rounded half up as shown, and the index of
    the nearest (ties to the lowest)."""
    y = slot_order(input_grid)
    centred = [y[i] - model["mean"][i] for i in range(PIXELS)]
    k = model["k"]
    wy = matmul(model["vt"], centred, k, PIXELS, 1) if k else []
    found = []
    for w in model["weights"]:
        total = 0.0
        for i in range(k):
            total += math.sqrt((w[i] - wy[i]) * (w[i] - wy[i]))
        found.append(total)
    nearest = 0
    best = found[0]
    for i, dist in enumerate(found):
        if best > dist:
            best, nearest = dist, i
    return [int(dist + 0.5) for dist in found], nearest
