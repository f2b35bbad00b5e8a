// The web build in a real browser: Debian's chromium, headless, posing as a phone with a touch
// screen. It plays the game as a player would: from the menu into map 1, level 1, a pinch of
// the camera, one shot with a finger on the pouch that wins the level, the tally; then it reloads
// the page and finds the coins and the unlocked level 2 still there. It also checks that the
// canvas fills the screen at the phone's density and follows it when it turns, that the mouse
// works too, and that the console stays free of errors. Screenshots are left for a person to
// look at.
//   node web/test/browser-test.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]
import { accessSync, constants, mkdirSync, writeFileSync } from 'node:fs';
import { delimiter, join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { changedShare, colourCount, decodePng } from './png.mjs';
import { Phone } from './phone.mjs';

// A phone held sideways, the way the game is played.
const PHONE = { width: 844, height: 390, scale: 2 };
const BOOT_TIMEOUT_MS = 90000;
// The shot that wins level 1: the pouch pulled to this point from the slingshot's anchor
// (world units: back and down), and the coins and stars it earns.
const WINNING_PULL = [-2.6, -1.3];
const WINNING_COINS = 6;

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
  return ok;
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

async function boot(page, url) {
  await page.goto(url);
  await page.waitForFunction(
    () => window.Module && Module.calledRun &&
      Module.ccall('tirachinas_frame_count', 'number', [], []) > 10,
    null, { timeout: BOOT_TIMEOUT_MS });
}

async function shot(page, name) {
  const bytes = await page.screenshot({ path: join(shotFolder, name) });
  return decodePng(bytes);
}

const percent = (share) => `${(share * 100).toFixed(1)}% changed`;

async function checkScreen(phone) {
  const canvas = await phone.page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { w: r.width, h: r.height, pw: c.width, ph: c.height };
  });
  check('the canvas fills the screen', canvas.w === PHONE.width && canvas.h === PHONE.height,
    `${canvas.w}x${canvas.h} css px`);
  check('the canvas draws at the phone\'s pixel density',
    canvas.pw === PHONE.width * PHONE.scale && canvas.ph === PHONE.height * PHONE.scale,
    `${canvas.pw}x${canvas.ph} px`);
  const renderer = await phone.hook('tirachinas_renderer', 'string');
  check('the game draws through WebGL', renderer === 'opengles2', renderer);
}

// Turning the phone resizes the canvas, and the screen the engine draws to with it.
async function checkTurn(phone) {
  const { page } = phone;
  const sizes = async () => {
    await phone.runFrames(5);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return `${c.width}x${c.height}`;
    });
    return { canvas, engine: await phone.hook('tirachinas_screen', 'string') };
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

// The menu, its map screen and the levels of map 1, then level 1 opens. The map is tapped with
// the mouse, the rest with a finger.
async function openLevel1(phone) {
  const { page } = phone;
  await phone.runFrames(150);
  const menu = await shot(page, '01-menu.png');
  const s = await phone.state();
  check('the game opens at the menu', s.scene === 'Menu', `${s.scene}, ${s.game.coins} coins`);
  check('the menu is drawn in many colours', colourCount(menu) > 30,
    `${colourCount(menu)} colours`);

  const main = await phone.tap('BotonPrincipal');
  if (!check('the main button is on screen and tapped', main !== null, JSON.stringify(main))) return false;
  const mapAt = await phone.settledPoint('BotonMapa1');
  const maps = await shot(page, '02-maps.png');
  check('the map screen comes up', mapAt !== null && changedShare(menu, maps) > 0.05,
    percent(changedShare(menu, maps)));
  if (!mapAt) return false;

  await page.mouse.click(mapAt[0], mapAt[1]);
  await phone.runFrames(3);
  const levelAt = await phone.settledPoint('BotonNivel1');
  const levels = await shot(page, '03-levels.png');
  check('a mouse click on map 1 brings up its levels', levelAt !== null,
    percent(changedShare(maps, levels)));
  if (!levelAt) return false;

  await phone.tap('BotonNivel1');
  const playing = await phone.waitForState(
    (d) => d.scene === 'Juego' && d.game.result === 'playing' && d.game.level === 1);
  const level = await shot(page, '04-level-1.png');
  check('level 1 opens and is played', playing !== null,
    playing ? `${playing.game.caption}, ${playing.game.charactersLeft} characters` : '');
  check('the level is drawn', colourCount(level) > 30 && changedShare(levels, level) > 0.05,
    `${colourCount(level)} colours, ${percent(changedShare(levels, level))}`);
  return playing;
}

// Two fingers closing in zoom the camera out (it starts fully in). Done before the shot: the
// camera follows a launched character, and once the last enemy is gone it takes no pinches.
async function pinch(phone, opened) {
  // The camera sweeps over the level first and takes fingers only when it is back.
  await phone.waitForState((d) => d.time >= opened.time + 3);
  const before = await phone.camera();
  const touches = await phone.pinch([250, 130], [590, 130], -60);
  const after = await phone.camera();
  await shot(phone.page, '05-after-pinch.png');
  const apart = touches && touches.length === 2
    ? Math.hypot(touches[0][0] - touches[1][0], touches[0][1] - touches[1][1]) : 0;
  check('two fingers reach the game as two touches', Math.abs(apart - 220 * PHONE.scale) < 10,
    `${apart.toFixed(0)} px apart`);
  check('the pinch zooms the camera out', after.size > before.size + 0.1,
    `size ${before.size.toFixed(2)} -> ${after.size.toFixed(2)}`);
}

// The first character onto the slingshot, then one finger pulls the pouch back and down and
// lets go. Returns whether the level was won.
async function playShot(phone) {
  const { page } = phone;
  const before = await phone.state();
  const bar = await phone.tap('BotonPersonaje1');
  check('the first character button is tapped', bar !== null, JSON.stringify(bar));
  // The camera swings to the loaded character; the finger goes down once it is still.
  const still = await phone.settledPoint('Cuero');
  const pouch = await phone.object('Cuero');
  const anchor = await phone.object('Ancla');
  if (!check('the pouch is on screen', still !== null && anchor !== null)) return false;
  const target = [anchor.world[0] + WINNING_PULL[0], anchor.world[1] + WINNING_PULL[1]];
  const heldAt = await phone.worldToPage(target);
  // About 0.8 s at 60 frames a second.
  const held = await phone.dragWorld(pouch.world, target, 16, 3, async () => {
    await shot(page, '06-pulled.png');
    return { pointer: await phone.pointer(), pouch: await phone.object('Cuero') };
  });
  const p = held.pointer;
  check('the finger holds the pointer where it touches',
    p.held && p.touches.length === 1 &&
    Math.hypot(p.x - heldAt[0] * PHONE.scale, p.y - heldAt[1] * PHONE.scale) < 30,
    `at ${p.x.toFixed(0)},${p.y.toFixed(0)} px, wanted ${heldAt.map((v) => (v * PHONE.scale).toFixed(0))}`);
  const pulled = Math.hypot(held.pouch.world[0] - pouch.world[0],
    held.pouch.world[1] - pouch.world[1]);
  check('the pouch follows the finger back', pulled > 1.5, `${pulled.toFixed(2)} world units`);

  const launched = await phone.waitForState((d) => d.game.charactersLeft === before.game.charactersLeft - 1, 120);
  await phone.runFrames(30);
  const flying = await shot(page, '07-launched.png');
  check('letting go launches the character', launched !== null,
    `${before.game.charactersLeft} -> ${launched ? launched.game.charactersLeft : '?'} characters left`);

  const won = await phone.waitForState((d) => d.game.result === 'won', 1500);
  const end = await shot(page, '08-won.png');
  check('the picture changes as the level plays', changedShare(flying, end) > 0.02,
    percent(changedShare(flying, end)));
  return check('the shot wins level 1', won !== null,
    won ? `score ${won.game.score}` : `result ${(await phone.state()).game.result}`);
}

// The page hidden on the won screen (the phone's home button, another tab) stores the win before
// its tally, as closing the program does; the tally run afterwards pays its coins once. Headless
// chromium keeps every page visible, so the test sends the event the browser sends on hiding.
async function hideOnTheWonScreen(phone) {
  const { page } = phone;
  const syncs = await page.evaluate(() => Module.dataSyncs);
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
    delete document.visibilityState;
  });
  check('hiding the page on the won screen unlocks level 2',
    (await phone.hook('tirachinas_setting', 'number', ['Niveles2'])) === 1);
  await page.waitForFunction((n) => Module.dataSyncs > n, syncs, { timeout: 30000 });
  const s = await phone.state();
  check('and stores the win\'s coins', s.game.coins === WINNING_COINS, `${s.game.coins} coins`);
}

// The continue button brings up the tally: stars, coins, and level 2 unlocked in the store.
async function collect(phone) {
  const { page } = phone;
  const syncs = await page.evaluate(() => Module.dataSyncs);
  await phone.tap('BotonContinuar');
  const tally = await phone.waitForState((d) => d.game.result === 'result', 900);
  await shot(page, '09-tally.png');
  check('the tally pays the coins', tally !== null && tally.game.coins === WINNING_COINS,
    tally ? `${tally.game.stars} stars, ${tally.game.coins} coins` : 'no tally');
  check('level 2 is unlocked', (await phone.hook('tirachinas_setting', 'number', ['Niveles2'])) === 1);
  await page.waitForFunction((n) => Module.dataSyncs > n, syncs, { timeout: 30000 });
  check('the progress is written back to IndexedDB', true);
  return tally;
}

// After a reload: the coins are there, and level 2 opens from the map.
async function checkProgressKept(phone, url, tally) {
  const { page } = phone;
  await boot(page, url);
  const s = await phone.state();
  check('the coins survive a reload', s.game.coins === tally.game.coins, `${s.game.coins} coins`);
  check('level 1\'s best score survives a reload',
    (await phone.hook('tirachinas_setting', 'number', ['Niveles1scorestart'])) === tally.game.score);
  await phone.runFrames(120);
  await phone.tap('BotonPrincipal');
  await phone.tap('BotonMapa1');
  await phone.tap('BotonNivel2');
  const level2 = await phone.waitForState((d) => d.scene === 'Juego' && d.game.level === 2, 600);
  // After the camera's sweep over the level.
  if (level2) await phone.waitForState((d) => d.time >= level2.time + 3);
  await shot(page, '10-level-2-after-reload.png');
  check('level 2 is still unlocked after a reload: it opens from the map', level2 !== null,
    level2 ? level2.game.caption : `scene ${(await phone.state()).scene}`);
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
    const phone = new Phone(page, await context.newCDPSession(page), PHONE.scale);
    await checkScreen(phone);
    await checkTurn(phone);
    const opened = await openLevel1(phone);
    if (opened) {
      await pinch(phone, opened);
      if (await playShot(phone)) {
        await hideOnTheWonScreen(phone);
        const tally = await collect(phone);
        if (tally) await checkProgressKept(phone, url, tally);
      }
    }
    check('no errors in the console, none from the game', problems.length === 0,
      problems.slice(0, 5).join(' | '));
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
