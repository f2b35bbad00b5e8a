// The web build in a real browser: Debian's chromium, headless, posing as a phone with a touch
// screen. It opens the page, checks that the game draws frames that change, that touches and the
// mouse reach the engine's input, that a stored setting survives a reload, and that the console
// stays free of errors. Screenshots are left for a person to look at.
//   node web/test/browser-test.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]
import { accessSync, constants, mkdirSync, writeFileSync } from 'node:fs';
import { delimiter, join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { changedShare, colourCount, decodePng } from './png.mjs';

// A phone held sideways, the way the game is played.
const PHONE = { width: 844, height: 390, scale: 2 };
const BOOT_TIMEOUT_MS = 90000;
const STEP_TIMEOUT_MS = 30000;

const [pageFolder, shotArg] = process.argv.slice(2);
if (!pageFolder) {
  console.error('usage: node browser-test.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]');
  process.exit(2);
}
const shotFolder = resolve(shotArg || join(pageFolder, 'screenshots'));
mkdirSync(shotFolder, { recursive: true });

const results = [];
function check(name, ok, detail = '') {
  results.push({ name, ok });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ` (${detail})` : ''}`);
}

function chromiumOnPath() {
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = join(folder, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

// Calls one of the game's page hooks (web/src/PageHooks.cpp).
const hook = (page, name, type = 'number', args = []) =>
  page.evaluate(([n, t, a]) => Module.ccall(n, t, a.map((v) => typeof v), a), [name, type, args]);
const frames = (page) => hook(page, 'tirachinas_frame_count');
const pointer = async (page) => JSON.parse(await hook(page, 'tirachinas_pointer', 'string'));

// Waits until the game has run `count` more frames: time in the page is counted in frames.
async function runFrames(page, count) {
  const target = (await frames(page)) + count;
  await page.waitForFunction(
    (t) => Module.ccall('tirachinas_frame_count', 'number', [], []) >= t, target,
    { timeout: STEP_TIMEOUT_MS, polling: 'raf' });
}

async function boot(page, url) {
  await page.goto(url);
  await page.waitForFunction(
    () => window.Module && Module.calledRun &&
      Module.ccall('tirachinas_frame_count', 'number', [], []) > 10,
    null, { timeout: BOOT_TIMEOUT_MS });
}

async function shot(page, name) {
  const file = join(shotFolder, name);
  const bytes = await page.screenshot({ path: file });
  return decodePng(bytes);
}

async function checkScreen(page) {
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { w: r.width, h: r.height, pw: c.width, ph: c.height };
  });
  check('the canvas fills the screen', canvas.w === PHONE.width && canvas.h === PHONE.height,
    `${canvas.w}x${canvas.h} css px`);
  check('the canvas draws at the phone\'s pixel density',
    canvas.pw === PHONE.width * PHONE.scale && canvas.ph === PHONE.height * PHONE.scale,
    `${canvas.pw}x${canvas.ph} px`);
  const renderer = await hook(page, 'tirachinas_renderer', 'string');
  check('the game draws through WebGL', renderer === 'opengles2', renderer);
  return canvas.pw / canvas.w;
}

async function checkFrames(page) {
  const start = await shot(page, '1-first-scene.png');
  const state = JSON.parse(await hook(page, 'tirachinas_state', 'string'));
  check('the game starts at its first scene', state.sceneIndex === 0 && state.frame > 10,
    `${state.scene}, frame ${state.frame}`);
  check('the render test scene loads',
    (await hook(page, 'tirachinas_load_scene', 'number', ['RenderTest'])) === 1);
  await runFrames(page, 30);
  const a = await shot(page, '2-render-test.png');
  await runFrames(page, 60);
  const b = await shot(page, '3-render-test-later.png');
  check('the scene is drawn in many colours', colourCount(a) > 30, `${colourCount(a)} colours`);
  const fromStart = changedShare(start, a);
  check('the picture changes with the scene', fromStart > 0.05, `${(fromStart * 100).toFixed(1)}%`);
  const moving = changedShare(a, b);
  check('the picture moves from frame to frame', moving > 0.001, `${(moving * 100).toFixed(2)}%`);
}

async function checkTouch(page, context, density) {
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  await touch('touchStart', [[100, 200]]);
  await runFrames(page, 3);
  let p = await pointer(page);
  check('one finger holds the pointer where it touches',
    p.held && p.touches.length === 1 && Math.abs(p.x - 100 * density) < 3 &&
    Math.abs(p.y - 200 * density) < 3, JSON.stringify(p));
  await touch('touchStart', [[100, 200], [400, 250]]);
  await runFrames(page, 3);
  p = await pointer(page);
  check('two fingers make two touches', p.touches.length === 2, JSON.stringify(p.touches));
  await touch('touchMove', [[60, 180], [500, 300]]);
  await runFrames(page, 3);
  p = await pointer(page);
  const spread = p.touches.length === 2 ? Math.hypot(p.touches[0][0] - p.touches[1][0],
    p.touches[0][1] - p.touches[1][1]) : 0;
  check('the fingers move apart for a pinch', spread > Math.hypot(300, 50) * density * 1.2,
    `${spread.toFixed(0)} px apart`);
  await touch('touchEnd', []);
  await runFrames(page, 3);
  p = await pointer(page);
  check('lifting the fingers lets the pointer go', !p.held && p.touches.length === 0,
    JSON.stringify(p));
  await shot(page, '4-after-touch.png');

  await page.mouse.move(300, 150);
  await page.mouse.down();
  await runFrames(page, 3);
  p = await pointer(page);
  check('the mouse holds the pointer too',
    p.held && Math.abs(p.x - 300 * density) < 3 && Math.abs(p.y - 150 * density) < 3,
    JSON.stringify(p));
  await page.mouse.up();
  await runFrames(page, 3);
}

// Turning the phone resizes the canvas, and the screen the engine draws to with it.
async function checkTurn(page) {
  const sizes = async () => {
    await runFrames(page, 5);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return `${c.width}x${c.height}`;
    });
    return { canvas, engine: await hook(page, 'tirachinas_screen', 'string') };
  };
  await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  const upright = await sizes();
  await page.setViewportSize({ width: PHONE.width, height: PHONE.height });
  const sideways = await sizes();
  const want = (w, h) => `${w * PHONE.scale}x${h * PHONE.scale}`;
  check('the canvas and the game\'s screen follow the phone when it turns',
    upright.canvas === want(PHONE.height, PHONE.width) && upright.engine === upright.canvas &&
    sideways.canvas === want(PHONE.width, PHONE.height) && sideways.engine === sideways.canvas,
    `upright ${JSON.stringify(upright)}, sideways ${JSON.stringify(sideways)}`);
}

async function checkStorage(page, url) {
  const key = 'PruebaNavegador';
  const value = 1000 + Math.floor(Math.random() * 9000);
  check('a fresh browser has no stored setting',
    (await hook(page, 'tirachinas_has_setting', 'number', [key])) === 0);
  const syncs = await page.evaluate(() => Module.dataSyncs);
  await hook(page, 'tirachinas_set_setting', null, [key, value]);
  await page.waitForFunction((n) => Module.dataSyncs > n, syncs, { timeout: STEP_TIMEOUT_MS });
  check('the setting is written back to IndexedDB', true);
  await boot(page, url);
  const stored = await hook(page, 'tirachinas_setting', 'number', [key]);
  check('the setting survives a reload', stored === value, `${stored}, wrote ${value}`);
  await shot(page, '5-after-reload.png');
}

async function main() {
  const began = Date.now();
  const { server, url } = await serve(pageFolder);
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  const browser = await chromium.launch({
    executablePath: chromiumOnPath(),
    headless: true,
    // No GPU here: WebGL runs on the CPU through SwiftShader.
    args: [...(asRoot ? ['--no-sandbox'] : []), '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  const problems = [];
  const consoleLog = [];
  try {
    const context = await browser.newContext({
      viewport: { width: PHONE.width, height: PHONE.height },
      deviceScaleFactor: PHONE.scale, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    page.on('console', (m) => {
      consoleLog.push(`[${m.type()}] ${m.text()}`);
      // The game's own complaints go to its error stream, which the page shows as warnings.
      if (m.type() === 'error' || m.text().startsWith('tirachinas:')) problems.push(m.text());
    });
    page.on('pageerror', (e) => problems.push(String(e)));
    await boot(page, url);
    const density = await checkScreen(page);
    await checkFrames(page);
    await checkTouch(page, context, density);
    await checkTurn(page);
    await checkStorage(page, url);
    check('no errors in the console, none from the game', problems.length === 0, problems.slice(0, 5).join(' | '));
  } catch (e) {
    check('the browser run completes', false, String(e && e.stack || e));
  } finally {
    writeFileSync(join(shotFolder, 'console.log'), consoleLog.join('\n') + '\n');
    await browser.close();
    server.close();
  }
  const failed = results.filter((r) => !r.ok).length;
  console.log(`browser test: ${((Date.now() - began) / 1000).toFixed(1)} s; screenshots and ` +
    `console in ${shotFolder}`);
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

await main();
