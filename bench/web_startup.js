#!/usr/bin/env node
// The page's start in headless Chromium: from the start of the page's load
// (the navigation's time origin) to its first frame, over several loads, each
// in a fresh browser context with the browser's cache off, so that nothing
// is kept from an earlier load, after one load that is not counted (the
// browser's first page also starts its GPU process, SwiftShader's here);
// and the page's files as a server would send
// them compressed with gzip. Prints each load's time, the median, and the
// sizes.
//
//   bench/web_startup.js [-n LOADS] [PAGE_FOLDER]
//     LOADS        loads to time (default 9)
//     PAGE_FOLDER  the built page (default build-web/page)
//
// Uses the browser tests' harness and Node packages (scripts/setup test).
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const root = path.join(__dirname, '..');
const { withBrowser } = require(path.join(root, 'tests', 'web', 'harness'));

function usage() {
  console.error('usage: bench/web_startup.js [-n LOADS] [PAGE_FOLDER]');
  process.exit(2);
}

let loads = 9;
const args = process.argv.slice(2);
while (args.length && args[0].startsWith('-')) {
  const option = args.shift();
  if (option !== '-n' || !/^[1-9][0-9]*$/.test(args[0] || '')) usage();
  loads = Number(args.shift());
}
if (args.length > 1) usage();
if (args.length === 1) process.env.MORVAT_WEB_PAGE = path.resolve(args[0]);
const folder = process.env.MORVAT_WEB_PAGE || path.join(root, 'build-web', 'page');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The moment the page marks its first frame, on the page's own clock: an
// observer put in before any of the page's scripts runs.
function markFirstFrame() {
  new MutationObserver((changes, observer) => {
    if (document.body && document.body.dataset.ready === '1') {
      window.firstFrameAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
}

async function main() {
  const times = [];
  await withBrowser(async ({ browser, origin }) => {
    for (let i = -1; i < loads; i += 1) {
      const context = await browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.setCacheEnabled(false);
        await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });
        await page.evaluateOnNewDocument(markFirstFrame);
        await page.goto(`${origin}/morvat.html`, { waitUntil: 'load' });
        await page.waitForFunction(() => window.firstFrameAt !== undefined, { timeout: 60000 });
        const ms = await page.evaluate(() => window.firstFrameAt);
        if (i >= 0) {
          times.push(ms);
          console.log(`load ${i + 1}: first frame after ${ms.toFixed(0)} ms`);
        }
      } finally {
        await context.close();
      }
    }
  });
  console.log(`median of ${loads} loads: ${median(times).toFixed(0)} ms (fastest ${Math.min(...times).toFixed(0)}, ` +
    `slowest ${Math.max(...times).toFixed(0)})`);

  // What a browser loads; the folder also holds the font's licence, which
  // is shipped beside the font but never loaded.
  const loaded = new Set(['.html', '.js', '.wasm', '.ttf']);
  let total = 0;
  let totalGzip = 0;
  for (const name of fs.readdirSync(folder).sort()) {
    const bytes = fs.readFileSync(path.join(folder, name));
    const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
    const counted = loaded.has(path.extname(name));
    if (counted) {
      total += bytes.length;
      totalGzip += gzip;
    }
    console.log(`${name.padEnd(30)} ${String(bytes.length).padStart(9)} bytes, gzip -9 ${String(gzip).padStart(8)}` +
      (counted ? '' : '  (not loaded)'));
  }
  console.log(`${'what the page loads'.padEnd(30)} ${String(total).padStart(9)} bytes, gzip -9 ` +
    `${String(totalGzip).padStart(8)} (${(totalGzip / 1024).toFixed(0)} KB)`);
}

main().catch((error) => {
  console.error(`web_startup: ${error.message}`);
  process.exit(1);
});
