#!/usr/bin/env python3
"""Rewrites an input script's times to count from a line the run printed.

  scripts/shift-script.py FILE --frame F [--frame-time S] [--from-line N]

F is the frame the line was printed in (an after's found line) in the run the script was timed
on, S that run's frame time (--frame-time, 1/60 by default). Each "frame N" line from line N of
the file on (1 by default) becomes "frame N-F"; each "seconds X" line becomes the seconds that
fall on the same frame counted from frame F: X less F frames' time when that is short to write,
else the shortest time within that frame. The result goes to standard output; a line that ran
before frame F+1 is an error.
"""
import argparse
import re
import sys
from fractions import Fraction

TIMED = re.compile(r'^(\s*)(frame|seconds)(\s+)(\S+)(.*)$', re.S)
SLACK = 1e-9  # the script's own allowance when it compares seconds


def frame_of(seconds, step, frames_cache):
    """The first frame whose start-up time, summed as the engine sums it, reaches `seconds`."""
    frame = 0
    while True:
        frame += 1
        if frame >= len(frames_cache):
            frames_cache.append(frames_cache[-1] + step)
        if frames_cache[frame] + SLACK >= seconds:
            return frame


def write(value):
    """A Fraction that is a short decimal, written without trailing zeros."""
    return format(float(value), '.6f').rstrip('0').rstrip('.')


def seconds_for(frames, step, exact):
    """A short decimal number of seconds that falls on frame `frames` counted from a found line."""
    low = (frames - 1) * step + Fraction(1, 10**6)
    high = frames * step
    if exact > low - Fraction(1, 10**6) and exact <= high and (exact * 1000).denominator == 1:
        return exact
    best = None
    for places in range(0, 7):
        unit = Fraction(1, 10**places)
        first = -(-low // unit) * unit  # the least multiple of unit at or above low
        candidates = []
        value = first
        while value <= high:
            candidates.append(value)
            value += unit
        if candidates:
            best = min(candidates, key=lambda v: abs(v - exact))
            break
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('file')
    parser.add_argument('--frame', type=int, required=True)
    parser.add_argument('--frame-time', default='1/60')
    parser.add_argument('--from-line', type=int, default=1)
    args = parser.parse_args()
    step_exact = Fraction(args.frame_time)
    step = float(step_exact)
    cache = [0.0]
    failed = False
    with open(args.file, encoding='utf-8') as f:
        lines = f.readlines()
    for number, line in enumerate(lines, 1):
        match = TIMED.match(line)
        if number < args.from_line or not match:
            sys.stdout.write(line)
            continue
        lead, unit, gap, value, rest = match.groups()
        if unit == 'frame':
            frame = int(value)
            shifted = str(frame - args.frame)
        else:
            frame = frame_of(float(value), step, cache)
            exact = Fraction(value) - args.frame * step_exact
            shifted = write(seconds_for(frame - args.frame, step_exact, exact))
        if frame <= args.frame:
            sys.stderr.write(f'{args.file} line {number} ran in frame {frame}, not after frame {args.frame}\n')
            failed = True
        sys.stdout.write(f'{lead}{unit}{gap}{shifted}{rest}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
