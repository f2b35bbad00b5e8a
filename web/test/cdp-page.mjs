// A browser tab driven through chromium's own protocol (CDP) alone, as a phone's: its screen,
// density and touch screen are emulated, input arrives as the browser's real touch and mouse
// events, and the test reads the page without ever acting for the player.
//
// Why not a Playwright page: Playwright runs its own scripts in the page as if the user had
// just touched it (a gesture that would start the page's sound by itself), and it holds its
// pages visible whatever the window does. This tab lives in a browser context of its own that
// Playwright does not manage, so neither happens: the page's sound must start from the finger,
// and minimising the window hides it as switching apps hides a phone's browser.
const TIMEOUT_MS = 30000;

export class CdpPage {
  // Opens a tab at `screen` = { width, height, scale } (CSS pixels, device pixels per CSS pixel)
  // in a new window of a new, empty browser context (no cache, no storage, no service worker).
  static async open(browser, screen) {
    const session = await browser.newBrowserCDPSession();
    const { browserContextId } = await session.send('Target.createBrowserContext', {});
    const { targetId } = await session.send('Target.createTarget',
      { url: 'about:blank', browserContextId, newWindow: true });
    return CdpPage.attach(session, targetId, browserContextId, screen);
  }

  // Another tab, in a window of its own, in this tab's browser context: the same storage, locks
  // and service worker, as a second tab of one browser. Closing it closes only that tab.
  async openBeside() {
    const { targetId } = await this.session.send('Target.createTarget',
      { url: 'about:blank', browserContextId: this.contextId, newWindow: true });
    const page = await CdpPage.attach(this.session, targetId, this.contextId, this.screen);
    page.ownsContext = false;
    return page;
  }

  static async attach(session, targetId, contextId, screen) {
    const { sessionId } = await session.send('Target.attachToTarget', { targetId, flatten: false });
    const page = new CdpPage(session, sessionId, targetId, contextId);
    await Promise.all(['Page.enable', 'Runtime.enable', 'Network.enable', 'Log.enable']
      .map((m) => page.send(m)));
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await page.setScreen(screen.width, screen.height, screen.scale);
    return page;
  }

  constructor(session, sessionId, targetId, contextId) {
    this.ownsContext = true;
    this.session = session;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.contextId = contextId;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = new Map();
    session.on('Target.receivedMessageFromTarget', (e) => {
      if (e.sessionId !== this.sessionId) return;
      const message = JSON.parse(e.message);
      if (message.id !== undefined) {
        const done = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (done) done(message);
      } else {
        for (const listener of this.listeners.get(message.method) || []) listener(message.params);
      }
    });
  }

  send(method, params = {}) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, (m) => (m.error
        ? reject(new Error(`${method}: ${m.error.message}`)) : resolve(m.result)));
      this.session.send('Target.sendMessageToTarget',
        { sessionId: this.sessionId, message: JSON.stringify({ id, method, params }) })
        .catch(reject);
    });
  }

  on(event, listener) {
    if (!this.listeners.has(event)) this.listeners.set(event, []);
    this.listeners.get(event).push(listener);
  }

  // Runs `expression` in the page (a promise is waited for) and returns its value. Never counts
  // as a user gesture.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression, returnByValue: true, awaitPromise: true, userGesture: false });
    if (exceptionDetails) {
      const text = exceptionDetails.exception?.description || exceptionDetails.text;
      throw new Error(`in the page: ${text}`);
    }
    return result.value;
  }

  // Polls `expression` once per animation frame until it is truthy; returns its value.
  async waitFor(expression, timeoutMs = TIMEOUT_MS) {
    return this.evaluate(`new Promise((done, fail) => {
      const end = performance.now() + ${timeoutMs};
      const poll = () => {
        let v;
        try { v = (${expression}); } catch (e) { v = undefined; }
        if (v) done(v);
        else if (performance.now() > end) fail(new Error('timed out waiting for: ' + ${JSON.stringify(expression)}));
        else requestAnimationFrame(poll);
      };
      poll();
    })`);
  }

  async goto(url) {
    const loaded = this.once('Page.loadEventFired');
    const { errorText } = await this.send('Page.navigate', { url });
    if (errorText) throw new Error(`cannot open ${url}: ${errorText}`);
    await loaded;
  }

  async reload() {
    const loaded = this.once('Page.loadEventFired');
    await this.send('Page.reload', {});
    await loaded;
  }

  once(event) {
    return new Promise((done) => {
      let fired = false;
      this.on(event, (params) => {
        if (!fired) { fired = true; done(params); }
      });
    });
  }

  async setScreen(width, height, scale) {
    this.screen = { width, height, scale };
    await this.send('Emulation.setDeviceMetricsOverride', {
      width, height, deviceScaleFactor: scale, mobile: true,
      screenOrientation: width > height ? { type: 'landscapePrimary', angle: 90 }
        : { type: 'portraitPrimary', angle: 0 } });
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  }

  async click([x, y]) {
    const at = { x, y, button: 'left', clickCount: 1 };
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
    await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
  }

  // The window minimised (the page hidden, as when a phone switches apps) or back. A window in
  // full screen leaves it first (the browser minimises no full-screen window).
  async setHidden(hidden) {
    const { windowId, bounds } = await this.session.send('Browser.getWindowForTarget', { targetId: this.targetId });
    if (hidden && bounds.windowState === 'fullscreen') {
      await this.session.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } });
    }
    await this.session.send('Browser.setWindowBounds',
      { windowId, bounds: { windowState: hidden ? 'minimized' : 'normal' } });
  }

  // Network conditions of the tab: { offline, latencyMs, downMbit, upMbit }; nothing: none.
  network(c) {
    return this.send('Network.emulateNetworkConditions', c ? {
      offline: !!c.offline, latency: c.latencyMs || 0,
      downloadThroughput: c.downMbit ? (c.downMbit * 1e6) / 8 : -1,
      uploadThroughput: c.upMbit ? (c.upMbit * 1e6) / 8 : -1,
    } : { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }

  cpuSlowdown(rate) {
    return this.send('Emulation.setCPUThrottlingRate', { rate });
  }

  async close() {
    if (!this.ownsContext) {
      await this.session.send('Target.closeTarget', { targetId: this.targetId }).catch(() => {});
      return;
    }
    await this.session.send('Target.disposeBrowserContext', { browserContextId: this.contextId })
      .catch(() => {});
    await this.session.detach().catch(() => {});
  }
}
