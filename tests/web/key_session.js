// The keyboard table that the headless and Qt backends' tests drive
// (tests/support/menu_key_paths.cpp, printed by key_paths_json), played
// through the page in headless Chromium with real key events, each path in a
// fresh page; then the mouse on the menus, the selector and the close box.
//
// What each menu path is checked by:
// - the bar (highlighted title, pop-ups down, highlighted item), read from
//   the page's elements;
// - the command: ﾊﾞｰｼﾞｮﾝ情報 shows the About box, タイルセレクタ puts the
//   focus on the selector's OK, ｱﾌﾟﾘｹｰｼｮﾝの終了 ends the program with exit
//   code 0, the 加速 items show in the picture: a Left after the path moves
//   the eye by the chosen step;
// - the keys that reached the window (a count the page cannot show): by the
//   picture, which must be the Linux program's after the same keys, so an
//   arrow that reached the window where it should not (or did not where it
//   should) turns the solid on one side only. Enter reaching the window
//   (ClickV_Enter_Enter_ReachesTheWindow) changes nothing a person sees and
//   is checked only by the bar being idle;
// - the window's placement after the system menu's commands.
'use strict';

const { describe, test, before, after } = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const { startBrowser, openPage } = require('./harness');
const { VK, Alt, stroke, typed, press, keyStep, click, selectorControl, SelectorDialog } = require('./input');
const { linuxPicture, pagePicture, assertSamePicture } = require('./pictures');
const { menuBar, windows, titleSelector } = require('./page_state');

function keyTable() {
  const tool = process.env.MORVAT_KEY_PATHS_JSON;
  if (!tool) throw new Error('MORVAT_KEY_PATHS_JSON names no key_paths_json program');
  return JSON.parse(execFileSync(tool, { encoding: 'utf8' }));
}
const table = keyTable();
const ids = table.ids;
const SelectorTemplate = '129';
const AboutTemplate = '103';
const StepCommands = [ids.CommandStep1, ids.CommandStep2, ids.CommandStep5];

// A stroke of the table: a key, or (vk 0) a click on the bar's title.
async function play(page, key) {
  if (key.vk === 0) await click(page, await titleSelector(page, key.text));
  else await press(page, key);
}
const linuxStep = (key) => (key.vk === 0 ? `title:${key.text}` : keyStep(key));

function frameOf(shown) {
  return shown.shown.find((w) => w.kind === 'frame');
}

async function freshPage(ground) {
  const page = await openPage(ground.browser, `${ground.origin}/morvat.html`);
  const state = await windows(page);
  const frame = frameOf(state);
  assert.ok(frame && frame.active, `the main window is not the active one at start: ${JSON.stringify(state)}`);
  return page;
}

describe('menu-bar paths end as on Win32', () => {
  let ground;
  before(async () => {
    ground = await startBrowser();
  });
  after(async () => {
    if (ground) await ground.stop();
  });

  for (const path of table.menuPaths) {
    test(path.name, async () => {
      const page = await freshPage(ground);
      try {
        for (const key of path.keys) await play(page, key);
        const bar = await menuBar(page, ids.systemMenuTitle);
        const state = await windows(page);
        if (path.command === ids.CommandExit) {
          assert.strictEqual(state.exitCode, '0', 'the program did not end with exit code 0');
          assert.ok(!frameOf(state), 'the main window is still shown after the program ended');
          assert.deepStrictEqual(page.errors, []);
          return;
        }
        assert.strictEqual(state.exitCode, undefined, `the program ended (exit code ${state.exitCode})`);
        assert.deepStrictEqual(bar, { title: path.title, open: path.open, highlighted: path.highlighted });
        assert.strictEqual(frameOf(state).placed, path.placed, 'the main window is placed otherwise');
        const aboutShown = state.shown.some((w) => w.template === AboutTemplate);
        assert.strictEqual(aboutShown, path.command === ids.CommandAbout, 'the About box shown or not');
        const onSelectorOk = !!state.focus && state.focus.template === SelectorTemplate && state.focus.id === ids.IDOK;
        assert.strictEqual(onSelectorOk, path.command === ids.CommandTileSelector, "the focus on the selector's OK");
        if (path.command === ids.CommandAbout || path.placed !== 'normal') return;
        // The picture, after one Left more where a step was chosen.
        const keys = StepCommands.includes(path.command) ? [...path.keys, stroke(VK.Left)] : path.keys;
        if (keys.length > path.keys.length) await press(page, stroke(VK.Left));
        const browser = await pagePicture(page, `keys ${path.name}`);
        const linux = linuxPicture(`keys ${path.name}`, keys.map(linuxStep));
        assertSamePicture(browser, linux, path.name);
        assert.deepStrictEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }
});

// The selector's controls as the page shows them: the tile boxes' checks
// and the preset label's text.
async function selectorShown(page) {
  return page.evaluate((dialog) => {
    const boxes = [...document.querySelectorAll(`${dialog} [data-kind="check"]`)];
    const label = document.querySelector(`${dialog} [data-id="1084"]`);
    return { checked: boxes.filter((b) => b.dataset.checked !== undefined).map((b) => Number(b.dataset.id)),
      label: label ? label.textContent : null };
  }, SelectorDialog);
}
const controlText = (page, id) => page.$eval(selectorControl(id), (e) => e.textContent);

describe("the selector's focus paths end as on Win32", () => {
  let ground;
  before(async () => {
    ground = await startBrowser();
  });
  after(async () => {
    if (ground) await ground.stop();
  });

  for (const path of table.selectorPaths) {
    test(path.name, async () => {
      const page = await freshPage(ground);
      try {
        // タイルセレクタ from the menu puts the focus on OK, where the paths start.
        await press(page, typed('v', Alt));
        await press(page, typed('s'));
        const start = await windows(page);
        assert.deepStrictEqual(start.focus, { template: SelectorTemplate, id: ids.IDOK, canvas: false });
        const before = await selectorShown(page);
        for (const key of path.keys) await press(page, key);
        const after = await selectorShown(page);
        // A preset pressed is chosen, and the program gives OK the focus.
        const preset = path.commands.find((id) => id >= ids.FirstPresetButton && id <= ids.LastPresetButton);
        const focus = preset !== undefined ? ids.IDOK : path.focus;
        const state = await windows(page);
        assert.deepStrictEqual(state.focus, { template: SelectorTemplate, id: focus, canvas: false });
        // The group boxes share the id -1: which one has the focus shows in its caption.
        if (path.focusCaption !== null) assert.strictEqual(state.focusText, path.focusCaption.replace('&', ''));
        const toggled = path.commands.filter((id) => id < ids.FirstPresetButton && id >= ids.FirstTileBox);
        if (preset !== undefined) {
          assert.strictEqual(after.label, await controlText(page, preset), 'the preset label names the preset pressed');
        } else {
          assert.strictEqual(after.label, before.label, 'the preset label changed without a preset pressed');
          const expected = new Set(before.checked);
          for (const id of toggled) {
            if (expected.has(id)) expected.delete(id);
            else expected.add(id);
          }
          assert.deepStrictEqual(after.checked, [...expected].sort((a, b) => a - b), 'the tile boxes checked');
        }
        assert.deepStrictEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }
});

describe('the mouse on the menus and windows', () => {
  let ground;
  before(async () => {
    ground = await startBrowser();
  });
  after(async () => {
    if (ground) await ground.stop();
  });

  test('a click in the picture closes the menu a click opened, and turns nothing', async () => {
    const page = await freshPage(ground);
    try {
      await click(page, await titleSelector(page, '表示(&V)'));
      const open = await menuBar(page, ids.systemMenuTitle);
      assert.deepStrictEqual(open.open, ['表示(&V)']);
      await click(page, '#morvat-canvas');
      assert.deepStrictEqual(await menuBar(page, ids.systemMenuTitle), { title: '', open: [], highlighted: '' });
      const browser = await pagePicture(page, 'closing click');
      assertSamePicture(browser, linuxPicture('closing click', []), 'closing click');
      // The keys reach the window again.
      await press(page, stroke(VK.Left));
      const turned = await pagePicture(page, 'closing click then Left');
      assertSamePicture(turned, linuxPicture('closing click then Left', [keyStep(stroke(VK.Left))]), 'then Left');
    } finally {
      await page.close();
    }
  });

  test('the About box opens from the keyboard and Enter closes it', async () => {
    const page = await freshPage(ground);
    try {
      await press(page, typed('h', Alt));
      await press(page, stroke(VK.Enter));
      let state = await windows(page);
      assert.ok(state.shown.some((w) => w.template === AboutTemplate && w.active), JSON.stringify(state));
      assert.ok(frameOf(state).disabled, 'the main window is not greyed while the About box is up');
      await press(page, stroke(VK.Enter));
      state = await windows(page);
      assert.ok(!state.shown.some((w) => w.template === AboutTemplate), 'the About box is still shown');
      assert.ok(frameOf(state).active && !frameOf(state).disabled, JSON.stringify(state));
    } finally {
      await page.close();
    }
  });

  for (const [name, close] of [
    ['the close box', (page) => click(page, '.mv-window[data-kind="frame"] .mv-close')],
    ['Alt+F4', (page) => press(page, stroke(VK.F4, Alt))],
  ]) {
    test(`${name} ends the program with exit code 0`, async () => {
      const page = await freshPage(ground);
      try {
        await close(page);
        const state = await windows(page);
        assert.strictEqual(state.exitCode, '0');
        assert.ok(!frameOf(state), 'the main window is still shown');
        assert.deepStrictEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }
});
