// Measures the web build as a phone meets it, for web/README.md (run by hand, not by ./test):
// - bytes on the wire (answer bodies the server sent) for a first and a second visit;
// - time from the start of the navigation to the game's first menu frame, at 1x and 4x CPU
//   slowdown, over a 10 Mbit/s connection with 40 ms latency (chromium's own throttling);
// - frame times (median and 95th percentile of the intervals between the game's frames, and of
//   the game's own work in each) on the heaviest level at 4x CPU, over its first 10 s.
// Each figure is the median of RUNS runs, each in a fresh browser context (empty cache).
//   node web/test/measure.mjs PAGE_FOLDER [RUNS] [LEVEL]
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { CdpPage } from './cdp-page.mjs';

const PHONE = { width: 844, height: 390, scale: 2 };
const NETWORK = { downMbit: 10, upMbit: 5, latencyMs: 40 };
const FRAMES = 600;
const [folder, runsArg, levelArg] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node measure.mjs PAGE_FOLDER [RUNS] [LEVEL]');
  process.exit(2);
}
const RUNS = Number(runsArg || 3);
const LEVEL = Number(levelArg || 82);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];

function chromiumOnPath() {
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    try {
      accessSync(join(dir, 'chromium'), constants.X_OK);
      return join(dir, 'chromium');
    } catch {
      // not here
    }
  }
  throw new Error('no chromium on PATH');
}

const FIRST_FRAME = 'Module.firstFrameAt';

// One fresh phone: the first visit's bytes and first menu frame, then a second visit's.
async function visits(browser, url, traffic, cpu) {
  const page = await CdpPage.open(browser, PHONE);
  try {
    await page.network(NETWORK);
    await page.cpuSlowdown(cpu);
    traffic.reset();
    await page.goto(url);
    const first = await page.waitFor(FIRST_FRAME, 120000);
    await page.waitFor("navigator.serviceWorker.ready.then((r) => r.active && r.active.state === 'activated')", 120000);
    const firstBytes = traffic.bodyBytes;
    traffic.reset();
    await page.reload();
    const second = await page.waitFor(FIRST_FRAME, 120000);
    return { first, firstBytes, second, secondBytes: traffic.bodyBytes, requests: traffic.requests };
  } finally {
    await page.close();
  }
}

async function frameTimes(browser, url) {
  const page = await CdpPage.open(browser, PHONE);
  try {
    await page.goto(`${url}?arg=--level&arg=${LEVEL}`);
    await page.waitFor(FIRST_FRAME, 120000);
    await page.cpuSlowdown(4);
    return await page.evaluate(`new Promise((done) => {
      const gaps = [], work = [];
      let last = 0, began = 0;
      Module.preMainLoop = () => { began = performance.now(); };
      const after = Module.postMainLoop;
      Module.postMainLoop = () => {
        after();
        const now = performance.now();
        work.push(now - began);
        if (last) gaps.push(now - last);
        last = now;
        if (gaps.length >= ${FRAMES}) done({ gaps, work });
      };
    })`);
  } finally {
    await page.cpuSlowdown(1).catch(() => {});
    await page.close();
  }
}

const { url, traffic, stop } = await serve(folder);
const browser = await chromium.launch({
  executablePath: chromiumOnPath(), headless: true,
  args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
});
try {
  for (const cpu of [1, 4]) {
    const runs = [];
    for (let i = 0; i < RUNS; ++i) runs.push(await visits(browser, url, traffic, cpu));
    const pick = (k) => median(runs.map((r) => r[k]));
    console.log(`${cpu}x CPU, ${NETWORK.downMbit} Mbit/s, ${NETWORK.latencyMs} ms: ` +
      `first visit ${pick('firstBytes')} bytes, first menu frame ${(pick('first') / 1000).toFixed(2)} s ` +
      `(runs: ${runs.map((r) => (r.first / 1000).toFixed(2)).join(', ')}); ` +
      `second visit ${pick('secondBytes')} bytes in ${pick('requests')} answers, ` +
      `first menu frame ${(pick('second') / 1000).toFixed(2)} s`);
  }
  const t = await frameTimes(browser, url);
  console.log(`level ${LEVEL}, 4x CPU, ${FRAMES} frames: between frames median ${median(t.gaps).toFixed(1)} ms, ` +
    `p95 ${percentile(t.gaps, 0.95).toFixed(1)} ms; the game's work median ${median(t.work).toFixed(1)} ms, ` +
    `p95 ${percentile(t.work, 0.95).toFixed(1)} ms`);
} finally {
  await browser.close();
  await stop();
}
