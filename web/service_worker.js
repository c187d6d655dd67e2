"use strict";
// Keeps every file of the page, so that after one visit it opens and calculates with no network.
// The build fills in the list and a version drawn from the files' contents, so a new build
// replaces the old files at once.
const CACHE = "vardelin-@VERSION@";
const FILES = [@FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The cached file first; what is not cached comes from the network, and the workbooks' module,
// fetched only once a workbook is opened, is kept for the visits after.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((cached) => cached || fetch(event.request).then((response) => {
      if (response.ok && /vardelin_workbook\.(js|wasm)$/.test(new URL(event.request.url).pathname)) {
        const kept = response.clone();
        caches.open(CACHE).then((cache) => cache.put(event.request, kept));
      }
      return response;
    })),
  );
});
