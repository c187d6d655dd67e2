// The page in Debian's Chromium (its headless shell), driven as a user drives it, against the page's own server and
// as the one file opened from a disk. Prints "N passed, N failed"; fails when any case fails.
// usage: node web/page_test.mjs PAGE_FOLDER EXPECTED_JSON [PART_OF_A_CASE_NAME]
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium } from "./chromium.mjs";
import { serve } from "./serve.mjs";

const folder = resolve(process.argv[2] ?? "build/web");
const { stop, url } = await serve(folder);
const { browser, close } = await launchChromium({ shell: true });

// What every window's tests expect: each control's kind, caption and rectangle in CSS pixels from
// Form1's client corner, the window's twips over 15; and calculations with every result as shown.
const expected = JSON.parse(readFileSync(resolve(process.argv[3]), "utf8"));
const PLACES = expected.controls.map((c) => [c.name, c.kind, c.caption, c.left, c.top, c.width, c.height]);
const SHEETS = expected.calculations;

const RESULTS = ["Label8", "Label11", "Label18", "Label23(0)", "Label23(1)", "Label23(2)", "Label23(3)",
  "Label23(4)", "Label27"];
const FORWARD = ["Text2", "Text3", "Command1", "Text4", "Option2", "Check1(0)", "Check1(1)", "Check1(2)",
  "Check1(4)", "Check1(3)", "Text5", "Text6", "Check2", "Text1"];
const WARNING = "硅酮结构胶采用的粘接厚度不应小于6mm，且不应大于12mm！";
const INITIAL_THICKNESSES = SHEETS[0].shown.slice(3, 8);

// Each case runs in a browser context of its own: no page, worker, cache, permission or clipboard
// of one case is seen by another.
let context = null;

async function open(address = url, viewport = { width: 800, height: 700 }) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.goto(address);
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
  return page;
}

const read = (page, name) =>
  page.evaluate((id) => {
    const node = document.getElementById(id);
    return node.tagName === "INPUT" ? node.value : node.textContent;
  }, name);
const results = (page) => Promise.all(RESULTS.map((name) => read(page, name)));
const greyed = (page) =>
  page.evaluate(() => [0, 1, 2, 3, 4].map((i) => document.getElementById(`Label23(${i})`).getAttribute("aria-disabled") === "true"));
const focused = (page) => page.evaluate(() => document.activeElement.id);
const dialogOf = (page) =>
  page.evaluate(() => {
    const dialog = document.getElementById("message");
    return {
      open: dialog.open,
      modal: dialog.matches(":modal"),
      title: document.getElementById("message-title").textContent,
      text: document.getElementById("message-text").textContent,
      icon: document.getElementById("message-icon").className,
      buttons: [...dialog.querySelectorAll("button")].map((button) => button.textContent),
      beneath: document.getElementById("Label27").textContent,
    };
  });

async function type(page, name, text) {
  await page.click(`[id="${name}"]`, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  if (text) await page.keyboard.type(text);
}

async function tick(page, name, ticked) {
  if ((await page.$eval(`[id="${name}"]`, (box) => box.checked)) !== ticked) await page.click(`[id="${name}"]`);
}

// The inputs of one of the calculations every window's tests expect.
async function enter(page, sheet) {
  await type(page, "Text3", sheet.Text3);
  await page.click(sheet.Option1 ? "#Option1" : "#Option2");
  for (const [i, ticked] of sheet.ticks.entries()) await tick(page, `Check1(${i})`, ticked);
}

// A download's text once Chromium has finished writing it into the folder (no .crdownload left).
async function downloaded(folder, name) {
  for (let waited = 0; waited < 200; ++waited) {
    const files = readdirSync(folder);
    if (files.includes(name) && !files.some((file) => file.endsWith(".crdownload"))) return readFileSync(join(folder, name), "utf8");
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`${name} was not downloaded into ${folder}`);
}

// The characters of an element's text that the page's own Song face, cut down to the texts of the
// sources, does not hold: each would show in another face.
async function outsideSong(page, selector) {
  return page.$eval(selector, (node) => {
    // The family's faces together: the Song face, and the Greek letters' own.
    const faces = [...document.fonts].filter((each) => each.family.replace(/"/g, "") === "宋体");
    const ranges = faces.flatMap((face) => face.unicodeRange.split(",")).map((range) => {
      const [from, to = from] = range.trim().replace(/^U\+/i, "").split("-");
      return [parseInt(from, 16), parseInt(to, 16)];
    });
    const held = (c) => ranges.some(([from, to]) => c.codePointAt(0) >= from && c.codePointAt(0) <= to);
    return [...new Set(node.textContent)].filter((c) => c.trim() && !held(c)).join("");
  });
}

// Lets the page's downloads go into `folder`.
async function downloadsInto(page, folder) {
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder, browserContextId: context.id });
}

// Opens `file` as a user does, through "打开面板表文件…" and the file chooser, until the message stands.
async function openFromMenu(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), chooseFromWindowMenu(page, "打开面板表文件…")]);
  await chooser.accept([file]);
  await page.waitForFunction(() => document.getElementById("message").open);
}

// Chooses an entry of the window's own menu, opened on a label wherever it stands.
async function chooseFromWindowMenu(page, caption) {
  const label = await page.$eval("#Label20", (node) => {
    const rect = node.getBoundingClientRect();
    return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
  });
  await page.mouse.click(label.x, label.y, { button: "right" });
  const items = await page.$$("#menu > button");
  for (const item of items)
    if ((await item.evaluate((node) => node.textContent)) === caption) return item.click();
  throw new Error(`no "${caption}" in the window's menu`);
}

// What the window shows for a row's inputs after "计算", a greyed result marked as a schedule marks it,
// the governing thickness without the window's blank for a sign, as a table gives it.
async function windowShows(page, row) {
  await type(page, "Text1", row.w);
  await type(page, "Text2", row.La);
  await type(page, "Text3", row.Lb);
  await type(page, "Text4", "0.4");
  await enter(page, { Text3: row.Lb, Option1: row.Option1, ticks: row.ticks });
  await page.click("#Command1");
  if ((await dialogOf(page)).open) await closeDialog(page);
  return page.evaluate((names) => names.map((name) => {
    const node = document.getElementById(name);
    return node.textContent.replace(/^ /, "") + (node.getAttribute("aria-disabled") === "true" ? "（未选）" : "");
  }), RESULTS);
}

async function closeDialog(page) {
  await page.click("#message-ok");
  await page.waitForFunction(() => !document.getElementById("message").open);
}

const HINTS = [
  { name: "Text2", text: "1,500.00", hint: "“1,500.00”将按 1500 计算", Label8: "9.375" },
  { name: "Text2", text: "１５００", hint: "“１５００”将按 1500 计算", Label8: "9.375" },
  { name: "Text2", text: "1,5", hint: "“1,5”将按 1 计算", Label8: "7" },
  { name: "Text1", text: "", hint: "空白，将按 0 计算", Label8: "7" },
  { name: "Text4", text: " 0 .4", hint: "", Label8: "9.375" },
];

const cases = {
  async "every control stands at its place with its kind and caption"() {
    const page = await open();
    const seen = await page.evaluate(() => {
      const form1 = document.getElementById("Form1");
      const corner = form1.getBoundingClientRect();
      const x0 = corner.left + form1.clientLeft, y0 = corner.top + form1.clientTop;
      const kindOf = (node) =>
        node.tagName === "INPUT" ? { text: "textBox", radio: "option", checkbox: "checkBox" }[node.type]
        : node.tagName === "BUTTON" ? "button"
        : node.tagName === "OUTPUT" ? "result"
        : node.classList.contains("frame") ? "frame" : node.classList.contains("label") ? "label" : "?";
      const named = [...form1.querySelectorAll("[id]")].filter((node) => !node.id.endsWith("Hint") && !node.id.endsWith("-caption"));
      return named.map((node) => {
        const label = node.tagName === "INPUT" && node.type !== "text" ? document.querySelector(`label[for="${CSS.escape(node.id)}"]`) : null;
        const boxes = [node, label].filter(Boolean).map((each) => each.getBoundingClientRect());
        const left = Math.min(...boxes.map((box) => box.left)), top = Math.min(...boxes.map((box) => box.top));
        const right = Math.max(...boxes.map((box) => box.right)), bottom = Math.max(...boxes.map((box) => box.bottom));
        const caption = node.tagName === "INPUT" ? (label ? label.textContent : node.value)
          : node.classList.contains("frame") ? node.querySelector(".frame-caption").textContent : node.textContent;
        return [node.id, kindOf(node), caption, left - x0, top - y0, right - left, bottom - top];
      });
    });
    assert.deepEqual(seen, PLACES);
  },

  async "the window: title, caption bar, client size, initial texts, states and focus"() {
    const page = await open();
    const window1 = await page.evaluate(() => {
      const form1 = document.getElementById("Form1");
      const bar = document.querySelector("#window > .caption-bar");
      return {
        title: document.title,
        client: [form1.clientWidth, form1.clientHeight],
        bar: bar.textContent.trim(),
        barIcon: bar.querySelector("img") !== null,
        barAbove: bar.getBoundingClientRect().bottom <= form1.getBoundingClientRect().top && !form1.contains(bar),
        options: [1, 2].map((i) => document.getElementById(`Option${i}`).checked),
        ticks: [0, 1, 2, 3, 4].map((i) => document.getElementById(`Check1(${i})`)).map((box) => (box.indeterminate ? 2 : Number(box.checked))),
        anyGreyed: [...document.querySelectorAll("output")].some((node) => node.getAttribute("aria-disabled") === "true"),
        marks: [...document.querySelectorAll(".hint-mark")].filter((mark) => !mark.hidden).length,
        command1: !document.getElementById("Command1").disabled,
      };
    });
    assert.deepEqual(window1, {
      title: "Vardelin", client: [466, 588], bar: "Vardelin", barIcon: true, barAbove: true,
      options: [false, true], ticks: [0, 1, 0, 0, 0], anyGreyed: false, marks: 0, command1: true,
    });
    assert.deepEqual(await Promise.all(["Text1", "Text2", "Text3", "Text4"].map((name) => read(page, name))),
      ["2.5", "1500", "2400", "0.4"]);
    assert.deepEqual(await results(page), Array(9).fill(""));
    assert.equal(await focused(page), "Text1");
  },

  async "a greyed tick shows as indeterminate and a click ticks it, then unticks it"() {
    const page = await open();
    await page.$eval('[id="Check1(4)"]', (box) => { box.indeterminate = true; });
    await page.click('[id="Check1(4)"]');
    assert.deepEqual(await page.$eval('[id="Check1(4)"]', (box) => [box.indeterminate, box.checked]), [false, true]);
    await page.click('[id="Check1(4)"]');
    assert.deepEqual(await page.$eval('[id="Check1(4)"]', (box) => [box.indeterminate, box.checked]), [false, false]);
  },

  async "Tab and Shift+Tab go round the focus order, on the selected option only"() {
    const page = await open();
    const chain = async (key, steps) => {
      const names = [];
      for (let i = 0; i < steps; ++i) {
        await page.keyboard.press(key);
        names.push(await focused(page));
      }
      return names;
    };
    assert.deepEqual(await chain("Tab", FORWARD.length), FORWARD);
    await page.keyboard.down("Shift");
    assert.deepEqual(await chain("Tab", FORWARD.length), [...FORWARD].reverse().slice(1).concat("Text1"));
    await page.keyboard.up("Shift");
    await page.click("#Option1");
    await page.focus("#Text4");
    assert.deepEqual(await chain("Tab", 2), ["Option1", "Check1(0)"]);
  },

  async "Enter in a text box does not calculate"() {
    const page = await open();
    await page.focus("#Text2");
    await page.keyboard.press("Enter");
    assert.deepEqual(await results(page), Array(9).fill(""));
  },

  async "计算 shows every result, greys the unticked types and warns over the results"() {
    const page = await open();
    for (const sheet of SHEETS) {
      await enter(page, sheet);
      await page.click("#Command1");
      assert.deepEqual(await results(page), sheet.shown, sheet.name);
      assert.deepEqual(await greyed(page), sheet.ticks.map((ticked) => !ticked), sheet.name);
      const box = await dialogOf(page);
      assert.equal(box.open, sheet.warning, sheet.name);
      if (sheet.warning) {
        assert.deepEqual(box, { open: true, modal: true, title: "注意", text: WARNING, icon: "warning",
          buttons: ["确定"], beneath: sheet.shown[8] }, sheet.name);
        await closeDialog(page);
        assert.equal(await focused(page), "Command1", sheet.name);
      }
    }
  },

  async "greyed results keep a readable grey and say they are unavailable"() {
    const page = await open();
    await page.click("#Command1");
    const colours = await page.evaluate(() =>
      ["Label23(0)", "Label23(1)"].map((id) => [document.getElementById(id).getAttribute("aria-disabled"), getComputedStyle(document.getElementById(id)).color]));
    assert.deepEqual(colours, [["true", "rgb(80, 80, 80)"], ["false", "rgb(0, 0, 0)"]]);
  },

  async "a fault shows what was computed, reports it, and the next calculation works"() {
    const page = await open();
    await page.click("#Command1");
    await type(page, "Text2", "");
    await type(page, "Text3", "");
    await tick(page, "Check1(0)", true);
    await page.click("#Command1");
    assert.deepEqual(await results(page), ["7", "18.462", "5.029", ...INITIAL_THICKNESSES, "6.000"]);
    assert.deepEqual(await greyed(page), [false, true, false, false, false].map((active) => !active));
    assert.deepEqual(await dialogOf(page), { open: true, modal: true, title: "错误",
      text: "计算出错：溢出。\n请检查输入的数值。", icon: "error", buttons: ["确定"], beneath: "6.000" });
    await page.keyboard.press("Enter");  // the dialog's one button has the focus
    assert.equal((await dialogOf(page)).open, false);
    assert.equal(await focused(page), "Command1");
    await type(page, "Text2", "1500");
    await type(page, "Text3", "2400");
    await page.click("#Command1");
    assert.equal((await dialogOf(page)).open, false);
    assert.equal(await read(page, "Label8"), "9.375");
  },

  async "a text box read otherwise than it looks is marked, with the reading as its hint"() {
    const page = await open();
    for (const c of HINTS) {
      await type(page, c.name, c.text);
      const seen = await page.evaluate((name) => {
        const box = document.getElementById(name), mark = document.getElementById(`${name}Hint`);
        const corner = document.getElementById("Form1").getBoundingClientRect(), rect = mark.getBoundingClientRect();
        return { shown: !mark.hidden && rect.width > 0, mark: mark.title, box: box.title,
          description: box.getAttribute("aria-description") ?? "", place: [rect.left - corner.left, rect.top - corner.top, rect.width, rect.height] };
      }, c.name);
      const purpose = expected.purposes[c.name];
      const box = [c.hint, purpose].filter((part) => part !== "").join("\n");
      assert.deepEqual(seen, { shown: c.hint !== "", mark: c.hint, box, description: c.hint,
        place: seen.shown ? [170, { Text1: 40, Text2: 72, Text4: 136 }[c.name], 13, 18] : seen.place }, c.text);
      await page.click("#Command1");
      assert.equal(await read(page, "Label8"), c.Label8, c.text);
      await type(page, c.name, { Text1: "2.5", Text2: "1500", Text4: "0.4" }[c.name]);
    }
  },

  async "F9 calculates from anywhere in the window"() {
    const page = await open();
    for (const from of ["#Text3", '[id="Check1(2)"]']) {
      await page.evaluate(() => { document.getElementById("Label8").textContent = ""; });
      await page.focus(from);
      await page.keyboard.press("F9");
      assert.equal(await read(page, "Label8"), "9.375", from);
    }
  },

  async "a result is selected whole by a double click and copied from its menu"() {
    const page = await open();
    await page.browserContext().overridePermissions(url, ["clipboard-read", "clipboard-sanitized-write"]);
    await tick(page, "Check1(4)", true);
    await page.click("#Command1");
    await closeDialog(page);
    await page.click("#Label27", { clickCount: 2 });
    assert.equal(await page.evaluate(() => getSelection().toString()), " 14.616");
    await page.click("#Label8", { button: "right" });
    assert.deepEqual(await page.$$eval("#menu > button", (items) => items.map((item) => item.textContent)), ["复制", "全选"]);
    await page.click("#menu > button:first-child");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "9.375");
  },

  async "the window's menu copies the record as text and HTML, prints it, and tells about the program"() {
    const page = await open();
    await page.browserContext().overridePermissions(url, ["clipboard-read", "clipboard-sanitized-write"]);
    const menu = async () => {
      // On a label, where the window's own menu opens, wherever the label stands.
      const label = await page.$eval("#Label20", (node) => {
        const rect = node.getBoundingClientRect();
        return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
      });
      await page.mouse.click(label.x, label.y, { button: "right" });
      return page.$$eval("#menu > button", (items) => items.map((item) => [item.textContent, !item.disabled]));
    };
    const schedule = [["复制面板表模板", true], ["计算剪贴板中的面板表", true], ["打开面板表文件…", true],
      ["由建筑参数计算荷载…", true], ["关于 Vardelin", true]];
    assert.deepEqual(await menu(), [["复制计算书", false], ["打印计算书…", false], ...schedule]);
    await page.keyboard.press("Escape");
    await page.click("#Command1");
    assert.deepEqual(await menu(), [["复制计算书", true], ["打印计算书…", true], ...schedule]);
    await page.click("#menu > button:first-child");
    const copied = await page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      return { text: await (await item.getType("text/plain")).text(), html: await (await item.getType("text/html")).text() };
    });
    assert.match(copied.text, /结果：Cs = 9\.375 mm/);
    assert.match(copied.html, /<table[^>]*>[\s\S]*9\.375/);

    // Printed, the page is the record alone, drawn as the browser is about to print.
    await page.evaluate(() => dispatchEvent(new Event("beforeprint")));
    await page.emulateMediaType("print");
    const printed = await page.evaluate(() => ({
      window: getComputedStyle(document.getElementById("stage")).display,
      record: getComputedStyle(document.getElementById("record")).display,
      text: document.getElementById("record").textContent,
    }));
    assert.equal(printed.window, "none");
    assert.equal(printed.record, "block");
    assert.match(printed.text, /9\.375/);
    await page.emulateMediaType(null);

    await menu();
    await page.click("#menu > button:last-child");
    const about = await dialogOf(page);
    assert.equal(about.title, "关于 Vardelin");
    assert.ok(about.text.startsWith(`Vardelin ${expected.version}\n`), about.text);
    assert.equal(about.icon, "information");
  },

  async "the loads dialog shows each load as the inputs change, and 确定 fills the window's w and qG"() {
    const page = await open();
    await page.browserContext().overridePermissions(url, ["clipboard-read", "clipboard-sanitized-write"]);
    const shown = (name) => read(page, `LoadsDialog-${name}`);
    const okEnabled = () => page.$eval("#LoadsDialog-OkButton", (button) => !button.disabled);
    const openLoads = async () => {
      await page.keyboard.down("Control");
      await page.keyboard.press("KeyL");
      await page.keyboard.up("Control");
      await page.waitForFunction(() => document.getElementById("loads").open);
    };
    await openLoads();
    assert.equal(await outsideSong(page, "#loads"), "", "every caption in the window's own face");
    assert.deepEqual(await page.evaluate(() => ({
      modal: document.getElementById("loads").matches(":modal"),
      title: document.getElementById("loads-title").textContent,
      terrain: document.getElementById("LoadsDialog-TerrainList").value,
    })), { modal: true, title: "由建筑参数计算荷载", terrain: "B" });
    assert.equal(await focused(page), "LoadsDialog-BasicPressureBox");
    assert.equal(await okEnabled(), false);
    assert.match(await shown("NoteLabel"), /基本风压空白/);
    await page.keyboard.press("Enter");  // nothing to put in yet
    assert.equal(await page.evaluate(() => document.getElementById("loads").open), true);

    const corner = expected.loads;  // terrain and intensity the dialog's own
    await page.keyboard.type(corner.w0);
    await page.keyboard.press("Tab");
    await page.keyboard.type(corner.z);
    await page.select("#LoadsDialog-ZoneList-list", corner.zone);  // the arrow of a box that also takes a typed |μsl|
    assert.equal(await shown("ZoneList"), corner.zone);
    await type(page, "LoadsDialog-GlassBox", corner.glass);
    const labels = Object.keys(corner.shown);
    assert.deepEqual(await Promise.all(labels.map(shown)), labels.map((label) => corner.shown[label]));
    await page.select("#LoadsDialog-FactorsList-list", "JGJ 102-2003");
    assert.equal(await shown("WResult"), corner.wByJgj102);
    await page.select("#LoadsDialog-FactorsList-list", "GB 55001-2021");
    assert.equal(await okEnabled(), true);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("loads").open);
    assert.deepEqual([await read(page, "Text1"), await read(page, "Text4")],
      [corner.shown.WResult, corner.shown.QGResult]);

    // The record opens with the loads while the window holds them, and no longer once w is typed over.
    const recordAfterCalculating = async () => {
      await page.click("#Command1");
      if (await page.evaluate(() => document.getElementById("message").open)) await closeDialog(page);
      await chooseFromWindowMenu(page, "复制计算书");
      return page.evaluate(() => navigator.clipboard.readText());
    };
    const record = await recordAfterCalculating();
    assert.equal(record.indexOf("、"), record.indexOf("一、由建筑参数计算荷载") + 1, record.slice(0, 200));
    await type(page, "Text1", "3.5");
    assert.equal((await recordAfterCalculating()).includes("由建筑参数计算荷载"), false);

    // Escape leaves the window as it was.
    await openLoads();
    await page.keyboard.type("0.55");
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.getElementById("loads").open);
    assert.equal(await read(page, "Text1"), "3.5");
  },

  async "each of the five records prints on two A4 pages at most, every formula whole on its line"() {
    const page = await open();
    for (const sheet of SHEETS) {
      await enter(page, sheet);
      await page.click("#Command1");
      if (sheet.warning) await closeDialog(page);
      const printed = await page.evaluate(() => (dispatchEvent(new Event("beforeprint")), {
        pages: document.querySelectorAll("#record .print-page").length,
        texts: [...document.querySelectorAll("#record .print-text")].map((span) => span.textContent),
      }));
      assert.ok(printed.pages >= 1 && printed.pages <= 2, `${sheet.name}: ${printed.pages} pages`);
      // Each earthquake thickness's formula on one line, however its type's caption wraps.
      for (const shown of sheet.shown.slice(3, 8))
        assert.ok(printed.texts.some((text) => text.startsWith("ts = (") && text.endsWith(`) = ${shown} mm`)),
          `${sheet.name}: the formula of ${shown} is broken`);
      for (const shown of sheet.shown.slice(0, 3))
        assert.ok(printed.texts.some((text) => text.includes(shown)), `${sheet.name}: ${shown}`);
      const pdf = Buffer.from(await page.pdf({ preferCSSPageSize: true, printBackground: true }));
      assert.equal(pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g)?.length, printed.pages, `${sheet.name}: pages of the PDF`);
    }
  },

  async "a schedule pasted from a spreadsheet gives each row what the window shows, back on the clipboard"() {
    const schedule = expected.schedule;
    const page = await open();
    await page.browserContext().overridePermissions(url, ["clipboard-read", "clipboard-sanitized-write"]);
    await enter(page, { Text3: "2400", Option1: schedule.Option1, ticks: schedule.ticks });
    await page.evaluate((text) => navigator.clipboard.writeText(text), schedule.text);
    await chooseFromWindowMenu(page, "计算剪贴板中的面板表");
    await page.waitForFunction(() => document.getElementById("message").open);
    const box = await dialogOf(page);
    assert.equal(box.title, "面板表");
    assert.ok(box.text.startsWith(`${schedule.message}\n结果已复制到剪贴板`), box.text);
    await closeDialog(page);
    const copied = await page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      return { text: await (await item.getType("text/plain")).text(), html: await (await item.getType("text/html")).text() };
    });
    assert.match(copied.html, /<td>转角区<\/td>/);
    assert.match(copied.html, /x:num="24\.359"/);  // a result pastes as a number
    const rows = copied.text.split("\n").map((line) => line.split("\t"));
    assert.equal(rows.length, 12);  // eleven rows and the end of the last
    for (const row of schedule.calculated)
      assert.deepEqual(rows[row.row - 1].slice(8, 17), await windowShows(page, row), `row ${row.row}`);
    assert.equal(await page.evaluate(() => document.body.classList.contains("has-record")), true);
  },

  async "a schedule file chosen or dropped on the window, in GB18030, has its results downloaded beside it"() {
    const folder = mkdtempSync(join(tmpdir(), "vardelin-schedule-"));
    try {
      // "面板,w,La,Lb,qG" in GB18030, as Excel saves CSV on Chinese Windows.
      const file = join(folder, "立面A.csv");
      writeFileSync(file, Buffer.concat([Buffer.from([0xC3, 0xE6, 0xB0, 0xE5]), Buffer.from(",w,La,Lb,qG\r\nA1,2.5,1500,2400,0.4\r\n")]));
      const page = await open();
      await downloadsInto(page, folder);
      await openFromMenu(page, file);
      const columns = "各项取自：\n风荷载设计值 ← 第 2 列“w”\n玻璃短边La ← 第 3 列“La”\n玻璃长边Lb ← 第 4 列“Lb”\n自重qG ← 第 5 列“qG”";
      assert.equal((await dialogOf(page)).text, `已计算 1 行。\n${columns}\n结果已保存到“立面A_计算结果.csv”。`);
      await closeDialog(page);
      const csv = await downloaded(folder, "立面A_计算结果.csv");
      assert.ok(csv.startsWith("\uFEFF面板,w,La,Lb,qG,"), csv.slice(0, 40));
      assert.match(csv, /\r\nA1,2\.5,1500,2400,0\.4,9\.375,18\.462,5\.029,/);

      // Dropped on the window: the same.
      const handle = await page.evaluateHandle(() => new DataTransfer());
      await page.evaluate((transfer, name, bytes) => {
        transfer.items.add(new File([new Uint8Array(bytes)], name));
        document.getElementById("window").dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true }));
      }, handle, "立面B.csv", [...readFileSync(file)]);
      await page.waitForFunction(() => document.getElementById("message").open);
      assert.equal((await dialogOf(page)).text, `已计算 1 行。\n${columns}\n结果已保存到“立面B_计算结果.csv”。`);
      assert.equal(await downloaded(folder, "立面B_计算结果.csv"), csv);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  },

  async "a workbook chosen is read by the workbooks' module, fetched only then, its results a workbook beside it"() {
    const folder = mkdtempSync(join(tmpdir(), "vardelin-workbook-"));
    try {
      const file = join(folder, "立面A.ods");
      writeFileSync(file, readFileSync(new URL("../tables/fixtures/panels.ods", import.meta.url)));
      const page = await open();
      const fetched = [];
      page.on("request", (request) => fetched.push(new URL(request.url()).pathname));
      await downloadsInto(page, folder);
      assert.ok(!fetched.some((path) => path.includes("vardelin_workbook")), "fetched before any workbook");
      await openFromMenu(page, file);
      const text = (await dialogOf(page)).text;
      assert.match(text, /各项取自工作表“面板表”（未取：工作表“封面”没有面板表的表头）：/);
      assert.match(text, /行无法读取，见该行“注意”：\n  第 \d+ 行：/);
      assert.match(text, /结果已保存到“立面A_计算结果\.xlsx”。/);
      await closeDialog(page);
      await downloaded(folder, "立面A_计算结果.xlsx");
      const part = (name) => execFileSync("unzip", ["-p", join(folder, "立面A_计算结果.xlsx"), name], { encoding: "utf8" });
      const sheet = part("xl/worksheets/sheet1.xml"), styles = part("xl/styles.xml");
      // A number, shown 0.000: its cell format's number format.
      const style = Number(sheet.match(/<c r="H3" s="(\d+)"><v>9\.375<\/v><\/c>/)?.[1]);
      const format = [...styles.split("<cellXfs")[1].matchAll(/<xf numFmtId="(\d+)"/g)][style]?.[1];
      assert.match(styles, new RegExp(`numFmtId="${format}" formatCode="0\\.000"`));
      assert.match(sheet, /state="frozen"/);
      assert.match(sheet, /“玻璃短边La”列的“2024-01-05”不是数值，是日期/);  // in the row's 注意
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  },

  async "a workbook's results keep the engineer's cells as the desktop windows keep them"() {
    const folder = mkdtempSync(join(tmpdir(), "vardelin-cells-"));
    try {
      const file = join(folder, "立面B.xlsx");
      writeFileSync(file, readFileSync(new URL("../tables/fixtures/engineer-cells.xlsx", import.meta.url)));
      const page = await open();
      await downloadsInto(page, folder);
      await openFromMenu(page, file);
      await closeDialog(page);
      await downloaded(folder, "立面B_计算结果.xlsx");
      const sheet = execFileSync("unzip", ["-p", join(folder, "立面B_计算结果.xlsx"), "xl/worksheets/sheet1.xml"],
        { encoding: "utf8" });
      // The 17-digit mark a text, "1.10" a text, the merged title merged, the first column as wide.
      assert.match(sheet, /<c r="A3" t="inlineStr"[^>]*><is><t xml:space="preserve">12345678901234567<\/t>/);
      assert.match(sheet, /<c r="H3" t="inlineStr"[^>]*><is><t xml:space="preserve">1\.10<\/t>/);
      assert.match(sheet, /<mergeCell ref="A1:H1"\/>/);
      assert.match(sheet, /<col min="1" max="1" width="20\.5"/);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  },

  async "the schedule template carries the window's inputs, and a clipboard without a table says how to make one"() {
    const page = await open();
    await page.browserContext().overridePermissions(url, ["clipboard-read", "clipboard-sanitized-write"]);
    await type(page, "Text3", "4000");
    await enter(page, { Text3: "4000", Option1: true, ticks: [false, true, false, false, true] });
    await chooseFromWindowMenu(page, "复制面板表模板");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
      "风荷载设计值\t玻璃短边La\t玻璃长边Lb\t自重qG\t面板高度\t结构类型\t基本风压\t计算高度\t地面粗糙度\t分区\t抗震设防烈度\t玻璃配置\t分项系数\t地形\t山体高度H\t坡度tanα\t地形修正系数η\t取用宽度Cs\t取用厚度ts\t横料承重\n" +
      "2.5\t1500\t4000\t0.4\tLa\t1/800、1/300\t\t\t\t\t\t\t\t\t\t\t\t\t\t否\n");
    await page.evaluate(() => navigator.clipboard.writeText("一段文字"));
    await chooseFromWindowMenu(page, "计算剪贴板中的面板表");
    await page.waitForFunction(() => document.getElementById("message").open);
    assert.ok((await dialogOf(page)).text.startsWith("剪贴板中没有找到面板表。"));
    // Its lines wrap where a reader pauses: each drawn line that wraps ends at a mark or a blank.
    const ends = await page.evaluate(() => {
      const text = document.getElementById("message-text").firstChild;
      const range = document.createRange();
      const found = [];
      let top = null;
      for (let i = 0; i < text.length; ++i) {
        range.setStart(text, i);
        range.setEnd(text, i + 1);
        const rect = range.getClientRects()[0];
        if (!rect) continue;
        if (top !== null && rect.top > top + 2 && text.data[i - 1] !== "\n") found.push(text.data[i - 1] + text.data[i]);
        top = rect.top;
      }
      return found;
    });
    assert.ok(ends.length > 0, "no line wrapped");
    // After a mark or a blank, or before an opening bracket or quote.
    for (const pair of ends) assert.match(pair, /^[，。；：、！？）”」 /]|^.[（“「《]$/, `a line wraps inside "${pair}"`);
  },

  async "the Greek letters of the formulas stand whole and upright beside the next letter"() {
    const page = await open();
    const letters = await page.evaluate(async () => {
      const size = 100;
      await document.fonts.load(`${size}px "宋体"`, "μβγησα");
      const canvas = document.createElement("canvas");
      canvas.width = 3 * size;
      canvas.height = 2 * size;
      const context = canvas.getContext("2d", { willReadFrequently: true });
      context.font = `${size}px "宋体"`;
      const measured = {};
      for (const letter of ["μ", "β", "γ", "η", "σ", "α"]) {
        context.clearRect(0, 0, canvas.width, canvas.height);
        context.fillText(letter, size / 2, 1.3 * size);
        const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
        let left = Infinity, right = -1;
        for (let y = 0; y < canvas.height; ++y)
          for (let x = 0; x < canvas.width; ++x)
            if (data[(y * canvas.width + x) * 4 + 3] > 128) { left = Math.min(left, x); right = Math.max(right, x); }
        // Its advance, and its ink from where it starts, in ems.
        measured[letter] = { advance: context.measureText(letter).width / size, left: (left - size / 2) / size,
          right: (right - size / 2) / size };
      }
      return measured;
    });
    for (const [letter, { advance, left, right }] of Object.entries(letters)) {
      // A letter's width, not a Chinese character's square.
      assert.ok(advance < 0.75, `${letter} is ${advance.toFixed(2)} em wide`);
      // Its ink within its own advance: it never reaches into the next letter.
      assert.ok(left >= -0.02 && right <= advance + 0.02, `${letter}'s ink from ${left.toFixed(2)} to ${right.toFixed(2)} em, its advance ${advance.toFixed(2)}`);
    }
  },

  async "the full stop and the enumeration comma stand low at the left of their square, as GB typography sets them"() {
    const page = await open();
    const marks = await page.evaluate(async () => {
      const size = 96, baseline = 120;
      await document.fonts.load(`${size}px "宋体"`, "。、");
      const canvas = document.createElement("canvas");
      canvas.width = canvas.height = 2 * size;
      const context = canvas.getContext("2d", { willReadFrequently: true });
      const placed = {};
      for (const mark of ["。", "、"]) {
        context.clearRect(0, 0, canvas.width, canvas.height);
        context.font = `${size}px "宋体"`;
        context.fillText(mark, 0, baseline);
        const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
        let left = Infinity, right = -1, top = Infinity, bottom = -1;
        for (let y = 0; y < canvas.height; ++y)
          for (let x = 0; x < canvas.width; ++x)
            if (data[(y * canvas.width + x) * 4 + 3] > 128) {
              left = Math.min(left, x); right = Math.max(right, x);
              top = Math.min(top, y); bottom = Math.max(bottom, y);
            }
        // The ink's centre in ems: across from the mark's left, up from the baseline.
        placed[mark] = { across: (left + right) / 2 / size, up: (baseline - (top + bottom) / 2) / size,
          face: document.fonts.check(`${size}px "宋体"`, mark) };
      }
      return placed;
    });
    for (const [mark, { across, up, face }] of Object.entries(marks)) {
      assert.ok(face, `${mark} not in the page's Song face`);
      assert.ok(across < 0.4, `${mark} stands ${across.toFixed(2)} em across, not at the left`);
      assert.ok(up < 0.2, `${mark} stands ${up.toFixed(2)} em above the baseline, not low`);
    }
  },

  async "on a phone, upright or on its side, the window is scaled down whole: nothing cut, no scrolling"() {
    for (const [width, height, least] of [[360, 640, 0.7], [640, 360, 0.5]]) {
      const page = await open(url, { width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
      const fit = await page.evaluate(() => {
        const window1 = document.getElementById("window").getBoundingClientRect();
        const form1 = document.getElementById("Form1").getBoundingClientRect();
        const command1 = document.getElementById("Command1").getBoundingClientRect();
        const { scrollWidth, clientWidth, clientHeight } = document.documentElement;
        return { scrollWidth, width: clientWidth, height: clientHeight, left: window1.left, right: window1.right,
          top: window1.top, bottom: window1.bottom, scale: form1.width / 466, command1Height: command1.height,
          keypad: document.getElementById("Text1").inputMode };
      });
      const where = `${width} × ${height}`;
      assert.ok(fit.scrollWidth <= fit.width, `${where}: scroll width ${fit.scrollWidth} > ${fit.width}`);
      assert.ok(fit.left >= 0 && fit.right <= fit.width, `${where}: window from ${fit.left} to ${fit.right}`);
      assert.ok(fit.top >= 0 && fit.bottom <= fit.height, `${where}: window from ${fit.top} to ${fit.bottom} down`);
      assert.ok(fit.scale > least && fit.scale < 1, `${where}: scale ${fit.scale}`);
      assert.ok(Math.abs(fit.command1Height - 25 * fit.scale) < 0.01, `${where}: scaled as one, not reflowed`);
      assert.equal(fit.keypad, "decimal");
      await page.tap("#Command1");
      assert.equal(await read(page, "Label8"), "9.375");
      // So is the loads dialog, 确定 within reach.
      await chooseFromWindowMenu(page, "由建筑参数计算荷载…");
      const dialog = await page.evaluate(() => {
        const rect = document.getElementById("loads").getBoundingClientRect();
        const ok = document.getElementById("LoadsDialog-OkButton").getBoundingClientRect();
        const { clientWidth, clientHeight } = document.documentElement;
        return { left: rect.left, right: rect.right, top: rect.top, bottom: rect.bottom, okRight: ok.right,
          okBottom: ok.bottom, width: clientWidth, height: clientHeight };
      });
      assert.ok(dialog.left >= 0 && dialog.right <= dialog.width, `${where}: dialog from ${dialog.left} to ${dialog.right}`);
      assert.ok(dialog.top >= 0 && dialog.bottom <= dialog.height, `${where}: dialog from ${dialog.top} to ${dialog.bottom} down`);
      assert.ok(dialog.okRight <= dialog.width && dialog.okBottom <= dialog.height, `${where}: 确定 beyond the screen`);
      await page.close();
    }
  },

  async "after one visit the page opens and calculates with the network off"() {
    const local = await serve(folder);
    const page = await open(local.url);
    // Said when the worker never takes the page, so that a failure tells how far it came.
    const controlled = await page.evaluate(async () => {
      const taken = (async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
        return "controlled";
      })();
      const late = new Promise((done) => setTimeout(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const worker = registration && (registration.active ?? registration.waiting ?? registration.installing);
        done(`not controlled after 20 s: worker ${worker ? worker.state : "not registered"}`);
      }, 20000));
      return Promise.race([taken, late]);
    });
    assert.equal(controlled, "controlled");
    await local.stop();
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    await page.click("#Command1");
    assert.equal(await read(page, "Label27"), "6.000");
  },

  async "vardelin.html works opened from a disk, with everything inside it"() {
    const seen = [];
    const page = await context.newPage();
    page.on("request", (request) => seen.push(request.url()));
    await page.goto(pathToFileURL(join(folder, "vardelin.html")).href);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    await type(page, "Text3", "4000");
    await tick(page, "Check1(4)", true);
    await page.click("#Command1");
    assert.equal(await read(page, "Label27"), " 24.359");
    assert.equal((await dialogOf(page)).title, "注意");
    assert.deepEqual(seen.filter((address) => !address.startsWith("data:")), [pathToFileURL(join(folder, "vardelin.html")).href]);
    assert.ok(await page.evaluate(() => document.fonts.check('12px "宋体"', "风荷载设计值")), "the Song face inside");
  },

  async "no request leaves the page"() {
    const page = await context.newPage();
    const requests = [];
    page.on("request", (request) => requests.push(request.url()));
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    await page.click("#Command1");
    assert.equal(await read(page, "Label8"), "9.375");
    await page.reload();  // and again, now through the service worker where it has taken the page
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    const strays = requests.filter((address) => !address.startsWith("http://127.0.0.1:") && !address.startsWith("data:"));
    assert.deepEqual(strays, []);
    assert.ok(requests.some((address) => address.endsWith("/song.woff2")), "the page's own Song face is loaded");
  },
};

let passed = 0, failed = 0;
// A case that hangs fails on its own and lets the others run.
const LIMIT_SECONDS = 90;
const inTime = (run) => {
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error(`did not finish in ${LIMIT_SECONDS} s`)), LIMIT_SECONDS * 1000);
  });
  return Promise.race([run(), late]).finally(() => clearTimeout(timer));
};
const only = process.argv[4] ?? "";
for (const [name, run] of Object.entries(cases).filter(([name]) => name.includes(only))) {
  context = await browser.createBrowserContext();
  try {
    await inTime(run);
    ++passed;
    console.log(`ok    ${name}`);
  } catch (error) {
    ++failed;
    console.log(`FAIL  ${name}\n${String(error.stack ?? error).replace(/^/gm, "      ")}`);
  }
  await context.close().catch(() => {});
}
await close();
await stop();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
