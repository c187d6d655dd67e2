// The page's window after a calculation, and its loads dialog, as pictures, for scripts/screenshots.sh.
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
// The loads dialog, a basic wind pressure and a height typed, beside the window's picture.
await page.click("#Label20", { button: "right" });
const entry = await page.waitForSelector("xpath/.//*[@role='menuitem'][contains(., '由建筑参数计算荷载')]");
await entry.click();
await page.waitForSelector("#loads[open]");
await page.type("#LoadsDialog-BasicPressureBox", "0.55");
await page.type("#LoadsDialog-HeightBox", "46");
await (await page.$("#loads")).screenshot({ path: resolve(output.replace(/([^/]*)$/, "loads-$1")) });
await close();
await stop();
