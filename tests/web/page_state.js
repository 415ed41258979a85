// What a person sees of the page's windows, read from its elements: the
// menu bar (the highlighted title, the pop-ups down, the highlighted item),
// the windows shown and which is active, the focused control of a dialog.
'use strict';

const { settled } = require('./harness');

// What the bar shows: {title, open, highlighted} as the table writes them.
// The page gives each title, item and pop-up the program's own text (with
// its '&' and tab); the system menu's place, which has none, is named as
// the table names it.
async function menuBar(page, systemMenuTitle) {
  await settled(page);
  return page.evaluate((systemTitle) => {
    const frame = document.querySelector('.mv-window[data-kind="frame"]');
    if (!frame) return null;
    const highlightedTitle = frame.querySelector('.mv-sysplace[data-highlighted], .mv-title[data-highlighted]');
    const popups = [...document.querySelectorAll('.mv-popup')];
    const innermost = popups[popups.length - 1];
    const item = innermost ? innermost.querySelector('.mv-item[data-highlighted]') : null;
    let title = '';
    if (highlightedTitle) {
      title = highlightedTitle.classList.contains('mv-sysplace') ? systemTitle : highlightedTitle.dataset.text;
    }
    return { title, open: popups.map((p) => p.dataset.text), highlighted: item ? item.dataset.text : '' };
  }, systemMenuTitle);
}

// The selector for the bar's title of that text, as the program has it.
async function titleSelector(page, text) {
  await settled(page);
  const entry = await page.evaluate((wanted) => {
    const title = [...document.querySelectorAll('.mv-window[data-kind="frame"] .mv-title')]
      .find((e) => e.dataset.text === wanted);
    return title ? title.dataset.entry : null;
  }, text);
  if (entry === null) throw new Error(`the bar has no title ${text}`);
  return `.mv-window[data-kind="frame"] .mv-title[data-entry="${entry}"]`;
}

// The program's windows as shown: {kind, template, active, disabled,
// placed} for each one not hidden, and the control with the keyboard
// focus ({window template, id}) if a dialog's control has it.
async function windows(page) {
  await settled(page);
  return page.evaluate(() => {
    const shown = [...document.querySelectorAll('.mv-window')].filter((w) => !w.hidden);
    const focused = document.querySelector('.mv-window:not([hidden]) [data-focus]');
    const owner = focused ? focused.closest('.mv-window') : null;
    return {
      shown: shown.map((w) => ({
        kind: w.dataset.kind,
        template: w.dataset.template || '',
        active: w.dataset.active !== undefined,
        disabled: w.dataset.disabled !== undefined,
        placed: w.dataset.placed,
      })),
      focus: focused
        ? { template: owner.dataset.template || '', id: focused.dataset.id ? Number(focused.dataset.id) : 0,
          canvas: focused.id === 'morvat-canvas' }
        : null,
      // The focused control's text as shown, for controls that share an id.
      focusText: focused ? focused.textContent : null,
      exitCode: document.body.dataset.ended,
    };
  });
}

module.exports = { menuBar, windows, titleSelector };
