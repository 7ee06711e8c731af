#!/usr/bin/env python3
"""Whole-process times of several commands, run alternately (one of each per
round, so that a slower or faster phase of the machine falls on all of them
alike). Prints the median wall time, the mean processor time (user + system)
and both as ratios against the first command.

Usage: alternate.py ROUNDS -- CMD1 ARGS... -- CMD2 ARGS... [-- ...]
"""
import os
import statistics
import sys
import time


def split_commands(argv):
    commands, current = [], None
    for a in argv:
        if a == "--":
            current = []
            commands.append(current)
        elif current is not None:
            current.append(a)
    return [c for c in commands if c]


def run(cmd, devnull):
    start = time.perf_counter()
    pid = os.posix_spawn(cmd[0], cmd, os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1)])
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("%s failed (exit %d)" % (" ".join(cmd), os.waitstatus_to_exitcode(status)))
    return wall, usage.ru_utime + usage.ru_stime


def main():
    rounds = int(sys.argv[1])
    commands = split_commands(sys.argv[2:])
    names = os.environ.get("ALTERNATE_NAMES", "").split("|")
    devnull = os.open(os.devnull, os.O_WRONLY)
    for _ in range(20):  # warm the page cache and the processor
        for c in commands:
            run(c, devnull)
    wall = [[] for _ in commands]
    cpu = [[] for _ in commands]
    for _ in range(rounds):
        for i, c in enumerate(commands):
            w, t = run(c, devnull)
            wall[i].append(w)
            cpu[i].append(t)
    base_wall = statistics.median(wall[0])
    base_cpu = statistics.mean(cpu[0])
    for i, c in enumerate(commands):
        name = names[i] if i < len(names) and names[i] else " ".join(c)[:40]
        w, t = statistics.median(wall[i]), statistics.mean(cpu[i])
        print("%-40s wall median %6.2f ms  ratio %.2f   cpu mean %6.2f ms  ratio %.2f" %
              (name, w * 1e3, w / base_wall, t * 1e3, t / base_cpu))


if __name__ == "__main__":
    main()
