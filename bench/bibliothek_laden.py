#!/usr/bin/env python3
"""What loading a shared library costs a program that already holds Qt Widgets: each run is a fresh
process that loads QtCore, QtGui, QtWidgets and QtPrintSupport, then times loading the library
(with whatever it needs that is not loaded yet). Quartiles of the runs.

    bench/bibliothek_laden.py [--runden 30] [library]     (default: libQt6Charts.so.6)
"""

import argparse
import statistics
import subprocess
import sys

EINZELLAUF = r"""
import ctypes, sys, time
for name in ["libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6", "libQt6PrintSupport.so.6"]:
    ctypes.CDLL(name, mode=ctypes.RTLD_GLOBAL)
start = time.perf_counter()
ctypes.CDLL(sys.argv[1], mode=ctypes.RTLD_GLOBAL)
print((time.perf_counter() - start) * 1000)
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runden", type=int, default=30)
    parser.add_argument("bibliothek", nargs="?", default="libQt6Charts.so.6")
    args = parser.parse_args()
    zeiten = [float(subprocess.run([sys.executable, "-c", EINZELLAUF, args.bibliothek], check=True,
                                   capture_output=True, text=True).stdout) for _ in range(args.runden)]
    q1, median, q3 = statistics.quantiles(zeiten, n=4)
    print(f"loading {args.bibliothek}: median {median:.1f} ms (q1 {q1:.1f}, q3 {q3:.1f}), {args.runden} runs")


if __name__ == "__main__":
    main()
