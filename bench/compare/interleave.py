"""Runs two benchmark programs' canvas cases in turn and prints, for each case of ours,
both medians and the median and spread of the rounds' time ratios (second / first)."""
import re
import statistics
import subprocess
import sys

CASE = re.compile(r"^(Canvas/\S+/tolvex)\s+([\d.]+) (ns|us|ms)")
COLOUR = re.compile(r"\x1b\[[0-9;]*m")
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}


def run(program):
    out = subprocess.run([program, "--benchmark_filter=Canvas/", "--benchmark_min_time=0.5",
                          "--benchmark_color=false"], capture_output=True, text=True, check=True)
    times = {}
    for line in COLOUR.sub("", out.stdout + "\n" + out.stderr).splitlines():
        m = CASE.match(line)
        if m:
            times[m.group(1)] = float(m.group(2)) * TO_MS[m.group(3)]
    return times


def main():
    rounds, before, after = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    times = {before: {}, after: {}}
    for _ in range(rounds):
        for program in (before, after):
            for case, t in run(program).items():
                times[program].setdefault(case, []).append(t)
    print(f"| case | before | after | after / before | spread |\n|---|---:|---:|---:|---|")
    for case, b in times[before].items():
        a = times[after].get(case)
        if not a:
            continue
        ratios = sorted(x / y for x, y in zip(a, b))
        print(f"| {case.removesuffix('/tolvex')} | {statistics.median(b):.4f} ms | "
              f"{statistics.median(a):.4f} ms | {statistics.median(ratios):.3f} | "
              f"{ratios[0]:.3f} – {ratios[-1]:.3f} |")


if __name__ == "__main__":
    main()
