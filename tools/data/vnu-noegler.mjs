#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the messages the Nu HTML Checker gives for a set of pages, as the keys the program
// looks up in data/Kontrol/vnu-meddelelser.txt (every quoted text “…” becomes {1}, {2} …),
// counted and most frequent first, each marked with whether kilder/vnu-meddelelser.txt
// translates it ("+") or not ("-"). The last lines tell which share of the messages the
// table covers and which of its keys no page gave. Used to choose what to translate.
//
// Usage: node tools/data/vnu-noegler.mjs [--mangler] FILE|FOLDER...
//   FOLDER: every *.html below it. --mangler: print only the keys the table lacks.
// Needs java and the checker of tools/validator (npm ci --prefix tools/validator).

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const jar = path.join(here, '..', 'validator', 'node_modules', 'vnu-jar', 'build', 'dist', 'vnu.jar');

const args = process.argv.slice(2);
const onlyMissing = args[0] === '--mangler';
if (onlyMissing) args.shift();
if (!args.length) {
    console.error('usage: node vnu-noegler.mjs [--mangler] FILE|FOLDER...');
    process.exit(2);
}
if (!fs.existsSync(jar)) {
    console.error(`vnu-noegler: ${jar} is missing; run: npm ci --prefix tools/validator --ignore-scripts`);
    process.exit(2);
}

const pages = [];
const collect = (p, named) => {
    if (fs.statSync(p).isDirectory()) {
        for (const e of fs.readdirSync(p).sort()) collect(path.join(p, e), false);
    } else if (named || p.endsWith('.html')) {
        pages.push(p);
    }
};
for (const a of args) collect(a, true);

// The same key the program builds: quoted texts become {1}, {2} … in order.
function keyOf(message) {
    let n = 0;
    return message.replace(/\u201C[^\u201D]*\u201D/g, () => `{${++n}}`);
}

const table = fs.readFileSync(path.join(here, 'kilder', 'vnu-meddelelser.txt'), 'utf8')
    .split(/\r?\n/).filter((l) => l.trim() && !l.startsWith('#')).map((l) => l.slice(0, l.indexOf('\t')));
const exact = new Set(table.filter((k) => !k.endsWith('{*}')));
const prefixes = table.filter((k) => k.endsWith('{*}')).map((k) => k.slice(0, -3))
    .sort((a, b) => b.length - a.length);
const used = new Set();
const lookup = (key) => {
    if (exact.has(key)) return key;
    const p = prefixes.find((x) => key.startsWith(x));
    return p === undefined ? null : p + '{*}';
};

const counts = new Map();
let total = 0, covered = 0;
for (let i = 0; i < pages.length; i += 200) {
    const out = execFileSync('java', ['-jar', jar, '--format', 'json', '--stdout', '--exit-zero-always',
        ...pages.slice(i, i + 200)], { maxBuffer: 1 << 28, encoding: 'utf8' });
    for (const m of JSON.parse(out).messages) {
        if (m.type === 'non-document-error') continue;
        const key = keyOf(m.message);
        const hit = lookup(key);
        total++;
        if (hit) { covered++; used.add(hit); }
        const c = counts.get(key) || { n: 0, hit, type: m.subType ? `${m.type}/${m.subType}` : m.type };
        c.n++;
        counts.set(key, c);
    }
}

const rows = [...counts].sort((a, b) => b[1].n - a[1].n || (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
for (const [key, c] of rows) {
    if (onlyMissing && c.hit) continue;
    console.log(`${c.n}\t${c.hit ? '+' : '-'}\t${c.type}\t${key}`);
}
const keys = rows.length, keysCovered = rows.filter(([, c]) => c.hit).length;
const pct = (a, b) => (b ? (100 * a / b).toFixed(1) : '0.0');
console.log(`# ${pages.length} pages, ${total} messages, ${keys} keys; the table covers ${covered} messages`
    + ` (${pct(covered, total)} %) and ${keysCovered} keys (${pct(keysCovered, keys)} %)`);
const unused = table.filter((k) => !used.has(k));
console.log(`# keys of the table no page gave: ${unused.length}`);
for (const k of unused) console.log(`#   ${k}`);
