// The page's picture against the Linux program's: the canvas as Chromium
// shows it (a screenshot through the DevTools protocol, the pixels a person
// sees), the Linux viewer's frame after the same steps (reference_frame, the
// viewer on the headless backend), and how far the two are apart.
'use strict';

const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { PNG } = require('pngjs');

// Where a run leaves its pictures: both sides of every comparison, so that a
// failure can be looked at.
function workFolder() {
  const folder = process.env.MORVAT_WEB_WORK || path.join(require('node:os').tmpdir(), `morvat-browser-${process.pid}`);
  fs.mkdirSync(folder, { recursive: true });
  return folder;
}

function fileName(label) {
  return label.replace(/[^A-Za-z0-9_.-]+/g, '-');
}

// The Linux program's picture after the steps (reference_frame's syntax:
// key:VK[:MODIFIERS[:TEXT]], click:CONTROL, menu:COMMAND, drag:..., wheel:...).
function linuxPicture(label, steps, { dpi = 96 } = {}) {
  const tool = process.env.MORVAT_REFERENCE_FRAME;
  if (!tool) throw new Error('MORVAT_REFERENCE_FRAME names no reference_frame program');
  const file = path.join(workFolder(), `${fileName(label)}-linux.png`);
  const args = dpi === 96 ? [file, ...steps] : ['--dpi', String(dpi), file, ...steps];
  execFileSync(tool, args, { stdio: ['ignore', 'ignore', 'inherit'] });
  return readPng(file);
}

// What the page's canvas shows now, in device pixels.
async function pagePicture(page, label) {
  const file = path.join(workFolder(), `${fileName(label)}-browser.png`);
  const canvas = await page.$('#morvat-canvas');
  assert.ok(canvas, 'the page has no #morvat-canvas');
  await canvas.screenshot({ path: file });
  return readPng(file);
}

function readPng(file) {
  const png = PNG.sync.read(fs.readFileSync(file));
  return { width: png.width, height: png.height, data: png.data, file };  // RGBA
}

// A pixel lies along an edge of the Linux picture when a neighbour (the
// eight around it) has another colour there: more than EdgeStep levels
// apart in a channel. Flat areas of the Linux picture are dithered by one
// level, which is no edge.
const EdgeStep = 4;

function channelDifference(a, i, b, j) {
  return Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2]));
}

function alongEdge(linux, x, y) {
  const { width, height, data } = linux;
  const i = (y * width + x) * 4;
  for (let dy = -1; dy <= 1; dy += 1) {
    for (let dx = -1; dx <= 1; dx += 1) {
      const nx = x + dx;
      const ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
      if (channelDifference(data, i, data, (ny * width + nx) * 4) > EdgeStep) return true;
    }
  }
  return false;
}

// How the page's picture differs from the Linux one: the share of pixels
// that differ at all, the largest difference in a channel away from edges
// and along them, and the share of pixels more than one level apart.
function difference(browser, linux) {
  assert.deepStrictEqual([browser.width, browser.height], [linux.width, linux.height],
    `the page's picture is ${browser.width}x${browser.height}, the Linux program's ${linux.width}x${linux.height}`);
  let differing = 0;
  let beyondOne = 0;
  let largestAway = 0;
  let largestAlong = 0;
  const pixels = linux.width * linux.height;
  for (let y = 0; y < linux.height; y += 1) {
    for (let x = 0; x < linux.width; x += 1) {
      const i = (y * linux.width + x) * 4;
      const d = channelDifference(browser.data, i, linux.data, i);
      if (d === 0) continue;
      differing += 1;
      if (d > 1) beyondOne += 1;
      if (alongEdge(linux, x, y)) largestAlong = Math.max(largestAlong, d);
      else largestAway = Math.max(largestAway, d);
    }
  }
  return { differingShare: differing / pixels, beyondOneShare: beyondOne / pixels, largestAway, largestAlong };
}

// Chromium draws WebGL with SwiftShader, the Linux program with Mesa's
// llvmpipe. Measured on the start frame, the five presets and the views of
// these tests: away from edges the two never differ by more than one level
// in a channel (llvmpipe dithers colours that fall halfway between two
// levels, the 0.5 greys of the lit faces, where SwiftShader rounds), so that
// is held exactly. Pixels differing at all, by one level nearly all, were
// 0.1 to 4.5 % of the picture; the bound leaves room above the largest for
// another view, not for a wrong picture (a solid turned by one step differs
// in well over 10 %). Along edges the two rasterisers may put a pixel on
// either side of the line: those may differ by anything, but they are few
// (a 512 x 512 picture has about 4,000 edge pixels, 1.5 %).
const MostDifferingShare = 0.06;
const MostBeyondOneShare = 0.015;

function assertSamePicture(browser, linux, label) {
  const d = difference(browser, linux);
  const shown = `${label}: ${(100 * d.differingShare).toFixed(2)} % of pixels differ, ` +
    `${(100 * d.beyondOneShare).toFixed(3)} % by more than one level, largest difference ` +
    `${d.largestAway} away from edges, ${d.largestAlong} along them (${browser.file} against ${linux.file})`;
  if (process.env.MORVAT_WEB_VERBOSE) console.log(shown);
  assert.ok(d.largestAway <= 1, shown);
  assert.ok(d.differingShare <= MostDifferingShare, shown);
  assert.ok(d.beyondOneShare <= MostBeyondOneShare, shown);
  return d;
}

module.exports = { linuxPicture, pagePicture, difference, assertSamePicture, workFolder };
