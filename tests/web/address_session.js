// The page's address carries the selection and the view: a link opens on
// that picture (the Linux program's after the same choice in the selector
// and the same keys), the address follows the view as it changes so that
// opening it again shows the same picture, and a bad address opens the
// start view with the page's message naming what was wrong, the program
// running on.
'use strict';

const { describe, test, before, after } = require('node:test');
const assert = require('node:assert');
const { startBrowser, openPage, SubPath } = require('./harness');
const { settled, VK, stroke, times, press, keyStep } = require('./input');
const { linuxPicture, pagePicture, assertSamePicture } = require('./pictures');

const IDOK = 1;
const Preset47 = 1024 + 46;
const Left = stroke(VK.Left);
const Down = stroke(VK.Down);
const Up = stroke(VK.Up);

// The address's parameters as a map, whatever their order.
const parameters = (hash) => Object.fromEntries(new URLSearchParams(hash.replace(/^#/, '')));

async function message(page) {
  return page.$eval('#morvat-message', (m) => ({ shown: !m.hidden && m.offsetParent !== null, text: m.textContent }));
}

describe('the address', () => {
  let ground;
  before(async () => {
    ground = await startBrowser();
  });
  after(async () => {
    if (ground) await ground.stop();
  });

  test('a link opens on its selection and view, and follows the view', async () => {
    // Preset 47 at latitude 30 and longitude 15: as the keys count them,
    // Down x30 and Left x15.
    const linkSteps = ['click:' + Preset47, 'click:' + IDOK, ...times(30, keyStep(Down)), ...times(15, keyStep(Left))];
    const page = await openPage(ground.browser, `${ground.origin}${SubPath}morvat.html#preset=47&lat=30&lon=15`);
    try {
      assertSamePicture(await pagePicture(page, 'link'), linuxPicture('link', linkSteps), 'the link');
      assert.strictEqual((await message(page)).shown, false, 'a good address shows a message');
      assert.deepStrictEqual(parameters(await page.evaluate(() => location.hash)), { preset: '47', lat: '30', lon: '15' });
      // Two keys later the address names the new view, without a new
      // history entry, and opens on it.
      const historyLength = await page.evaluate(() => history.length);
      await press(page, Left);
      await press(page, Up);
      await settled(page);
      const address = await page.evaluate(() => location.href);
      assert.deepStrictEqual(parameters(new URL(address).hash), { preset: '47', lat: '29', lon: '16' });
      assert.strictEqual(await page.evaluate(() => history.length), historyLength, 'the view added history entries');
      const again = await openPage(ground.browser, address);
      try {
        const moved = linuxPicture('link moved', [...linkSteps, keyStep(Left), keyStep(Up)]);
        assertSamePicture(await pagePicture(again, 'link reopened'), moved, 'the address reopened');
      } finally {
        await again.close();
      }
      assert.deepStrictEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test('the start view has an empty address', async () => {
    const page = await openPage(ground.browser, `${ground.origin}/morvat.html`);
    try {
      await press(page, Left);
      await press(page, stroke(VK.Home));
      await settled(page);
      assert.strictEqual(await page.evaluate(() => location.hash), '');
    } finally {
      await page.close();
    }
  });

  // Each bad address, and the part the message must name.
  const BadAddresses = [
    ['lat=95', 'lat=95'],
    ['lon=-180', 'lon=-180'],
    ['preset=60', 'preset=60'],
    ['preset=47&lon=1.5', 'lon=1.5'],
    ['lat=abc&lon=15', 'lat=abc'],
    ['preset=3&tiles=A', 'tiles'],
    ['zoom=2', 'zoom'],
  ];
  for (const [hash, named] of BadAddresses) {
    test(`#${hash} opens the start view and says what was wrong`, async () => {
      const page = await openPage(ground.browser, `${ground.origin}${SubPath}morvat.html#${hash}`);
      try {
        const shown = await message(page);
        assert.ok(shown.shown, 'no message');
        assert.ok(shown.text.includes(named), `the message "${shown.text}" does not name ${named}`);
        assertSamePicture(await pagePicture(page, `bad ${hash}`), linuxPicture('start', []), `#${hash}`);
        // The program runs on.
        await press(page, Left);
        assertSamePicture(await pagePicture(page, `bad ${hash} Left`), linuxPicture('Left', [keyStep(Left)]), 'then Left');
        assert.deepStrictEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }
});
