// How fast the page is ready and calculates in Debian's headless Chromium, served as `make serve`
// serves it, and what it weighs. A measurement to read, not a test: nothing here passes or fails.
// usage: node bench/page_bench.mjs PAGE_FOLDER [RUNS]
import { readFileSync, statSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { launchChromium } from "../web/chromium.mjs";
import { serve } from "../web/serve.mjs";

const folder = resolve(process.argv[2] ?? "build/web");
const runs = Number(process.argv[3] ?? 15);
const { stop, url } = await serve(folder);
const { browser, close } = await launchChromium();

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(value < 10 ? 2 : 1)} ms`;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// From the start of navigation until the window can calculate, in a fresh profile each time (a
// first visit), and again in the same profile (a visit with the browser's cache and the service
// worker); the bytes of the first visit gzipped as a server that compresses would send them.
async function load(context) {
  const page = await context.newPage();
  const files = new Set();
  page.on("response", (response) => files.add(new URL(response.url()).pathname));
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
  const ready = await page.evaluate(() => performance.getEntriesByName("vardelin-ready")[0].startTime);
  return { page, ready, files };
}

const first = [], again = [];
let transferred = null;
for (let i = 0; i < runs; ++i) {
  const context = await browser.createBrowserContext();
  const visit = await load(context);
  first.push(visit.ready);
  // The service worker then keeps every file: those the page loaded it has revalidated, the rest
  // (manifest, large icons, itself) it loads whole.
  const kept = await visit.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const cache = await caches.open((await caches.keys())[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname);
  });
  transferred ??= [...new Set([...visit.files, ...kept, "/service_worker.js"])].map((path) => {
    const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
    const worker = !visit.files.has(path);
    return { path, worker, bytes: statSync(file).size, gzipped: gzipSync(readFileSync(file), { level: 9 }).length };
  });
  await visit.page.close();
  const second = await load(context);
  again.push(second.ready);
  await context.close();
}

// One 计算 click: the click handler (calculation and every result written), and that with the
// style and layout of the shown results; painting follows at the next frame, whenever it comes.
const context = await browser.createBrowserContext();
const { page } = await load(context);
const clicks = await page.evaluate(() => {
  const command1 = document.getElementById("Command1");
  const handler = [], laidOut = [];
  for (let i = 0; i < 200; ++i) {
    document.getElementById("Label8").textContent = "";
    document.body.getBoundingClientRect();
    let start = performance.now();
    command1.click();
    handler.push(performance.now() - start);
    document.getElementById("Label8").textContent = "";
    document.body.getBoundingClientRect();
    start = performance.now();
    command1.click();
    document.body.getBoundingClientRect();
    laidOut.push(performance.now() - start);
  }
  return { handler, laidOut };
});

// A schedule of 10,000 rows pasted outside the text boxes: from the paste to the message, and the
// longest the page did not answer meanwhile (the longest gap between its timers).
const schedule = await page.evaluate(async () => {
  let text = "面板编号\t风荷载设计值\t玻璃短边La\t玻璃长边Lb\t自重qG\t面板高度\t结构类型\n";
  for (let i = 0; i < 10000; ++i) text += `P${i}\t2.5\t${900 + (i % 1300)}\t${1500 + (i % 2700)}\t0.4\tLb\t1/800\n`;
  const transfer = new DataTransfer();
  transfer.setData("text/plain", text);
  let longest = 0, last = performance.now(), running = true;
  const tick = () => {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
    if (running) setTimeout(tick, 0);
  };
  setTimeout(tick, 0);
  const start = performance.now();
  document.dispatchEvent(new ClipboardEvent("paste", { clipboardData: transfer, bubbles: true }));
  while (!document.getElementById("message").open) await new Promise((done) => setTimeout(done, 5));
  running = false;
  return { total: performance.now() - start, longest };
});
await context.close();

const single = readFileSync(join(folder, "vardelin.html"));
console.log(`Vardelin page, Chromium ${await browser.version()}, median of ${runs} runs`);
console.log(`  ready to calculate, first visit:        ${ms(median(first))}`);
console.log(`  ready to calculate, next visit:         ${ms(median(again))}`);
console.log(`  one 计算 click, handler:                ${ms(median(clicks.handler))}`);
console.log(`  one 计算 click, results laid out:       ${ms(median(clicks.laidOut))}`);
console.log(`  10,000 pasted rows, to the message:     ${ms(schedule.total)}, the page unanswering at most ${ms(schedule.longest)}`);
const total = (files) => kb(files.reduce((sum, file) => sum + file.gzipped, 0));
console.log(`  transferred on a first visit, gzipped:  ${total(transferred)}` +
            ` (the page ${total(transferred.filter((file) => !file.worker))}, then its service worker the rest)`);
for (const file of transferred)
  console.log(`    ${(file.path + (file.worker ? " (worker)" : "")).padEnd(30)} ${kb(file.bytes).padStart(9)}  gzipped ${kb(file.gzipped).padStart(9)}`);
console.log(`  vardelin.html:                          ${kb(single.length)}, gzipped ${kb(gzipSync(single, { level: 9 }).length)}`);

await close();
await stop();
