// A schedule's results file as a spreadsheet shows it, as a picture, for scripts/screenshots.sh.
// usage: node scripts/schedule_screenshot.mjs RESULTS_CSV OUTPUT_PNG
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { launchChromium } from "../web/chromium.mjs";

// RFC 4180: fields split at commas and line ends outside quotes, "" a quote inside them.
function readCsv(text) {
  const rows = [[]];
  let field = "", quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') field += text[++i];
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ",") rows.at(-1).push(field), (field = "");
    else if (c === "\n" || c === "\r") {
      if (c === "\r" && text[i + 1] === "\n") ++i;
      rows.at(-1).push(field), (field = "");
      rows.push([]);
    } else field += c;
  }
  if (field !== "" || rows.at(-1).length) rows.at(-1).push(field);
  else rows.pop();
  return rows;
}

const [input, output] = process.argv.slice(2);
const rows = readCsv(readFileSync(resolve(input), "utf8").replace(/^\uFEFF/, ""));
const width = Math.max(...rows.map((row) => row.length));
const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;");
// A row with one cell is a title or a note across the sheet; a number stands to the right. The
// header's long captions wrap.
const cell = (text) => `<td${/^ ?-?[0-9.]+$/.test(text) ? ' class="n"' : ""}>${escape(text)}</td>`;
const body = rows.map((row) => {
  const filled = row.filter((text) => text !== "").length;
  if (filled <= 1 && row[0]) return `<tr><td class="span" colspan="${width}">${escape(row[0])}</td></tr>`;
  return `<tr>${row.map(cell).join("")}</tr>`;
}).join("\n");
const html = `<!DOCTYPE html><meta charset="utf-8"><style>
  body { margin: 0; padding: 8px; background: #fff; font: 12px "Noto Sans CJK SC", "WenQuanYi Micro Hei", sans-serif; }
  table { border-collapse: collapse; }
  td { border: 1px solid #d4d4d4; padding: 2px 4px; vertical-align: bottom; white-space: nowrap; }
  tr:nth-child(2) td { min-width: 3.5em; max-width: 9em; white-space: normal; background: #f2f2f2; font-weight: bold; }
  td.n { text-align: right; white-space: pre; }
  td.span { max-width: none; border-color: transparent; }
</style><table>${body}</table>`;

const { browser, close } = await launchChromium();
const page = await browser.newPage();
await page.setViewport({ width: 800, height: 400 });
await page.setContent(html);
await (await page.$("table")).screenshot({ path: resolve(output) });
await close();
