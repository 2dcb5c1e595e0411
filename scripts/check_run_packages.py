#!/usr/bin/env python3
"""Checks that the packages `scripts/dev run` installs are enough for what it
builds: every system file that configuring, compiling and linking the window
program read, every tool the build ran and every library the program loads
must come from those packages, from what they depend on, or from Debian's
required base. A package the build used outside these is named, and the check
fails, so the run list cannot fall behind the build.

    scripts/check_run_packages.py BUILD_DIR PACKAGE...
"""

import os
import re
import shlex
import subprocess
import sys


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def system_file(path, build_dir):
    """An existing file outside the source and build trees."""
    real = os.path.realpath(path)
    return (os.path.isabs(path) and os.path.isfile(real)
            and not real.startswith(os.path.realpath(build_dir) + os.sep)
            and not real.startswith(os.getcwd() + os.sep))


def files_used(build_dir, program):
    paths = set()
    # The headers each compile read.
    for line in run("ninja", "-C", build_dir, "-t", "deps").splitlines():
        if line.startswith("    "):
            paths.add(line.strip())
    # The files configuring read: build.ninja is regenerated when one changes.
    with open(os.path.join(build_dir, "build.ninja"), encoding="utf-8") as ninja:
        for line in ninja:
            if line.startswith("build build.ninja: RERUN_CMAKE"):
                paths.update(line.split()[4:])
    # The tools and libraries of every command that built the program.
    for line in run("ninja", "-C", build_dir, "-t", "commands", program).splitlines():
        for word in shlex.split(line):
            paths.update(p for p in re.split(r"[=:]", word) if p.startswith("/"))
    # The shared libraries the program loads, and the tools that drive the build.
    for line in run("ldd", os.path.join(build_dir, program)).splitlines():
        match = re.search(r"(/\S+) \(", line)
        if match:
            paths.add(match.group(1))
    for tool in ("cmake", "ninja", "ccache"):
        paths.add(run("sh", "-c", f"command -v {tool}").strip())
    return {path for path in paths if system_file(path, build_dir)}


def dpkg_owners(paths):
    """The packages dpkg lists for each of the paths it knows, in one query."""
    owners = {}
    result = subprocess.run(["dpkg", "-S", *paths], capture_output=True, text=True)
    for line in result.stdout.splitlines():
        packages, _, path = line.partition(": ")
        if path in paths:
            owners[path] = {entry.split(":")[0].strip() for entry in packages.split(", ")}
    return owners


def owning_packages(paths):
    """The package of each file, by its path or else by another name of it: its
    real path, or /lib for /usr/lib and /bin for /usr/bin on a merged system."""
    owners = {path: None for path in paths}
    for attempt in range(3):
        names = {}
        for path in (p for p, owner in owners.items() if owner is None):
            name = path if attempt == 0 else os.path.realpath(path)
            if attempt == 2:
                name = re.sub(r"^/usr/(lib|bin|sbin)/", r"/\1/", name)
            names[name] = path
        if not names:
            break
        for name, packages in dpkg_owners(list(names)).items():
            owners[names[name]] = packages
    return owners


def installed_packages():
    """Each installed package's dependencies, what it provides, and whether it
    belongs to every Debian system."""
    fields = "${Package}\t${Status}\t${Essential}\t${Priority}\t${Pre-Depends}, ${Depends}\t${Provides}\n"
    depends, providers, base = {}, {}, set()
    for line in run("dpkg-query", "-W", "-f", fields).splitlines():
        name, status, essential, priority, deps, provides = line.split("\t")
        if not status.endswith(" installed"):
            continue
        depends[name] = [[re.sub(r"[\s(:].*", "", alt.strip()) for alt in dep.split("|")]
                         for dep in deps.split(",") if dep.strip()]
        for provided in provides.split(","):
            if provided.strip():
                providers.setdefault(re.sub(r"[\s(].*", "", provided.strip()), []).append(name)
        if essential == "yes" or priority == "required":
            base.add(name)
    return depends, providers, base


def closure(roots, depends, providers):
    reached, pending = set(), list(roots)
    while pending:
        name = pending.pop()
        for package in [name] + providers.get(name, []):
            if package in depends and package not in reached:
                reached.add(package)
                for alternatives in depends[package]:
                    pending.extend(alternatives)
    return reached


def main():
    build_dir, packages = sys.argv[1], sys.argv[2:]
    depends, providers, base = installed_packages()
    allowed = closure(packages + sorted(base), depends, providers)
    owners = owning_packages(files_used(build_dir, "app/reittora"))
    unowned = sorted(path for path, owner in owners.items() if owner is None)
    outside = {}
    for path, owner in owners.items():
        if owner and not owner & allowed:
            outside.setdefault(", ".join(sorted(owner)), path)
    for path in unowned:
        print(f"no package holds {path}", file=sys.stderr)
    for package, path in sorted(outside.items()):
        print(f"{package}: not installed by `scripts/dev run`, but the build used {path}", file=sys.stderr)
    if outside or unowned:
        return 1
    print(f"The run list covers the build: {len(owners)} system files from "
          f"{len(set().union(*owners.values()))} packages.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
