// The browser tests' ground: the page's folder served on 127.0.0.1 by a
// small server of our own, Debian's Chromium started headless through
// puppeteer-core, and both stopped by the run itself, whatever happens.
//
// Chromium is driven over a pipe rather than a debugging port: when this
// process dies, even killed by a test runner's timeout, the pipe closes and
// Chromium ends with it, so no browser outlives a run.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

// The page is served at the root and again under a folder path, as a site
// hosting it among other things would: it must work from both.
const SubPath = '/stellations/viewer/';

const ContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

// The folder the page was built into: MORVAT_WEB_PAGE from the test
// registration, or build-web/page beside the sources. A missing page is the
// run's failure, never a skip.
function pageFolder() {
  const folder = process.env.MORVAT_WEB_PAGE || path.join(__dirname, '..', '..', 'build-web', 'page');
  const html = path.join(folder, 'morvat.html');
  if (!fs.existsSync(html)) {
    throw new Error(`no page at ${html}: build it with scripts/web (scripts/test does)`);
  }
  return folder;
}

// Serves the files of one folder (no listing, nothing outside it) at '/'
// and at SubPath; resolves to {origin, close()}.
function serve(folder) {
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (name.startsWith(SubPath)) name = '/' + name.slice(SubPath.length);
    const file = path.join(folder, path.normalize(name));
    const inside = file.startsWith(folder + path.sep);
    if (request.method !== 'GET' || !inside || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    // Each run starts a browser with an empty profile, and the files do not
    // change during a run: the browser may keep them (and its compiled
    // WebAssembly) between the run's pages.
    response.writeHead(200, {
      'Content-Type': ContentTypes[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'max-age=3600',
    });
    fs.createReadStream(file).pipe(response);
  });
  // Connections Chromium keeps open would hold close() up.
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        origin: `http://127.0.0.1:${port}`,
        close: () =>
          new Promise((done) => {
            for (const socket of sockets) socket.destroy();
            server.close(() => done());
          }),
      });
    });
  });
}

// Debian's Chromium, headless. WebGL comes from SwiftShader, Chromium's own
// software renderer, which draws the same picture on every run and every
// machine; Chromium asks for it by name since it no longer falls back to it
// by itself.
function launch() {
  const executablePath = process.env.MORVAT_CHROMIUM || '/usr/bin/chromium';
  if (!fs.existsSync(executablePath)) {
    throw new Error(`no Chromium at ${executablePath}: scripts/setup installs it`);
  }
  return puppeteer.launch({
    executablePath,
    headless: true,
    pipe: true,
    args: [
      '--no-sandbox', // the tests run as root on the build machines
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-features=Translate,MediaRouter',
      '--font-render-hinting=none',
    ],
  });
}

// The page served and a browser started: {browser, origin, folder, stop()}.
// stop() ends both; a failed start ends what had started.
async function startBrowser() {
  const folder = pageFolder();
  const server = await serve(folder);
  let browser;
  try {
    browser = await launch();
  } catch (error) {
    await server.close();
    throw error;
  }
  return {
    browser,
    origin: server.origin,
    folder,
    stop: async () => {
      await browser.close().catch(() => {});
      await server.close();
    },
  };
}

// Runs fn({browser, origin, folder}) with a served page and a browser, and
// stops both afterwards, on failure too.
async function withBrowser(fn) {
  const ground = await startBrowser();
  try {
    return await fn(ground);
  } finally {
    await ground.stop();
  }
}

// A new tab on the page at the given address (relative to the served root,
// e.g. 'morvat.html#preset=3'), the given client size in CSS pixels and
// device-pixel ratio, after its first frame. The page's errors fail the run.
async function openPage(browser, url, { width = 1280, height = 1000, ratio = 1 } = {}) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  // A file of the page that does not load is an error; the icon the
  // browser asks for by itself is not one of the page's files.
  page.on('response', (response) => {
    if (response.status() >= 400 && !response.url().endsWith('/favicon.ico')) {
      page.errors.push(`${response.status()} for ${response.url()}`);
    }
  });
  page.on('console', (message) => {
    if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
      page.errors.push(message.text());
    }
  });
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.body && document.body.dataset.ready === '1', { timeout: 30000 });
  await settled(page);
  return page;
}

// Waits until the page has done what the input sent before this call
// caused and the browser shows it: the program waiting again with nothing
// to do (window.morvatIdle), then one animation frame for the browser to
// show its last frame, and the program still idle after it. A program that
// has ended (the page's data-ended) waits no more.
async function settled(page) {
  await page.evaluate(async () => {
    const ended = () => document.body.dataset.ended !== undefined;
    const idleOrEnded = () =>
      new Promise((resolve) => {
        const watch = new MutationObserver(() => {
          if (ended()) done();
        });
        const done = () => {
          watch.disconnect();
          resolve();
        };
        watch.observe(document.body, { attributes: true, attributeFilter: ['data-ended'] });
        window.morvatWhenIdle().then(done);
        if (ended()) done();
      });
    const nextPaint = () => new Promise((r) => requestAnimationFrame(() => r()));
    for (;;) {
      await idleOrEnded();
      if (ended()) return;
      const frames = window.morvatFrames;
      await nextPaint();
      if (window.morvatIdle && window.morvatFrames === frames) return;
    }
  });
}

module.exports = { startBrowser, withBrowser, openPage, settled, SubPath };
