// What a person sees of the page's windows, read from its elements: the
// menu bar (the highlighted title, the pop-ups down, the highlighted item),
// the windows shown and which is active, the focused control of a dialog.
'use strict';

const { settled } = require('./harness');

// The texts as the program has them: the page underlines a mnemonic where
// the program writes '&' before it, and sets an accelerator apart where the
// program has a tab. Evaluated in the page.
function programTexts() {
  const programText = (element) => {
    let text = '';
    for (const node of element.childNodes) {
      if (node.nodeType === Node.TEXT_NODE) text += node.textContent;
      else if (node.localName === 'u') text += `&${node.textContent}`;
      else if (node.classList.contains('mv-accelerator')) text += `\t${node.textContent}`;
      else text += programText(node);
    }
    return text;
  };
  const frame = document.querySelector('.mv-window[data-kind="frame"]');
  window.morvatTestTexts = {
    frame,
    programText,
    titleText: (title) => programText(title),
    itemText: (item) => programText(item.querySelector('.mv-label') || item),
    // A pop-up is named by what opened it: its title on the bar or its
    // item in the pop-up before it.
    popupOpener: (popup) =>
      frame.querySelector(`.mv-title[data-entry="${popup.dataset.entry}"]`) ||
      document.querySelector(`.mv-popup .mv-item[data-entry="${popup.dataset.entry}"]`),
  };
}

// What the bar shows: {title, open, highlighted} as the table writes them;
// the system menu's place and pop-up, which have no text of their own, by
// the name the table gives them.
async function menuBar(page, systemMenuTitle) {
  await settled(page);
  await page.evaluate(programTexts);
  return page.evaluate((systemTitle) => {
    const t = window.morvatTestTexts;
    if (!t.frame) return null;
    const highlightedTitle = t.frame.querySelector('.mv-sysplace[data-highlighted], .mv-title[data-highlighted]');
    const popups = [...document.querySelectorAll('.mv-popup')];
    const popupText = (popup) => {
      if (popup.classList.contains('mv-system-popup')) return systemTitle;
      const opener = t.popupOpener(popup);
      if (!opener) return `(a pop-up of entry ${popup.dataset.entry} that nothing opened)`;
      return opener.classList.contains('mv-title') ? t.titleText(opener) : t.itemText(opener);
    };
    const innermost = popups[popups.length - 1];
    const item = innermost ? innermost.querySelector('.mv-item[data-highlighted]') : null;
    let title = '';
    if (highlightedTitle) {
      title = highlightedTitle.classList.contains('mv-sysplace') ? systemTitle : t.titleText(highlightedTitle);
    }
    return { title, open: popups.map(popupText), highlighted: item ? t.itemText(item) : '' };
  }, systemMenuTitle);
}

// The selector for the bar's title of that text, as the program has it.
async function titleSelector(page, text) {
  await settled(page);
  await page.evaluate(programTexts);
  const entry = await page.evaluate((wanted) => {
    const t = window.morvatTestTexts;
    const title = [...t.frame.querySelectorAll('.mv-title')].find((e) => t.titleText(e) === wanted);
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
        placed: w.dataset.minimized !== undefined ? 'minimized' : w.dataset.maximized !== undefined ? 'maximized' : 'normal',
      })),
      focus: focused
        ? { template: owner.dataset.template || '', id: focused.dataset.id ? Number(focused.dataset.id) : 0,
          canvas: focused.id === 'morvat-canvas' }
        : null,
      exitCode: document.body.dataset.ended,
    };
  });
}

module.exports = { menuBar, windows, titleSelector };
