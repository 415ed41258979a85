// What a person sees of the page's windows, read from its elements: the
// menu bar (the highlighted title, the pop-ups down, the highlighted item),
// the windows shown and which is active, the focused control of a dialog.
'use strict';

// The system menu's place and pop-up have no text of their own; the table
// names them so.
async function menuBar(page, systemMenuTitle) {
  return page.evaluate((systemTitle) => {
    const frame = document.querySelector('.mv-window[data-kind="frame"]');
    if (!frame) return null;
    const textOf = (element) =>
      element.classList.contains('mv-sysplace') || element.classList.contains('mv-system-popup')
        ? systemTitle
        : element.dataset.text;
    const highlightedTitle = frame.querySelector('.mv-sysplace[data-highlighted], .mv-title[data-highlighted]');
    const popups = [...document.querySelectorAll('.mv-popup')];
    const innermost = popups[popups.length - 1];
    const item = innermost ? innermost.querySelector('.mv-item[data-highlighted]') : null;
    return {
      title: highlightedTitle ? textOf(highlightedTitle) : '',
      open: popups.map(textOf),
      highlighted: item ? item.dataset.text : '',
    };
  }, systemMenuTitle);
}

// The program's windows as shown: {kind, template, active, disabled,
// placed} for each one not hidden, and the control with the keyboard
// focus ({window template, id}) if a dialog's control has it.
async function windows(page) {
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
        placed: w.dataset.placed || '',
      })),
      focus: focused
        ? { template: owner.dataset.template || '', id: focused.dataset.id ? Number(focused.dataset.id) : 0,
          canvas: focused.id === 'morvat-canvas' }
        : null,
      exitCode: document.body.dataset.exitCode,
    };
  });
}

module.exports = { menuBar, windows };
