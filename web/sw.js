// The page's service worker: it keeps one build of the page (every file it loads) in the
// browser's cache and answers from there, so a second visit downloads nothing and the game
// plays offline once loaded. web/pack.mjs fills in the build's version and file list.
const VERSION = '__TIRACHINAS_VERSION__';
const FILES = __TIRACHINAS_FILES__;
const CACHE = 'tirachinas-' + VERSION;

// On a first visit the page has put what it downloaded itself (the wasm and the content) into
// this cache before it registers the worker: those are not downloaded again. The others are asked
// for again ("no-cache"): the browser's own cache answers with what the page has just
// downloaded, after a short check that it is still this build.
self.addEventListener('install', (event) => {
  const fetchAgain = (file) => new Request(file, { cache: 'no-cache' });
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(FILES.map((file) =>
    cache.match(file).then((kept) => kept || cache.add(fetchAgain(file)))))));
});

// Older builds go once this one takes over.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(keys
    .filter((key) => key.startsWith('tirachinas-') && key !== CACHE)
    .map((key) => caches.delete(key)))));
});

// A newer build waits until the page that is playing has everything it needs (it says so once
// the game draws), then takes over for the next visit.
self.addEventListener('message', (event) => {
  if (event.data === 'tirachinas-take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The address may carry the game's options (?arg=...): the page is the same file.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(request)));
});
