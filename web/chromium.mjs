// Debian's Chromium, headless, in a profile of its own, for the page's tests and benchmark and the
// pictures. The tests take its headless shell (shell: true), the same engine without a browser's
// windows around it, which runs them in half the time on a third of the processor.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export async function launchChromium({ shell = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "vardelin-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: shell
      ? process.env.CHROMIUM_HEADLESS_SHELL ?? "/usr/lib/chromium/chromium-headless-shell"
      : process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: shell ? "shell" : true,
    userDataDir: profile,
    // Chromium's own sandbox refuses root. Without the browser's own traffic (updates, sync, field
    // trials), which a closed network refuses many times over, only the page's requests are made.
    args: [
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
      "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
    ],
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}
