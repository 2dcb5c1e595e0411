#!/usr/bin/python3
"""Start-up of the window program beside a bare QMainWindow program, in one run.

Each round starts the bare program and then Reittora through window_map_probe
and notes, when a window is mapped on the display: the time since the program
was started, the CPU time it has used and its peak resident memory. Reittora's
first window is the splash; its second, two seconds later, the main window.
Prints the medians and the ratios to the bare program.

    bench/startup_compare.py [--build build/dev] [--rounds 10] [--xvfb :15] [--before OTHER_BUILD]

--before also starts the Reittora of another build (an earlier version, say)
in the same rounds, for a before-and-after table.

Without --xvfb the programs go to $DISPLAY, which should show nothing else
meanwhile; with it, a private Xvfb is started on that display for the run.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time


def probe(build, windows, program):
    output = subprocess.run(
        [os.path.join(build, "bench", "window_map_probe"), str(windows), program],
        check=True, capture_output=True, text=True).stdout
    figures = []
    for line in output.splitlines():
        fields = dict(field.split("=") for field in line.split()[2:])
        figures.append({name: int(value) for name, value in fields.items()})
    return figures


def start_xvfb(display):
    socket = "/tmp/.X11-unix/X" + display.lstrip(":")
    if os.path.exists(socket):
        sys.exit(f"{display} is in use; pick a free display")
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(socket):
            return server
        time.sleep(0.05)
    server.kill()
    sys.exit(f"Xvfb did not start on {display}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/dev")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--xvfb", metavar="DISPLAY")
    parser.add_argument("--before", metavar="BUILD")
    options = parser.parse_args()

    server = None
    if options.xvfb:
        server = start_xvfb(options.xvfb)
        os.environ["DISPLAY"] = options.xvfb
    os.environ["QT_QPA_PLATFORM"] = "xcb"

    bare_program = os.path.join(options.build, "bench", "bare_window")
    programs = [("Reittora", os.path.join(options.build, "app", "reittora"))]
    if options.before:
        programs.insert(0, ("before", os.path.join(options.before, "app", "reittora")))
    bare = []
    windows = {name: ([], []) for name, _ in programs}
    try:
        for _ in range(options.rounds):
            bare.append(probe(options.build, 1, bare_program)[0])
            for name, program in programs:
                first, second = probe(options.build, 2, program)
                windows[name][0].append(first)
                windows[name][1].append(second)
    finally:
        if server:
            # Ended politely, Xvfb removes its socket and lock.
            server.terminate()
            server.wait()

    def median(runs, figure):
        return statistics.median(run[figure] for run in runs)

    print(f"medians of {options.rounds} rounds")
    print(f"{'':34}{'wall ms':>10}{'CPU ms':>10}{'peak MiB':>10}")
    rows = [("bare QMainWindow, shown", bare)]
    for name, _ in programs:
        rows += [(f"{name}, first window (splash)", windows[name][0]),
                 (f"{name}, main window", windows[name][1])]
    for name, runs in rows:
        print(f"{name:34}{median(runs, 'wall_us') / 1000:10.1f}{median(runs, 'cpu_us') / 1000:10.1f}"
              f"{median(runs, 'peak_kib') / 1024:10.1f}")
    for name, runs in rows[1:]:
        print(f"{name + ' / bare':34}{median(runs, 'wall_us') / median(bare, 'wall_us'):10.2f}"
              f"{median(runs, 'cpu_us') / median(bare, 'cpu_us'):10.2f}"
              f"{median(runs, 'peak_kib') / median(bare, 'peak_kib'):10.2f}")


if __name__ == "__main__":
    main()
