#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The longest functions under src/: a definition starts at the left edge and its body runs
to the next "}" at the left edge (the code's own layout). Lambdas count with their function.

usage: tools/lange-funktioner.py [--over N] [--top K]
"""
import os, re, sys

def funktioner(rod):
    for mappe, _, filer in os.walk(rod):
        for navn in sorted(filer):
            if not navn.endswith('.cpp'):
                continue
            sti = os.path.join(mappe, navn)
            linjer = open(sti, encoding='utf-8').read().split('\n')
            i = 0
            while i < len(linjer):
                l = linjer[i]
                start = None
                if re.match(r'^[A-Za-z_].*\)\s*(const)?\s*(override)?\s*(noexcept)?\s*\{?\s*$', l) and not l.startswith(('namespace', 'using', 'class', 'struct')):
                    if l.rstrip().endswith('{'):
                        start = i
                    elif i + 1 < len(linjer) and (linjer[i + 1] == '{' or linjer[i + 1].startswith('    : ')):
                        start = i
                if start is None:
                    i += 1
                    continue
                j = start + 1
                while j < len(linjer) and linjer[j] != '}' and not linjer[j].startswith('};'):
                    j += 1
                yield (j - start + 1, os.path.relpath(sti), start + 1, l.strip())
                i = j + 1

def main():
    over = 100
    top = 15
    args = sys.argv[1:]
    if '--over' in args:
        over = int(args[args.index('--over') + 1])
    if '--top' in args:
        top = int(args[args.index('--top') + 1])
    rod = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'src')
    alle = sorted(funktioner(rod), reverse=True)
    for n, sti, linje, hoved in alle[:top]:
        print(f'{n:5d}  {sti}:{linje}  {hoved[:90]}')
    lange = [f for f in alle if f[0] > over]
    print(f'{len(lange)} funktioner over {over} linjer')

main()
