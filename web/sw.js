// Lumarek's service worker, for the page served from a web server: it keeps a
// copy of the folder's own files, so that the page opens without a network after
// the first visit. It stores nothing else and asks no other address.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
'use strict';

const CACHE = 'lumarek-@VERSION@';
const FILES = ['./', 'index.html', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

// A new version's copy replaces the older ones.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('lumarek-') === 0 && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The folder's own files from the copy, then from the server; anything else is left to the browser.
self.addEventListener('fetch', function (event) {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const name = url.pathname.slice(scope.pathname.length) || './';
  if (url.pathname.indexOf(scope.pathname) !== 0 || FILES.indexOf(name) < 0) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(name === 'index.html' ? './' : name, { ignoreSearch: true }).then(function (copy) {
      return copy || fetch(event.request);
    });
  }));
});
