#!/usr/bin/env python3
"""The range window's Monte Carlo run vectorised with numpy and SciPy, for comparison.

100,000 samples for N = 3, 10 and 30 data points (mean 20, standard deviation 10):
five uniform draws per sample, the signs, the two-tailed inverse t with N and N - 1
degrees of freedom, the right-tailed inverse chi-square with N - 1, then the sort from
the largest down. Prints one line per N: "N <n> <seconds>", the median of the runs.
"""
import math
import statistics
import sys
import time

import numpy as np
from scipy.special import chdtri, stdtrit

M = 100_000


def run(n, rng):
    mean, variance = 20.0, 100.0
    std_error = math.sqrt(variance) / math.sqrt(n)
    u = rng.random((5, M))
    # A draw of exactly 0 has no inverse: it is drawn again.
    for row in (2, 3, 4):
        zero = u[row] == 0
        while zero.any():
            u[row][zero] = rng.random(int(zero.sum()))
            zero = u[row] == 0
    s1 = np.where(np.floor(2 * u[0]) % 2 == 1, -1.0, 1.0)
    s2 = np.where(np.floor(2 * u[1]) % 2 == 1, -1.0, 1.0)
    t1 = stdtrit(n, 1 - u[2] / 2)
    t2 = stdtrit(n - 1, 1 - u[3] / 2)
    c = chdtri(n - 1, u[4])
    sigma = np.sqrt((n - 1) * variance / c)
    samples = mean + std_error * (s1 * t1) + sigma * (s2 * t2)
    return np.sort(samples)[::-1]


def main():
    repetitions = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    rng = np.random.default_rng(1)
    for n in (3, 10, 30):
        times = []
        for _ in range(repetitions):
            start = time.perf_counter()
            run(n, rng)
            times.append(time.perf_counter() - start)
        print(f"N {n} {statistics.median(times):.6f}")


if __name__ == "__main__":
    main()
