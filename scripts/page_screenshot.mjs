// The page's window after a calculation, as a picture, for scripts/screenshots.sh.
// usage: node scripts/page_screenshot.mjs PAGE_FOLDER OUTPUT_PNG
import { resolve } from "node:path";
import { launchChromium } from "../web/chromium.mjs";
import { serve } from "../web/serve.mjs";

const [folder, output] = process.argv.slice(2);
const { stop, url } = await serve(resolve(folder));
const { browser, close } = await launchChromium();
const page = await browser.newPage();
await page.setViewport({ width: 800, height: 700 });
await page.goto(url);
await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
await page.keyboard.press("F9");
await (await page.$("#window")).screenshot({ path: resolve(output) });
await close();
await stop();
