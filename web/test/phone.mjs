// A finger on the page (a CdpPage): the game's page hooks (web/src/PageHooks.cpp) tell where
// things are on the screen, and touches go in through chromium's own touch screen, as a phone's
// would. The game counts in device pixels, the page in CSS pixels: `density` converts.

export class Phone {
  constructor(page, density) {
    this.page = page;
    this.density = density;
  }

  hook(name, type = 'number', args = []) {
    const types = args.map((v) => typeof v);
    return this.page.evaluate(
      `Module.ccall(${JSON.stringify(name)}, ${JSON.stringify(type)}, ${JSON.stringify(types)}, ${JSON.stringify(args)})`);
  }

  async json(name, args = []) {
    return JSON.parse(await this.hook(name, 'string', args));
  }

  frames() { return this.hook('tirachinas_frame_count'); }
  state() { return this.json('tirachinas_state'); }
  pointer() { return this.json('tirachinas_pointer'); }
  camera() { return this.json('tirachinas_camera'); }
  object(name) { return this.json('tirachinas_object', [name]); }

  // A world point through the main camera, in CSS pixels.
  async worldToPage([x, y]) {
    const [sx, sy] = await this.json('tirachinas_world_to_screen', [x, y]);
    return [sx / this.density, sy / this.density];
  }

  // Waits until the game has run `count` more frames: time in the page is counted in frames.
  async runFrames(count) {
    const target = (await this.frames()) + count;
    await this.page.waitFor(`Module.ccall('tirachinas_frame_count', 'number', [], []) >= ${target}`);
  }

  // Runs frames until `test(state dump)` holds; returns that dump, or null after `maxFrames`.
  async waitForState(test, maxFrames = 1200) {
    const end = (await this.frames()) + maxFrames;
    for (;;) {
      const s = await this.state();
      if (test(s)) return s;
      if (s.frame >= end) return null;
      await this.runFrames(5);
    }
  }

  // Where the object stands on the page once it has stopped moving (the menu's buttons fly in),
  // in CSS pixels; null if it never shows up still and on the screen.
  async settledPoint(name, maxFrames = 600) {
    const end = (await this.frames()) + maxFrames;
    let last = null;
    while ((await this.frames()) < end) {
      const o = await this.object(name);
      const at = o && [o.screen[0] / this.density, o.screen[1] / this.density];
      const onPage = at && at[0] > 0 && at[1] > 0 &&
        at[0] < this.page.screen.width && at[1] < this.page.screen.height;
      if (onPage && last && Math.hypot(at[0] - last[0], at[1] - last[1]) < 0.5) return at;
      last = onPage ? at : null;
      await this.runFrames(6);
    }
    return null;
  }

  touch(type, points) {
    return this.page.touch(type, points);
  }

  // One finger down and up on the object, where the player sees it.
  async tap(name) {
    const at = await this.settledPoint(name);
    if (!at) return null;
    await this.touch('touchStart', [at]);
    await this.runFrames(2);
    await this.touch('touchEnd', []);
    await this.runFrames(2);
    return at;
  }

  // One finger from `from` to `to` (world points), `steps` moves `framesPerStep` frames apart,
  // each converted through the camera as it is then; `onHeld` runs before the finger lifts.
  async dragWorld(from, to, steps, framesPerStep, onHeld) {
    await this.touch('touchStart', [await this.worldToPage(from)]);
    await this.runFrames(framesPerStep);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      const p = [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t];
      await this.touch('touchMove', [await this.worldToPage(p)]);
      await this.runFrames(framesPerStep);
    }
    // The camera may have moved under the finger: the last move lands on the end point as the
    // camera shows it now.
    await this.touch('touchMove', [await this.worldToPage(to)]);
    await this.runFrames(2);
    const held = onHeld ? await onHeld() : undefined;
    await this.touch('touchEnd', []);
    await this.runFrames(2);
    return held;
  }

  // Two fingers from `a` and `b` (page points) moved apart by `spread` on each side (together
  // when it is negative); returns the touches the game saw last.
  async pinch(a, b, spread, steps = 8) {
    await this.touch('touchStart', [a]);
    await this.touch('touchStart', [a, b]);
    await this.runFrames(3);
    const dx = b[0] - a[0];
    const dy = b[1] - a[1];
    const len = Math.hypot(dx, dy);
    const [ux, uy] = [dx / len, dy / len];
    let touches = null;
    for (let i = 1; i <= steps; ++i) {
      const d = (spread * i) / steps;
      await this.touch('touchMove', [[a[0] - ux * d, a[1] - uy * d], [b[0] + ux * d, b[1] + uy * d]]);
      await this.runFrames(2);
      if (i === steps) touches = (await this.pointer()).touches;
    }
    await this.touch('touchEnd', []);
    await this.runFrames(3);
    return touches;
  }
}
