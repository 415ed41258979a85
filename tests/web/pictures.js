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
const { settled } = require('./harness');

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

// What the page's canvas shows now, in device pixels, with the rectangles
// of the menus down over it and their shadows (in the picture's pixels),
// which hide that part of the picture from the person as on the desktop.
async function pagePicture(page, label) {
  await settled(page);
  const file = path.join(workFolder(), `${fileName(label)}-browser.png`);
  const canvas = await page.$('#morvat-canvas');
  assert.ok(canvas, 'the page has no #morvat-canvas');
  await canvas.screenshot({ path: file });
  const covered = await page.evaluate(() => {
    const c = document.getElementById('morvat-canvas').getBoundingClientRect();
    const ratio = window.devicePixelRatio;
    const shadow = 8;  // CSS pixels, more than a menu's shadow reaches
    return [...document.querySelectorAll('.mv-popup')].map((p) => {
      const r = p.getBoundingClientRect();
      return { left: Math.floor((r.left - c.left - shadow) * ratio), top: Math.floor((r.top - c.top - shadow) * ratio),
        right: Math.ceil((r.right - c.left + shadow) * ratio), bottom: Math.ceil((r.bottom - c.top + shadow) * ratio) };
    });
  });
  return { ...readPng(file), covered };
}

function readPng(file) {
  const png = PNG.sync.read(fs.readFileSync(file));
  return { width: png.width, height: png.height, data: png.data, file, covered: [] };  // RGBA
}

// A pixel lies along an edge when a neighbour (the eight around it) has
// another colour: more than EdgeStep levels apart in a channel, in the Linux
// picture or in the page's. Flat areas of the Linux picture are dithered by
// one level, which is no edge. The page's edges count too: where two faces
// of a solid meet, or one lies on another's plane, SwiftShader may let a
// line of pixels of the face behind show through that llvmpipe does not
// (measured: a 1-pixel line along a seam of tiles 1 and 2).
const EdgeStep = 4;

function channelDifference(a, i, b, j) {
  return Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2]));
}

function edgeIn(picture, x, y) {
  const { width, height, data } = picture;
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

// How the page's picture differs from the Linux one where the page shows it
// (not under a menu): the share of pixels that differ at all, the largest
// difference in a channel away from edges and along them, and the share of
// pixels more than one level apart.
function difference(browser, linux) {
  assert.deepStrictEqual([browser.width, browser.height], [linux.width, linux.height],
    `the page's picture is ${browser.width}x${browser.height}, the Linux program's ${linux.width}x${linux.height}`);
  let differing = 0;
  let beyondOne = 0;
  let largestAway = 0;
  let largestAlong = 0;
  const pixels = linux.width * linux.height;
  const hidden = (x, y) => browser.covered.some((r) => x >= r.left && x < r.right && y >= r.top && y < r.bottom);
  for (let y = 0; y < linux.height; y += 1) {
    for (let x = 0; x < linux.width; x += 1) {
      if (hidden(x, y)) continue;
      const i = (y * linux.width + x) * 4;
      const d = channelDifference(browser.data, i, linux.data, i);
      if (d === 0) continue;
      differing += 1;
      if (d > 1) beyondOne += 1;
      if (edgeIn(linux, x, y) || edgeIn(browser, x, y)) largestAlong = Math.max(largestAlong, d);
      else largestAway = Math.max(largestAway, d);
    }
  }
  return { differingShare: differing / pixels, beyondOneShare: beyondOne / pixels, largestAway, largestAlong };
}

// Chromium draws WebGL with SwiftShader, the Linux program with Mesa's
// llvmpipe. Measured on the start frame, presets 8, 24, 26, 47, 47l and 59,
// and the views of these tests, at ratio 1 and 2:
// - away from edges the two never differ by more than one level in a
//   channel, so that is held exactly;
// - pixels differing at all, nearly all by one level, were 0.1 % of the
//   picture for the start frame and up to 17.8 % for preset 8, whose faces
//   have colours halfway between two levels that llvmpipe dithers and
//   SwiftShader rounds: the bound leaves room above that, and fails a
//   picture off by one level all over;
// - pixels more than one level apart, all along edges, were at most
//   0.045 %. A view one step off is more: one Left differs from the start
//   frame in 0.22 % of the pixels by more than one level, one Page Up in
//   0.36 % (from reference_frame's pictures). The bound lies between.
const MostDifferingShare = 0.25;
const MostBeyondOneShare = 0.001;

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
