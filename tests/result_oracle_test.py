"""The program's result files, rotation count and answer against the
independent computation of result_oracle.py: for every fixture set (and the
committed fixtures themselves) and for random pattern sets.

    python3 result_oracle_test.py PCA_RUN FIXTURES_DIR
"""

import os
import random
import subprocess
import sys
import tempfile
import unittest

import result_oracle

PCA_RUN = None
FIXTURES = None
FILES = ("Omega.txt", "lamda.txt", "v.txt", "lamda-S.txt", "v-S.txt", "FinalV.txt", "V_T.txt")


def run_program(args):
    """The program's files, rotation count, levels used, distances and nearest
    pattern for `args` (a set's name, or 45 levels)."""
    with tempfile.TemporaryDirectory() as folder:
        out = subprocess.run([PCA_RUN, *args], cwd=folder, check=True, capture_output=True,
                             text=True).stdout.splitlines()
        files = {}
        for name in FILES:
            with open(os.path.join(folder, name), "rb") as f:
                files[name] = f.read()
        with open(os.path.join(folder, "rotations.txt"), "rb") as f:
            rotations = f.read()
    levels = [float(x) for x in out[0].split()]
    answer = [int(x) for x in out[1].split()]
    return files, rotations, levels, answer[:4], answer[4]


def grids_of(levels):
    return [levels[i * 9:(i + 1) * 9] for i in range(5)]


def random_sets(seed, count):
    """Pattern sets of several kinds: integer grey levels, decimals as typed,
    any double in range, the ends of the range, and sets with equal
    patterns, whose scatter matrix has a lower rank."""
    rng = random.Random(seed)
    kinds = [
        lambda: float(rng.randint(0, 255)),
        lambda: round(rng.uniform(0, 255), rng.randint(1, 3)),
        lambda: rng.uniform(0, 255),
        lambda: float(rng.choice((0, 255, 1, 254, 128))),
    ]
    for n in range(count):
        level = kinds[n % len(kinds)]
        grids = [[level() for _ in range(9)] for _ in range(5)]
        if n % 5 == 4:
            grids[2] = grids[0][:]  # x3 equal to x1
        if n % 7 == 6:
            grids[4] = grids[1][:]  # the input equal to x2
        yield grids


class ResultFilesAgainstTheOracle(unittest.TestCase):
    def assert_matches(self, files, rotations, grids, distances, nearest):
        expected, nrot, model = result_oracle.pca(grids[:4])
        for name in FILES:
            self.assertEqual(files[name], expected[name], name)
        self.assertEqual(rotations, b"%d\r\n" % nrot)
        self.assertEqual((distances, nearest), result_oracle.distances(model, grids[4]))

    def test_fixture_sets_and_their_committed_files(self):
        names = sorted(os.listdir(FIXTURES))
        self.assertTrue(names)
        for name in names:
            with self.subTest(name):
                files, rotations, levels, distances, nearest = run_program([name])
                self.assert_matches(files, rotations, grids_of(levels), distances, nearest)
                for file in FILES:
                    with open(os.path.join(FIXTURES, name, file), "rb") as f:
                        self.assertEqual(f.read(), files[file], file)

    def test_random_pattern_sets(self):
        # and one whose only eigenvalue above rounding noise is exactly the
        # threshold, 1.0, which is not kept
        flat, bright = [10.0] * 9, [10.0] * 4 + [11.0] + [10.0] * 4
        edge = [bright, bright, flat, flat, bright]
        for n, grids in enumerate([edge, *random_sets(20270102, 40)]):
            with self.subTest(n, grids=grids):
                args = [repr(x) for grid in grids for x in grid]
                files, rotations, levels, distances, nearest = run_program(args)
                self.assertEqual(levels, [x for grid in grids for x in grid])
                self.assert_matches(files, rotations, grids, distances, nearest)


class NumberFormats(unittest.TestCase):
    """The two forms on values worked by hand, so that the oracle's own
    formatting is checked apart from the program's."""

    def test_general(self):
        for value, text in [
            (0.0, "0"), (-0.0, "0"), (2.5, "2.5"), (-3.25, "-3.25"), (153522.04079048, "153522.04079048"),
            (1.0 / 3.0, "0.333333333333333"), (2.0 / 3.0, "0.666666666666667"),
            (0.00001, "0.00001"), (0.0000099999, "9.9999E-6"), (-3.1e-11, "-3.1E-11"),
            (1.3e-13, "1.3E-13"), (123456789012345.0, "123456789012345"), (1e15, "1E15"),
            (100.0, "100"), (1234.5678, "1234.5678"),
        ]:
            self.assertEqual(result_oracle.general(value), text, value)
        self.assertEqual(result_oracle.general(-2.5, ","), "-2,5")

    def test_fixed(self):
        for value, text in [
            (0.70710678, "0.7071"), (-0.5, "-0.5000"), (1.0, "1.0000"), (0.00002, "0.0000"),
            (-0.00002, "0.0000"), (-0.99996, "-1.0000"), (0.03125, "0.0312"), (0.09375, "0.0938"),
        ]:
            self.assertEqual(result_oracle.fixed(value), text, value)
        self.assertEqual(result_oracle.fixed(-0.25, ","), "-0,2500")


class Jacobi(unittest.TestCase):
    def test_two_by_two_takes_one_rotation(self):
        d, v, nrot = result_oracle.jacobi([2.0, 1.0, 1.0, 2.0], 2)
        r = 1.0 / 2.0 ** 0.5
        self.assertEqual(nrot, 1)
        self.assertEqual(d, [1.0, 3.0])
        for got, want in zip(v, [r, r, -r, r]):
            self.assertAlmostEqual(got, want, places=15)

    def test_sort_takes_the_highest_index_of_equal_magnitudes(self):
        d, v = [5.0, -5.0], [1.0, 2.0, 3.0, 4.0]
        result_oracle.sort_eigen(d, v, 2)
        self.assertEqual((d, v), ([-5.0, 5.0], [2.0, 1.0, 4.0, 3.0]))


if __name__ == "__main__":
    PCA_RUN, FIXTURES = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
