// The web build in a real browser: Debian's chromium, headless, posing as a phone with a touch
// screen. It plays the game as a player would: the first visit's download and loading screen,
// the sound starting from the first touch, the menu into map 1, level 1, a pinch of the camera,
// one shot with a finger on the pouch that wins the level, the tally, the sound stopping while
// the page is hidden; then a second visit that downloads nothing and finds the coins still
// there, a copy of the progress downloaded and loaded back into cleared storage, the level's
// demonstration (its replays fetched only then), a new build of which only what changed is
// downloaded, and a visit with the server gone that still plays, the demonstration too. A second
// tab opened meanwhile does not own the store, says so, and writes nothing over the first one's
// win; a write-back stores only what its tab changed; storage cleared under the page is said on
// the page. It also checks the loading bar of a phone held upright, full screen on the first tap,
// the safe-area insets, the manifest, a bad address answered 400, and that the canvas fills
// the screen at the phone's density, the "turn your phone" screen when the phone is upright,
// that the page can be installed as an app, that the mouse works too, and that the console
// stays free of errors. Screenshots are left for a person to look at.
//   node web/test/browser-test.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]
import { accessSync, appendFileSync, constants, cpSync, existsSync, mkdirSync, mkdtempSync,
  readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { delimiter, join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { packPage } from '../pack.mjs';
import { serve } from '../serve.mjs';
import { CdpPage } from './cdp-page.mjs';
import { changedShare, colourCount, decodePng } from './png.mjs';
import { Phone } from './phone.mjs';

// A phone held sideways, the way the game is played.
const PHONE = { width: 844, height: 390, scale: 2 };
const BOOT_TIMEOUT_MS = 90000;
// The first visit's download over a phone's connection, and what it may weigh at most.
const FIRST_VISIT_NETWORK = { downMbit: 20, upMbit: 5, latencyMs: 20 };
const FIRST_VISIT_MAX_BYTES = 4e6;
// The shot that wins level 1: the pouch pulled to this point from the slingshot's anchor
// (world units: back and down), and the coins and stars it earns.
const WINNING_PULL = [-2.6, -1.3];
const WINNING_COINS = 6;
// After a new build that changed one level file, what a returning player may download at most.
const NEW_BUILD_MAX_BYTES = 100e3;
const NEW_WORKER_TIMEOUT_MS = 120000;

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

// Chromium as this machine runs it, plus a phone's rule for sound (it starts only from a
// gesture). No GPU here: WebGL runs on the CPU through SwiftShader.
function chromiumFlags() {
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return [...(asRoot ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=document-user-activation-required', '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
}

const BOOTED = "window.Module && Module.calledRun && Module.ccall('tirachinas_frame_count', 'number', [], []) > 10";

async function boot(page, url) {
  if (url) await page.goto(url);
  else await page.reload();
  await page.waitFor(BOOTED, BOOT_TIMEOUT_MS);
}

async function shot(page, name) {
  const bytes = await page.screenshot();
  writeFileSync(join(shotFolder, name), bytes);
  return decodePng(bytes);
}

const audioState = (page) => page.evaluate(
  "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'no audio'");

// Waits (in frames) for the page's audio to reach `state`; returns the state it has then.
async function waitForAudio(phone, state, frames = 60) {
  for (let i = 0; i < frames; i += 5) {
    if ((await audioState(phone.page)) === state) return state;
    await phone.runFrames(5);
  }
  return audioState(phone.page);
}

const percent = (share) => `${(share * 100).toFixed(1)}% changed`;

// The first visit over a phone's connection: the loading screen (the game's title, one bar,
// Spanish) fills as the page downloads and is gone once the game draws; what travels stays
// within the budget, precompressed, each file once; the service worker then holds the whole page.
async function firstVisit(phone, url, traffic) {
  const { page } = phone;
  traffic.reset();
  await page.network(FIRST_VISIT_NETWORK);
  await page.goto(url);
  const loading = await page.evaluate(`(() => {
    const screen = document.getElementById('loading');
    return screen && { caption: document.getElementById('status').textContent,
      title: screen.querySelector('img').getAttribute('src'), build: TIRACHINAS_BUILD };
  })()`);
  // Part-way through the download: at least a tenth of the bar and not yet all of it.
  const partWay = await page.waitFor(`(() => {
    const v = Number(document.getElementById('bar').getAttribute('aria-valuenow'));
    return v >= 10 && v < 90 && v;
  })()`, BOOT_TIMEOUT_MS).catch(() => null);
  if (partWay) await shot(page, '00-loading.png');
  const filled = [];
  const sample = `Number(document.getElementById('bar')?.getAttribute('aria-valuenow') ?? 100)`;
  while (!(await page.evaluate('!document.getElementById("loading")'))) {
    filled.push(await page.evaluate(sample));
    await page.evaluate('new Promise((r) => requestAnimationFrame(() => r()))');
  }
  check('the loading screen shows the game\'s title and says "Cargando…" in Spanish',
    loading !== null && loading.caption === 'Cargando…' && /^title\.[0-9a-f]{16}\.png$/.test(loading.title),
    JSON.stringify({ caption: loading?.caption, title: loading?.title }));
  check('its one bar fills as the page downloads, and it is gone once the game draws',
    partWay !== false && partWay !== null &&
    filled.every((v, i) => i === 0 || v >= filled[i - 1]) && filled[filled.length - 1] >= 90,
    `${partWay}% shot part-way, ${filled.length} samples ending at ${filled[filled.length - 1]}%`);
  await page.waitFor(BOOTED, BOOT_TIMEOUT_MS);
  await page.network(null);
  // Everything the service worker keeps is in the browser once it is ready.
  const kept = await page.waitFor(`navigator.serviceWorker.ready.then((r) => r.active && r.active.state === 'activated' &&
    caches.keys().then((keys) => keys.length === 1 && caches.open(keys[0]).then((c) => c.keys()))
      .then((files) => files && files.length))`);
  check('the first visit downloads at most 4 MB', traffic.bodyBytes <= FIRST_VISIT_MAX_BYTES,
    `${traffic.bodyBytes} bytes in ${traffic.requests} answers (${traffic.notModified} "not modified"), ` +
    `${kept} files kept for offline`);
  check('the replays of the demonstrations stay behind until one is asked for',
    !Object.keys(traffic.asked).some((f) => f.includes('content-replays.')),
    Object.keys(traffic.asked).join(' '));
  const twice = Object.entries(traffic.bodies).filter(([, count]) => count > 1);
  check('nothing travels twice on the first visit (the service worker keeps what the page downloaded)',
    twice.length === 0, JSON.stringify(twice.length ? twice : traffic.bodies));
  // Each big file is named by its content; every one that the build compressed travels so.
  const named = /\.[0-9a-f]{16}\.(wasm|data|js)$/;
  const sent = await page.evaluate(`performance.getEntriesByType('resource')
    .filter((e) => ${named}.test(e.name))
    .map((e) => [e.name.split('/').pop(), e.transferSize, e.decodedBodySize])`);
  const sets = loading?.build?.content || [];
  // A file packed with a smaller .br beside it must travel as that .br (its bytes and the headers).
  const asBrotli = (name, wire) => {
    const br = join(pageFolder, name + '.br');
    return !existsSync(br) || wire < statSync(br).size + 2048;
  };
  check('the wasm and the content sets are named by their content; each one that shrinks travels compressed',
    sent.length === sets.length + 2 && sent.every(([name, wire]) => wire > 0 && asBrotli(name, wire)),
    JSON.stringify(sent));
}

// A request for an address that cannot be decoded gets "400 Bad Request", and the server goes on.
async function checkBadRequest(url) {
  const status = (path) => new Promise((done) => {
    const asked = request(new URL(url), { path }, (res) => { res.resume(); done(res.statusCode); });
    asked.on('error', (e) => done(String(e)));
    asked.end();
  });
  const bad = await status('/%');
  const after = await status('/');
  check('a bad address gets 400 and the server goes on', bad === 400 && after === 200,
    `/% -> ${bad}, then / -> ${after}`);
}

// A phone held upright while the page loads: the "turn your phone" screen covers the loading
// screen, and shows the download's bar filling too (in a tab of its own, closed afterwards).
async function uprightLoading(browser, url) {
  const page = await CdpPage.open(browser, { width: PHONE.height, height: PHONE.width, scale: PHONE.scale });
  try {
    await page.network(FIRST_VISIT_NETWORK);
    await page.goto(url);
    const bar = `(() => {
      const turn = document.getElementById('turn');
      const bar = turn && turn.querySelector('.bar');
      if (!bar || getComputedStyle(turn).display === 'none') return null;
      const r = bar.getBoundingClientRect();
      const v = Number(bar.getAttribute('aria-valuenow'));
      return r.width > 0 && r.bottom <= innerHeight && v >= 10 && v < 90 &&
        { percent: v, caption: turn.querySelector('.status').textContent };
    })()`;
    const partWay = await page.waitFor(bar, BOOT_TIMEOUT_MS).catch(() => null);
    if (partWay) writeFileSync(join(shotFolder, '00-upright-loading.png'), await page.screenshot());
    // Upright, the game draws its first frame and then stands still.
    await page.waitFor('window.Module && Module.firstFrameAt', BOOT_TIMEOUT_MS);
    const gone = await page.evaluate("!document.querySelector('#turn .bar')");
    check('held upright while loading, the "turn your phone" screen shows the download\'s bar',
      partWay !== null && partWay.caption === 'Cargando…' && gone,
      `${JSON.stringify(partWay)}, bar gone once the game draws: ${gone}`);
  } finally {
    await page.close();
  }
}

// The page is an app a phone can install: its manifest parses and chromium finds nothing
// missing (icons, full screen, service worker). The test's tab is in a private browser context,
// where chromium installs nothing whatever the page: that one reason is not the page's.
async function checkInstallable(phone) {
  const { page } = phone;
  const manifest = await page.send('Page.getAppManifest', {});
  const parsed = JSON.parse(manifest.data || '{}');
  const installabilityErrors = (await page.send('Page.getInstallabilityErrors', {}))
    .installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
  check('the page is an installable app: full screen, landscape, icons from the art tools',
    manifest.errors.length === 0 && installabilityErrors.length === 0 &&
    parsed.display === 'fullscreen' && parsed.orientation === 'landscape' &&
    parsed.icons.some((i) => i.sizes === '512x512'),
    JSON.stringify({ errors: manifest.errors, installabilityErrors }));
  // Its screenshots are the game's own, at the size they say.
  const screens = await Promise.all((parsed.screenshots || []).map(async (s) => {
    const bytes = readFileSync(join(pageFolder, s.src));
    const size = `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;  // from the PNG's header
    return { src: s.src, size, ok: s.form_factor === 'wide' && s.type === 'image/png' && s.sizes === size };
  }).map((p) => p.catch((e) => ({ ok: false, error: String(e) }))));
  check('the manifest has its id, its category and wide screenshots of the game',
    parsed.id === './' && (parsed.categories || []).includes('games') && screens.length >= 2 &&
    screens.every((s) => s.ok), JSON.stringify({ id: parsed.id, categories: parsed.categories, screens }));
}

async function checkScreen(phone) {
  const canvas = await phone.page.evaluate(`(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { w: r.width, h: r.height, pw: c.width, ph: c.height };
  })()`);
  check('the canvas fills the screen', canvas.w === PHONE.width && canvas.h === PHONE.height,
    `${canvas.w}x${canvas.h} css px`);
  check('the canvas draws at the phone\'s pixel density',
    canvas.pw === PHONE.width * PHONE.scale && canvas.ph === PHONE.height * PHONE.scale,
    `${canvas.pw}x${canvas.ph} px`);
  const renderer = await phone.hook('tirachinas_renderer', 'string');
  check('the game draws through WebGL', renderer === 'opengles2', renderer);
}

// Upright, the phone shows the "turn your phone" screen and the game stands still under it;
// turned back, the game goes on and its screen follows the canvas.
async function checkTurn(phone) {
  const { page } = phone;
  const turnShown = () => page.evaluate(
    "getComputedStyle(document.getElementById('turn')).display !== 'none'");
  const frames = async (count) => {  // frames the game runs while the page draws `count`
    const before = await phone.frames();
    await page.evaluate(`new Promise((done) => { let n = ${count};
      const next = () => (--n > 0 ? requestAnimationFrame(next) : done()); requestAnimationFrame(next); })`);
    return (await phone.frames()) - before;
  };
  await page.setScreen(PHONE.height, PHONE.width, PHONE.scale);
  await frames(2);
  const upright = { shown: await turnShown(), frames: await frames(20) };
  await shot(page, '02-upright.png');
  await page.setScreen(PHONE.width, PHONE.height, PHONE.scale);
  await phone.runFrames(5);
  const canvas = await page.evaluate("(() => { const c = document.getElementById('canvas'); return `${c.width}x${c.height}`; })()");
  const sideways = { shown: await turnShown(), frames: await frames(20), canvas,
    engine: await phone.hook('tirachinas_screen', 'string') };
  check('upright, the phone shows "turn your phone" and the game stands still under it',
    upright.shown && upright.frames === 0, JSON.stringify(upright));
  check('turned back, the game goes on and its screen follows the canvas',
    !sideways.shown && sideways.frames >= 10 &&
    sideways.canvas === `${PHONE.width * PHONE.scale}x${PHONE.height * PHONE.scale}` &&
    sideways.engine === sideways.canvas, JSON.stringify(sideways));
}

// The menu, its map screen and the levels of map 1, then level 1 opens. The first touch
// starts the sound (nothing in the test has acted for the player before it); the map is
// clicked with the mouse, the rest tapped with a finger.
async function openLevel1(phone) {
  const { page } = phone;
  await phone.runFrames(150);
  const menu = await shot(page, '01-menu.png');
  const s = await phone.state();
  check('the game opens at the menu', s.scene === 'Menu', `${s.scene}, ${s.game.coins} coins`);
  check('the menu is drawn in many colours', colourCount(menu) > 30,
    `${colourCount(menu)} colours`);
  // A page cannot quit: an exit button would stop the game's loop and freeze the page.
  const salir = (s.objects || []).find((o) => o.name === 'Salir');
  check('the menu shows no exit button: a page is left by closing it',
    salir !== undefined && !salir.active, JSON.stringify(salir));

  const silent = { audio: await audioState(page),
    gestured: await page.evaluate('navigator.userActivation.hasBeenActive') };
  const main = await phone.tap('BotonPrincipal');
  if (!check('the main button is on screen and tapped', main !== null, JSON.stringify(main))) return false;
  const heard = await waitForAudio(phone, 'running');
  const fullscreen = await page.evaluate('document.fullscreenElement === document.documentElement');
  check('the first tap in the phone\'s browser tab takes the whole screen', fullscreen);
  check('the sound starts on the first touch', silent.audio === 'suspended' &&
    !silent.gestured && heard === 'running',
    `before: ${JSON.stringify(silent)}, after the touch: ${heard}`);
  const mapAt = await phone.settledPoint('BotonMapa1');
  const maps = await shot(page, '03-maps.png');
  check('the map screen comes up', mapAt !== null && changedShare(menu, maps) > 0.05,
    percent(changedShare(menu, maps)));
  if (!mapAt) return false;

  await page.click(mapAt);
  await phone.runFrames(3);
  const levelAt = await phone.settledPoint('BotonNivel1');
  const levels = await shot(page, '04-levels.png');
  check('a mouse click on map 1 brings up its levels', levelAt !== null,
    percent(changedShare(maps, levels)));
  if (!levelAt) return false;

  await phone.tap('BotonNivel1');
  const playing = await phone.waitForState(
    (d) => d.scene === 'Juego' && d.game.result === 'playing' && d.game.level === 1);
  const level = await shot(page, '05-level-1.png');
  check('level 1 opens and is played', playing !== null,
    playing ? `${playing.game.caption}, ${playing.game.charactersLeft} characters` : '');
  check('the level is drawn', colourCount(level) > 30 && changedShare(levels, level) > 0.05,
    `${colourCount(level)} colours, ${percent(changedShare(levels, level))}`);
  return playing;
}

// A phone with a notch (44 px on each side, as a phone with one has held sideways, and 21 at the
// bottom): the browser's safe-area insets reach the game, whose pause button keeps clear of them.
const NOTCH = { left: 44, right: 44, top: 0, bottom: 21 };
async function checkNotch(phone) {
  const { page } = phone;
  const before = await phone.object('BotonPausa');
  await page.send('Emulation.setSafeAreaInsetsOverride', { insets: NOTCH });
  await phone.runFrames(5);
  const after = await phone.object('BotonPausa');
  await shot(page, '05-notch.png');
  await page.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
  await phone.runFrames(5);
  const back = await phone.object('BotonPausa');
  const moved = after && before ? (after.screen[0] - before.screen[0]) / PHONE.scale : 0;
  check('with a notch, the pause button moves clear of the safe-area inset, and back without one',
    Math.abs(moved - NOTCH.left) < 1 && back && Math.abs(back.screen[0] - before.screen[0]) < 1,
    `moved ${moved.toFixed(1)} css px of ${NOTCH.left}; back at ${back ? back.screen[0] : '?'}`);
}

// Two fingers closing in zoom the camera out (it starts fully in). Done before the shot: the
// camera follows a launched character, and once the last enemy is gone it takes no pinches.
async function pinch(phone, opened) {
  // The camera sweeps over the level first and takes fingers only when it is back.
  await phone.waitForState((d) => d.time >= opened.time + 3);
  const before = await phone.camera();
  const touches = await phone.pinch([250, 130], [590, 130], -60);
  const after = await phone.camera();
  await shot(phone.page, '06-after-pinch.png');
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
    await shot(page, '07-pulled.png');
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
  const flying = await shot(page, '08-launched.png');
  check('letting go launches the character', launched !== null,
    `${before.game.charactersLeft} -> ${launched ? launched.game.charactersLeft : '?'} characters left`);

  const won = await phone.waitForState((d) => d.game.result === 'won', 1500);
  const end = await shot(page, '09-won.png');
  check('the picture changes as the level plays', changedShare(flying, end) > 0.02,
    percent(changedShare(flying, end)));
  return check('the shot wins level 1', won !== null,
    won ? `score ${won.game.score}` : `result ${(await phone.state()).game.result}`);
}

// The page was hidden on the won screen (checkHidden): like closing the program, that stored the
// win before its tally. The tally run afterwards (collect) pays its coins once.
async function checkWinStoredWhenHidden(phone) {
  check('hidden on the won screen, the page stored the win: level 2 is unlocked',
    (await phone.hook('tirachinas_setting', 'number', ['Niveles2'])) === 1);
  const s = await phone.state();
  check('and the win\'s coins are counted', s.game.coins === WINNING_COINS, `${s.game.coins} coins`);
}

// The continue button brings up the tally: stars, coins, and level 2 unlocked in the store.
async function collect(phone) {
  const { page } = phone;
  const syncs = await page.evaluate('Module.dataSyncs');
  await phone.tap('BotonContinuar');
  const tally = await phone.waitForState((d) => d.game.result === 'result', 900);
  await shot(page, '10-tally.png');
  check('the tally pays the coins', tally !== null && tally.game.coins === WINNING_COINS,
    tally ? `${tally.game.stars} stars, ${tally.game.coins} coins` : 'no tally');
  check('level 2 is unlocked', (await phone.hook('tirachinas_setting', 'number', ['Niveles2'])) === 1);
  await page.waitFor(`Module.dataSyncs > ${syncs}`);
  check('the progress is written back to IndexedDB', true);
  // The browser may clear a site's storage when it runs short: the page asked to keep it.
  const kept = await page.waitFor('Module.storageKept !== undefined && { asked: window.persistAsked, kept: Module.storageKept }')
    .catch(() => ({ asked: 0 }));
  check('the page asked for its storage to be kept for good once it saved',
    kept.asked > 0 && kept.kept === true, JSON.stringify(kept));
  return tally;
}

// Hidden (the window minimised through the browser's protocol, as a phone hides a page that
// loses the screen): the sound stops and the game stands still; shown again, both go on, and
// the game's clock has not jumped over the time away: a frame's step is capped at 0.1 s, so
// over the second away it moves at most 0.1 s for each frame run since.
const AWAY_MS = 1000;
async function checkHidden(phone) {
  const { page } = phone;
  const before = await audioState(page);
  await page.setHidden(true);
  const away = await page.evaluate(`new Promise((done) => {
    const context = Module.SDL2.audioContext;
    const settled = () => document.visibilityState === 'hidden' && context.state === 'suspended';
    const report = () => done({ visibility: document.visibilityState, audio: context.state,
      frame: Module.ccall('tirachinas_frame_count', 'number', [], []),
      time: JSON.parse(Module.ccall('tirachinas_state', 'string', [], [])).unscaledTime });
    const look = () => { if (settled()) report(); };
    document.addEventListener('visibilitychange', look);
    context.addEventListener('statechange', look);
    look();
    setTimeout(report, 5000);
  })`);
  // The time away, during which the game must not run a frame.
  const stillAway = await page.evaluate(`new Promise((done) => setTimeout(() =>
    done(Module.ccall('tirachinas_frame_count', 'number', [], [])), ${AWAY_MS}))`);
  await page.setHidden(false);
  await page.waitFor("document.visibilityState === 'visible'");
  const back = await waitForAudio(phone, 'running');
  const after = await phone.state();
  const ran = after.frame - away.frame;
  check('hidden, the page stops its sound and the game stands still',
    before === 'running' && away.visibility === 'hidden' && away.audio === 'suspended' &&
    stillAway === away.frame, `${before} -> ${JSON.stringify(away)}, frame ${stillAway} ${AWAY_MS} ms later`);
  check('shown again, the sound goes on and the game\'s clock has not jumped',
    back === 'running' && ran > 0 && after.unscaledTime - away.time <= 0.1 * ran + 1e-6,
    `${back}, ${(after.unscaledTime - away.time).toFixed(3)} s over ${ran} frames after ${AWAY_MS} ms away`);
}

// A second visit comes from the browser: nothing is downloaded, and the coins and level 1's
// best score are still there.
async function secondVisit(phone, traffic, tally) {
  traffic.reset();
  await boot(phone.page);
  check('a second visit downloads nothing', traffic.bodyBytes === 0,
    `${traffic.bodyBytes} bytes in ${traffic.requests} answers (${traffic.notModified} "not modified")`);
  const s = await phone.state();
  check('the coins survive a reload', s.game.coins === tally.game.coins, `${s.game.coins} coins`);
  check('level 1\'s best score survives a reload',
    (await phone.hook('tirachinas_setting', 'number', ['Niveles1scorestart'])) === tally.game.score);
}

// Progress a player can keep: a copy of the progress downloads from
// the menu; with the site's storage cleared the game starts from nothing, and loading the copy
// brings the coins and the unlocked level back.
async function keepProgress(phone, tally) {
  const { page } = phone;

  const downloads = mkdtempSync(join(tmpdir(), 'tirachinas-downloads-'));
  try {
    await page.session.send('Browser.setDownloadBehavior',
      { behavior: 'allow', downloadPath: downloads, browserContextId: page.contextId });
    await phone.tap('MusicaYSonido');
    await shot(page, '13-settings.png');
    const pressed = await phone.tap('BotonExportarProgreso');
    let copy = null;
    for (let i = 0; i < 120 && !copy; ++i) {
      await phone.runFrames(5);
      const done = readdirSync(downloads).filter((f) => f.endsWith('.json'));
      if (done.length) copy = join(downloads, done[0]);
    }
    const saved = copy && JSON.parse(readFileSync(copy, 'utf8'));
    check('"GUARDAR COPIA" downloads a copy of the progress: the save record and the settings',
      pressed !== null && saved && saved.copia === 'tirachinas-progreso' &&
      Buffer.from(saved.partida, 'base64').length === 341 && saved.ajustes.Niveles2?.int === 1,
      copy ? `${copy.split('/').pop()}, ${readFileSync(copy).length} bytes` : 'no download');
    if (!saved) return;

    await page.send('Storage.clearDataForOrigin', { origin: new URL(await page.evaluate('location.href')).origin,
      storageTypes: 'indexeddb' });
    await boot(page);
    const cleared = { coins: (await phone.state()).game.coins,
      level2: await phone.hook('tirachinas_setting', 'number', ['Niveles2']) };

    await page.send('Page.setInterceptFileChooserDialog', { enabled: true });
    const chooser = page.once('Page.fileChooserOpened');
    await phone.runFrames(120);
    await phone.tap('MusicaYSonido');
    await phone.tap('BotonImportarProgreso');
    const opened = await Promise.race([chooser, phone.runFrames(300).then(() => null)]);
    if (opened) await page.send('DOM.setFileInputFiles', { files: [copy], backendNodeId: opened.backendNodeId });
    const notice = await page.waitFor(`(() => { const n = document.getElementById('notice');
      return n && !n.hidden && n.textContent; })()`).catch(() => null);
    await phone.runFrames(30);
    const back = { coins: (await phone.state()).game.coins,
      level2: await phone.hook('tirachinas_setting', 'number', ['Niveles2']),
      best: await phone.hook('tirachinas_setting', 'number', ['Niveles1scorestart']) };
    await page.send('Page.setInterceptFileChooserDialog', { enabled: false });
    check('with the storage cleared the game starts from nothing; "CARGAR COPIA" brings the progress back',
      cleared.coins === 0 && cleared.level2 === 0 && opened !== null &&
      back.coins === tally.game.coins && back.level2 === 1 && back.best === tally.game.score &&
      /Progreso cargado/.test(notice || ''),
      `cleared ${JSON.stringify(cleared)}, back ${JSON.stringify(back)}, "${notice}"`);
    await phone.runFrames(60);
    await boot(page);
    const reloaded = { coins: (await phone.state()).game.coins,
      level2: await phone.hook('tirachinas_setting', 'number', ['Niveles2']) };
    check('and the loaded progress is stored: it is still there after a reload',
      reloaded.coins === tally.game.coins && reloaded.level2 === 1, JSON.stringify(reloaded));
  } finally {
    rmSync(downloads, { recursive: true, force: true });
  }
}

// The pause panel's "Mira cómo" in level `level`, opened from the map: the demonstration plays
// (its replays fetched now, once, compressed, unless the service worker has them), wins the
// level and gives it back at its start. Returns the replays' traffic.
async function watch(phone, traffic, level, picture) {
  if ((await phone.state()).scene !== 'Juego') {
    await phone.tap('BotonPrincipal');
    await phone.tap('BotonMapa1');
    await phone.tap(`BotonNivel${level}`);
  }
  const opened = await phone.waitForState((d) => d.scene === 'Juego' && d.game.level === level, 600);
  if (opened) await phone.waitForState((d) => d.time >= opened.time + 4);
  traffic.reset();
  await phone.tap('BotonPausa');
  await phone.tap('BotonMiraComo');
  const playing = await phone.waitForState((d) => d.game.demonstration, 600);
  if (playing) await phone.runFrames(400);
  await shot(phone.page, picture);
  const won = playing && await phone.waitForState((d) => !d.game.demonstration ||
    (d.game.result === 'won' && d.game.enemiesLeft === 0), 3600);
  const back = won && await phone.waitForState((d) => !d.game.demonstration, 600);
  const replays = Object.entries(traffic.asked).filter(([f]) => f.includes('content-replays.'));
  return { playing, won: won && won.game.demonstration && won, back, replays, bytes: traffic.bodyBytes };
}

// The first demonstration asked for fetches the replays, compressed, once.
async function watchDemonstration(phone, traffic) {
  const seen = await watch(phone, traffic, 1, '10-demonstration.png');
  const file = seen.replays.length === 1 ? seen.replays[0][0].split('/').pop() : '';
  const br = file && join(pageFolder, file + '.br');
  const compressed = br && existsSync(br) && seen.bytes < statSync(br).size + 2048;
  check('"Mira cómo" fetches the replays once, compressed, and the demonstration plays',
    seen.playing !== null && seen.replays.length === 1 && seen.replays[0][1] === 1 && compressed,
    `${JSON.stringify(seen.replays)}, ${seen.bytes} bytes sent`);
  check('the demonstration wins the level and gives it back at its start',
    !!seen.won && !!seen.back && seen.back.game.level === 1 && seen.back.game.charactersLeft === 3 &&
    seen.back.game.score === 0, seen.back ? JSON.stringify(seen.back.game) : 'not back');
}

// A new build with one level file changed (packed again into a copy of the page) is put in place
// of the old one. The returning player's page starts the build it has; its worker finds the new
// one and downloads only what changed (the levels' set, the page and the worker), the player is
// told a new version is ready, and the next start of the game runs it without a download.
async function newBuild(phone, traffic, serveFolder, tally) {
  const { page } = phone;
  const inputs = JSON.parse(readFileSync(`${pageFolder}.json`, 'utf8'));
  const scratch = mkdtempSync(join(tmpdir(), 'tirachinas-build-'));
  try {
    const assets = join(scratch, 'assets');
    cpSync(inputs.assets, assets, { recursive: true });
    const level = readdirSync(join(assets, 'levels')).filter((f) => /^\d+\.json$/.test(f)).sort().pop();
    appendFileSync(join(assets, 'levels', level), '\n');
    const out = join(scratch, 'page');
    cpSync(pageFolder, out, { recursive: true });
    const packed = await packPage({ ...inputs, assets, out });
    serveFolder(out);
    const before = await page.evaluate('TIRACHINAS_BUILD.version');
    traffic.reset();
    await boot(page);
    // The test's browser may take up to a minute to start the new build's worker.
    const notice = await page.waitFor(`(() => { const n = document.getElementById('notice');
      return n && !n.hidden && n.textContent; })()`, NEW_WORKER_TIMEOUT_MS).catch(() => null);
    let caches = null;
    for (let i = 0; i < 600 && !(caches && caches.length === 1 && caches[0].endsWith(packed.version)); ++i) {
      await phone.runFrames(5);
      caches = await page.evaluate('caches.keys()');
    }
    const fetched = Object.keys(traffic.bodies).sort();
    // Whatever the browser's own cache still holds, the worker asks for no file it has already.
    const askedAgain = Object.keys(traffic.asked).filter((f) => /\.[0-9a-f]{16}\./.test(f) &&
      existsSync(join(pageFolder, f)));
    await shot(page, '12-new-version.png');
    check(`after a new build with one level file changed, a revisit downloads only what changed (at most ${NEW_BUILD_MAX_BYTES / 1000} KB)`,
      before !== packed.version && traffic.bodyBytes <= NEW_BUILD_MAX_BYTES && askedAgain.length === 0 &&
      caches && caches.length === 1 && fetched.some((f) => f.includes('content-levels.')),
      `${traffic.bodyBytes} bytes for ${fetched.join(' ')}; asked again: ${askedAgain.join(' ') || 'none'}; ` +
      `caches ${JSON.stringify(caches)}`);
    check('the player is told a new version is ready', /versión nueva/.test(notice || ''), notice);
    traffic.reset();
    await boot(page);
    const running = await page.evaluate('TIRACHINAS_BUILD.version');
    const s = await phone.state();
    check('the next start of the game runs the new version, downloading nothing',
      running === packed.version && traffic.bodyBytes === 0 && s.game.coins === tally.game.coins,
      `version ${running} (new ${packed.version}), ${traffic.bodyBytes} bytes, ${s.game.coins} coins`);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

// With the server gone, the page still loads and plays: level 2 opens from the map.
async function playOffline(phone, stop) {
  await stop();
  await boot(phone.page);
  await phone.runFrames(120);
  await phone.tap('BotonPrincipal');
  await phone.tap('BotonMapa1');
  await phone.tap('BotonNivel2');
  const level2 = await phone.waitForState((d) => d.scene === 'Juego' && d.game.level === 2, 600);
  // After the camera's sweep over the level.
  if (level2) await phone.waitForState((d) => d.time >= level2.time + 3);
  await shot(phone.page, '11-level-2-offline.png');
  check('offline, the page plays and level 2 is still unlocked: it opens from the map',
    level2 !== null, level2 ? level2.game.caption : `scene ${(await phone.state()).scene}`);
}

// Whether the game's strip that says nothing is being saved is on its screen.
async function noticeShown(phone) {
  const o = (await phone.state()).objects.find((x) => x.name === 'FranjaAviso');
  return o ? o.activeInHierarchy : null;
}

// Polls `expression` in a page that may be hidden (a hidden page draws no frames), for up to 10 s.
function waitHidden(page, expression) {
  return page.evaluate(`new Promise((done) => {
    const end = Date.now() + 10000;
    const poll = () => { const v = (${expression}); if (v || Date.now() > end) done(v); else setTimeout(poll, 20); };
    poll();
  })`);
}

// A second tab of the game, opened while the first one plays: the first owns the store, so the
// second says so on its screen and will write nothing.
async function openSecondTab(first, url) {
  const page = await first.page.openBeside();
  const second = new Phone(page, PHONE.scale);
  await boot(page, url);
  await second.runFrames(10);
  const seen = { owned: await page.evaluate('Module.dataFolderOwned && Module.dataFolderOwned()'), shown: await noticeShown(second),
    firstOwned: await first.page.evaluate('Module.dataFolderOwned && Module.dataFolderOwned()'), firstShown: await noticeShown(first) };
  await shot(page, '02b-second-tab.png');
  check('a second tab does not own the store and says so on its screen; the first one does',
    seen.owned === false && seen.shown === true && seen.firstOwned === true && seen.firstShown === false,
    JSON.stringify(seen));
  return second;
}

// The second tab, stale since the first one won and ran its tally, is hidden (as a phone hides
// a tab) and closed: it writes nothing back over the first one's saves.
async function closeSecondTab(second) {
  const { page } = second;
  const before = await page.evaluate('[Module.dataSyncs, Module.dataSkipped]');
  await page.setHidden(true);
  const after = await waitHidden(page, `document.visibilityState === 'hidden' &&
    (Module.dataSyncs > ${before[0]} || Module.dataSkipped > ${before[1]}) && [Module.dataSyncs, Module.dataSkipped]`);
  check('hidden, the second tab writes nothing back', after && after[0] === before[0],
    JSON.stringify({ before, after }));
  await page.close();
}

const FOLDER = '/libsdl/Tirachinas/tirachinas';
const idb = (body) => `new Promise((done, fail) => {
  const open = indexedDB.open('/libsdl');
  open.onerror = () => fail(open.error);
  open.onsuccess = () => { const db = open.result; const finish = (v) => { db.close(); done(v); }; ${body} };
})`;

// A write-back stores what the tab changed and nothing else: an entry it never knew of (as an
// older tab or another program left it in IndexedDB) is still there afterwards.
async function checkWritesOnlyItsChanges(phone) {
  const { page } = phone;
  const foreign = `${FOLDER}/settings.json.damaged`;
  await page.evaluate(idb(`const t = db.transaction(['FILE_DATA'], 'readwrite');
    t.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33188, contents: new Uint8Array([123, 125]) }, '${foreign}');
    t.oncomplete = () => finish(true); t.onerror = () => fail(t.error);`));
  const syncs = await page.evaluate('Module.dataSyncs');
  await phone.hook('tirachinas_set_setting', null, ['Niveles9', 1]);
  await page.waitFor(`Module.dataSyncs > ${syncs}`);
  const keys = await page.evaluate(idb(`const q = db.transaction(['FILE_DATA']).objectStore('FILE_DATA').getAllKeys();
    q.onsuccess = () => finish(q.result); q.onerror = () => fail(q.error);`));
  check('a write-back stores what the tab changed and leaves what it never knew of',
    keys.includes(foreign) && keys.includes(`${FOLDER}/settings.json`), JSON.stringify(keys));
}

// The browser's storage cleared while the page runs: the next save cannot be stored, and the
// page says so on screen (and in the console), not only in the console.
async function checkStorageCleared(phone, url, problems) {
  const { page } = phone;
  await page.send('Storage.clearDataForOrigin', { origin: new URL(url).origin, storageTypes: 'indexeddb' });
  await phone.hook('tirachinas_set_setting', null, ['Niveles10', 1]);
  await phone.runFrames(5);
  const said = await page.waitFor(`(() => { const n = document.getElementById('storage-note');
    return n && getComputedStyle(n).display !== 'none' && n.textContent; })()`).catch(() => null);
  await shot(page, '12-storage-cleared.png');
  check('with the browser\'s storage cleared, a save that fails is said on the page',
    typeof said === 'string' && said.startsWith('No se pudo guardar la partida'),
    `${said}; ${await page.evaluate('Module.dataSyncs')} write-backs done`);
  // That warning is the one this step asks for.
  const expected = (p) => p.startsWith('tirachinas: saved data could not be stored');
  check('and in the console', problems.some(expected));
  for (let i = problems.length - 1; i >= 0; --i) if (expected(problems[i])) problems.splice(i, 1);
}

// Offline, after the new build, the replays kept since the first demonstration still play one.
async function watchOffline(phone, traffic) {
  const seen = await watch(phone, traffic, 2, '13-demonstration-offline.png');
  check('offline, a demonstration still plays and wins, from the replays the worker kept',
    !!seen.won && !!seen.back, seen.back ? JSON.stringify(seen.back.game) : 'not back');
}

function listen(page, problems, consoleLog) {
  page.on('Runtime.consoleAPICalled', (e) => {
    const text = e.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
    consoleLog.push(`[${e.type}] ${text}`);
    // The game's own complaints go to its error stream, which the page shows as warnings.
    if (e.type === 'error' || text.startsWith('tirachinas:')) problems.push(text);
  });
  page.on('Runtime.exceptionThrown', (e) => {
    problems.push(e.exceptionDetails.exception?.description || e.exceptionDetails.text);
  });
  page.on('Log.entryAdded', (e) => {
    consoleLog.push(`[${e.entry.level}] ${e.entry.text} ${e.entry.url || ''}`);
    if (e.entry.level === 'error') problems.push(`${e.entry.text} ${e.entry.url || ''}`);
  });
}

async function main() {
  const began = Date.now();
  const { url, traffic, stop, serveFolder } = await serve(pageFolder);
  const browser = await chromium.launch({
    executablePath: chromiumOnPath(), headless: true, args: chromiumFlags() });
  const problems = [];
  const consoleLog = [];
  let page = null;
  try {
    await uprightLoading(browser, url);
    page = await CdpPage.open(browser, PHONE);
    // The player lets the page keep its storage for good when it asks.
    await page.session.send('Browser.grantPermissions',
      { origin: new URL(url).origin, permissions: ['durableStorage'], browserContextId: page.contextId });
    // Counts the page's requests for persistent storage (the browser grants it, so whether it is
    // persistent tells nothing of whether the page asked).
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `window.persistAsked = 0;
      if (navigator.storage && navigator.storage.persist) {
        const persist = navigator.storage.persist.bind(navigator.storage);
        navigator.storage.persist = () => { window.persistAsked++; return persist(); };
      }` });
    listen(page, problems, consoleLog);
    const phone = new Phone(page, PHONE.scale);
    await firstVisit(phone, url, traffic);
    await checkBadRequest(url);
    await checkInstallable(phone);
    await checkScreen(phone);
    await checkTurn(phone);
    const second = await openSecondTab(phone, url);
    const opened = await openLevel1(phone);
    if (opened) {
      await pinch(phone, opened);
      await checkNotch(phone);
      if (await playShot(phone)) {
        await checkHidden(phone);
        await checkWinStoredWhenHidden(phone);
        const tally = await collect(phone);
        await closeSecondTab(second);
        if (tally) {
          await secondVisit(phone, traffic, tally);
          await keepProgress(phone, tally);
          await watchDemonstration(phone, traffic);
          await newBuild(phone, traffic, serveFolder, tally);
          await playOffline(phone, stop);
          await watchOffline(phone, traffic);
          await checkWritesOnlyItsChanges(phone);
          await checkStorageCleared(phone, url, problems);
        }
      }
    }
    check('no errors in the console, none from the game', problems.length === 0,
      problems.slice(0, 5).join(' | '));
  } catch (e) {
    check('the browser run completes', false, String(e && e.stack || e));
  } finally {
    writeFileSync(join(shotFolder, 'console.log'), consoleLog.join('\n') + '\n');
    if (page) await page.close();
    await browser.close();
    await stop();
  }
  const failed = results.filter((r) => !r.ok).length;
  console.log(`browser test: ${((Date.now() - began) / 1000).toFixed(1)} s; screenshots and ` +
    `console in ${shotFolder}`);
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

await main();
