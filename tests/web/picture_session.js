// The page's pictures against the Linux program's: the start frame, presets
// chosen with the mouse in the tile selector, and views reached by keys and
// by the mouse. Each case is played in a fresh page in headless Chromium and,
// by reference_frame, in the Linux viewer on the headless backend; the
// canvas as Chromium shows it must be the Linux frame within one level per
// channel away from edges (pictures.js says how far, and why).
'use strict';

const { describe, test, before, after } = require('node:test');
const assert = require('node:assert');
const { startBrowser, openPage, SubPath } = require('./harness');
const { VK, Alt, stroke, typed, times, press, keyStep, click, selectorControl, drag, wheel } = require('./input');
const { linuxPicture, pagePicture, assertSamePicture } = require('./pictures');

const IDOK = 1;
const FirstTileBox = 1001;
const FirstPresetButton = 1024;
// The selector's preset rows: 1 to 59, then the left-handed 47.
const presetButton = (preset) => FirstPresetButton + (preset === '47l' ? 59 : Number(preset) - 1);

const key = (k) => ({ key: k });
const keys = (list) => list.map(key);
const Left = stroke(VK.Left);
const Right = stroke(VK.Right);
const Up = stroke(VK.Up);
const Down = stroke(VK.Down);
const Enter = stroke(VK.Enter);

const Cases = [
  { name: 'start frame', actions: [] },
  { name: 'start frame at device-pixel ratio 2', actions: [], ratio: 2 },
  // Five presets, each its button in the selector and OK, with the mouse.
  ...['8', '26', '47', '47l', '59'].map((preset) => ({
    name: `preset ${preset}`,
    under: SubPath,
    actions: [{ click: presetButton(preset) }, { click: IDOK }],
  })),
  // The view from the keyboard.
  { name: 'Left x5, Up x3', actions: keys([...times(5, Left), ...times(3, Up)]) },
  { name: 'Right x20, Down x40', actions: keys([...times(20, Right), ...times(40, Down)]) },
  { name: 'Page Up x12 (nearer)', actions: keys(times(12, stroke(VK.PageUp))) },
  { name: 'Page Down x25 (farther)', actions: keys(times(25, stroke(VK.PageDown))) },
  { name: 'yaw, pitch and roll (L x20, I x10, O x15)', actions: keys([...times(20, typed('l')), ...times(10, typed('i')), ...times(15, typed('o'))]) },
  { name: 'clipped (Y x8) and turned', actions: keys([...times(8, typed('y')), ...times(30, Left)]) },
  { name: 'x5 from the menu (Alt+A, 5), then Left x4, Down x3', actions: keys([typed('a', Alt), typed('5'), ...times(4, Left), ...times(3, Down)]) },
  { name: 'black background from the menu (Alt+V, Down, Enter, Enter)', actions: keys([typed('v', Alt), Down, Enter, Enter]) },
  { name: 'Home after moving', actions: keys([...times(10, Left), ...times(5, stroke(VK.PageUp)), stroke(VK.Home)]) },
  { name: 'preset 24, then Down x25', actions: [{ click: presetButton('24') }, { click: IDOK }, ...keys(times(25, Down))] },
  // The view from the mouse.
  { name: 'drag right and up', actions: [{ drag: [256, 256, 316, 226] }] },
  { name: 'drag left and down, twice', actions: [{ drag: [300, 200, 220, 260] }, { drag: [100, 400, 90, 480] }] },
  { name: 'wheel 3 notches away', actions: [{ wheel: [3, 256, 256] }] },
  { name: 'wheel 4 notches toward', actions: [{ wheel: [-4, 200, 300] }] },
  { name: 'tile boxes 1 and 2 clicked, then OK', actions: [{ click: FirstTileBox + 1 }, { click: FirstTileBox + 2 }, { click: IDOK }] },
];

async function play(page, action) {
  if (action.key) return press(page, action.key);
  if (action.click !== undefined) return click(page, selectorControl(action.click));
  if (action.drag) return drag(page, action.drag);
  if (action.wheel) return wheel(page, action.wheel[0], action.wheel.slice(1));
  throw new Error(`unknown action ${JSON.stringify(action)}`);
}

function linuxStep(action) {
  if (action.key) return keyStep(action.key);
  if (action.click !== undefined) return `click:${action.click}`;
  if (action.drag) return `drag:${action.drag.join(',')}`;
  return `wheel:${action.wheel[0] * 120},${action.wheel[1]},${action.wheel[2]}`;
}

describe('the page draws what the Linux program draws', () => {
  let ground;
  before(async () => {
    ground = await startBrowser();
  });
  after(async () => {
    if (ground) await ground.stop();
  });

  for (const c of Cases) {
    test(c.name, async () => {
      const ratio = c.ratio || 1;
      const page = await openPage(ground.browser, `${ground.origin}${c.under || '/'}morvat.html`, { ratio });
      try {
        for (const action of c.actions) await play(page, action);
        const browser = await pagePicture(page, c.name);
        const linux = linuxPicture(c.name, c.actions.map(linuxStep), { dpi: 96 * ratio });
        assertSamePicture(browser, linux, c.name);
        assert.deepStrictEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }
});
