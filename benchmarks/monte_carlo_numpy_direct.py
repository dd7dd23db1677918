#!/usr/bin/env python3
"""The range window's Monte Carlo run drawn directly with numpy, for comparison.

100,000 samples for N = 3, 10 and 30 data points (mean 20, standard deviation 10):
Student's t with N and N - 1 degrees of freedom and chi-square with N - 1 drawn by
numpy's own generators (standard_t, chisquare), the same sample formula, then the sort
from the largest down. One thread. Prints one line per N: "N <n> <seconds>", the
median of the runs.
"""
import math
import statistics
import sys
import time

import numpy as np

M = 100_000


def run(n, rng):
    mean, variance = 20.0, 100.0
    std_error = math.sqrt(variance) / math.sqrt(n)
    t1 = rng.standard_t(n, M)
    t2 = rng.standard_t(n - 1, M)
    c = rng.chisquare(n - 1, M)
    sigma = np.sqrt((n - 1) * variance / c)
    samples = mean + std_error * t1 + sigma * t2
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
