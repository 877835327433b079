// Keeps the page's files, so the game opens with no network after one visit. The build
// writes the version (a digest of the files) and the list; a new build is a new cache.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'wildscope-' + VERSION;

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('wildscope-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page's own files from the cache, everything else (the settings file, the ad platform)
// from the network as usual.
self.addEventListener('fetch', (e) => {
  const url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  const file = name === '' ? './' : name;
  if (file === null || !FILES.includes(file)) return;
  e.respondWith(caches.open(CACHE).then((c) => c.match(file).then((hit) => hit || fetch(e.request))));
});
