// A person's keys and mouse on the page, as Chromium's DevTools input sends
// them (Input.dispatchKeyEvent and Input.dispatchMouseEvent through
// puppeteer): real events that reach the page as a keyboard's and a mouse's
// do, never calls into the page. Each action is also written in
// reference_frame's steps, so the Linux program gets the same.
'use strict';

const { settled } = require('./harness');

// Windows' virtual-key codes as the table has them, to the key names of
// Chromium's input (a US keyboard).
const KeyNames = {
  8: 'Backspace', 9: 'Tab', 13: 'Enter', 18: 'Alt', 27: 'Escape', 32: 'Space',
  33: 'PageUp', 34: 'PageDown', 35: 'End', 36: 'Home',
  37: 'ArrowLeft', 38: 'ArrowUp', 39: 'ArrowRight', 40: 'ArrowDown', 46: 'Delete',
  112: 'F1', 113: 'F2', 114: 'F3', 115: 'F4', 116: 'F5', 117: 'F6',
  118: 'F7', 119: 'F8', 120: 'F9', 121: 'F10', 122: 'F11', 123: 'F12',
};
const VK = { Tab: 9, Enter: 13, Alt: 18, Escape: 27, Space: 32, PageUp: 33, PageDown: 34, Home: 36,
  Left: 37, Up: 38, Right: 39, Down: 40, F4: 115, F10: 121 };
const Shift = 1;
const Control = 2;
const Alt = 4;

function keyName(vk) {
  if (vk >= 65 && vk <= 90) return `Key${String.fromCharCode(vk)}`;
  if (vk >= 48 && vk <= 57) return `Digit${String.fromCharCode(vk)}`;
  const name = KeyNames[vk];
  if (!name) throw new Error(`no key name for virtual key ${vk}`);
  return name;
}

// A key stroke as the table writes it: {vk, modifiers, text}.
function stroke(vk, modifiers = 0, text = '') {
  return { vk, modifiers, text };
}
// A letter or digit typed, alone or with modifiers.
function typed(character, modifiers = 0) {
  return stroke(character.toUpperCase().charCodeAt(0), modifiers, character);
}
function times(n, key) {
  return Array.from({ length: n }, () => key);
}

// The key down and up with its modifiers held around it. Alt pressed alone
// is the Alt key itself (vk 18 with the Alt bit). Chromium hands each event
// to the page before the next is sent, and the page queues them for the
// program in that order, so keys go one after another as fast as a person
// can type; settled() waits for what they did.
async function press(page, key) {
  const held = [];
  if (key.vk !== VK.Alt) {
    if (key.modifiers & Shift) held.push('Shift');
    if (key.modifiers & Control) held.push('Control');
    if (key.modifiers & Alt) held.push('Alt');
  }
  for (const name of held) await page.keyboard.down(name);
  await page.keyboard.press(keyName(key.vk));
  for (const name of held.reverse()) await page.keyboard.up(name);
}

function keyStep(key) {
  return key.text === '' ? `key:${key.vk}:${key.modifiers}` : `key:${key.vk}:${key.modifiers}:${key.text}`;
}

// The left button pressed and released over the element's centre (scrolled
// into view first, as a person would).
async function click(page, selector) {
  const element = await page.$(selector);
  if (!element) throw new Error(`nothing on the page matches ${selector}`);
  await element.click();
  await settled(page);
}

const SelectorDialog = '.mv-window[data-template="129"]';
function selectorControl(id) {
  return `${SelectorDialog} [data-id="${id}"]`;
}

// The canvas's top-left corner, for points given in the picture's pixels.
async function canvasOrigin(page) {
  const box = await (await page.$('#morvat-canvas')).boundingBox();
  return { x: box.x, y: box.y };
}

// The left button down at one point of the picture, moved to another in
// several steps as a hand moves, and up there.
async function drag(page, [x0, y0, x1, y1]) {
  const o = await canvasOrigin(page);
  await page.mouse.move(o.x + x0, o.y + y0);
  await page.mouse.down();
  await page.mouse.move(o.x + x1, o.y + y1, { steps: 8 });
  await page.mouse.up();
  await settled(page);
}

// Notches of the wheel over a point of the picture, positive away from the
// person as the layer counts them (a wheel's deltaY is negative then, 100
// pixels a notch as Chromium scrolls).
async function wheel(page, notches, [x, y]) {
  const o = await canvasOrigin(page);
  await page.mouse.move(o.x + x, o.y + y);
  for (let i = 0; i < Math.abs(notches); i += 1) {
    await page.mouse.wheel({ deltaY: notches > 0 ? -100 : 100 });
    await settled(page);
  }
}

module.exports = { settled, VK, Shift, Control, Alt, stroke, typed, times, press, keyStep, click, selectorControl,
  SelectorDialog, drag, wheel };
