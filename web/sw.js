// The page's service worker: it keeps one build of the page in the browser's cache and answers
// from there, so a second visit downloads nothing and the game plays offline once loaded.
// web/pack.mjs fills in the build's version and its two file lists: the files the page loads at
// start, and those it fetches only when it needs them. Every file but the page, the manifest and
// this worker is named by its content: one that an earlier build kept has the same bytes, and a
// new build's worker takes it from there instead of downloading it again.
const VERSION = '__TIRACHINAS_VERSION__';
const FILES = __TIRACHINAS_FILES__;
const ON_DEMAND = __TIRACHINAS_ON_DEMAND__;
const CACHE = 'tirachinas-' + VERSION;
const FIXED_NAMES = ['./', 'tirachinas.html', 'manifest.webmanifest'];

// A file of this build from the caches, its own or an earlier build's (a content-named file only:
// an earlier build's page or manifest is another file under the same name).
function kept(cache, file) {
  return cache.match(file).then((own) => own ||
    (FIXED_NAMES.includes(file) ? undefined : caches.match(file)));
}

// On a first visit the page has put what it downloaded itself (the wasm and the content) into
// this cache before it registers the worker. After a new build, every file whose content did not
// change is in an earlier build's cache. Only the rest is asked for ("no-cache": the browser's
// own cache may answer it after a short check that it is still the same).
// Once it has them, it tells the pages open (a page playing an earlier build tells its player that
// a new version is ready, and lets this worker take over once it has drawn).
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all([
    ...FILES.map((file) => kept(cache, file).then((response) => (response
      ? cache.put(file, response) : cache.add(new Request(file, { cache: 'no-cache' }))))),
    // On-demand files an earlier build fetched come along; the others wait until asked for.
    ...ON_DEMAND.map((file) => kept(cache, file).then((response) => response && cache.put(file, response))),
  ])).then(() => self.clients.matchAll({ type: 'window', includeUncontrolled: true }))
    .then((pages) => pages.forEach((page) => page.postMessage({ installed: VERSION }))));
});

// Older builds go once this one takes over.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(keys
    .filter((key) => key.startsWith('tirachinas-') && key !== CACHE)
    .map((key) => caches.delete(key)))));
});

// A newer build waits until the page that is playing has everything it needs (it says so once
// the game draws), then takes over for the next start of the game.
self.addEventListener('message', (event) => {
  if (event.data === 'tirachinas-take-over') self.skipWaiting();
});

const onDemand = new Set(ON_DEMAND.map((file) => new URL(file, self.location).href));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The address may carry the game's options (?arg=...): the page is the same file.
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true })
    .then((cached) => cached || fetch(request).then((response) => {
      url.search = '';
      if (response.ok && onDemand.has(url.href)) cache.put(url.href, response.clone());
      return response;
    }))));
});
