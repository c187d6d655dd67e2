// The page in Debian's Chromium, driven as a user drives it, against the page's own server and
// as the one file opened from a disk. Prints "N passed, N failed"; fails when any case fails.
// usage: node web/page_test.mjs PAGE_FOLDER [PART_OF_A_CASE_NAME]
import assert from "node:assert/strict";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium } from "./chromium.mjs";
import { serve } from "./serve.mjs";

const folder = resolve(process.argv[2] ?? "build/web");
const { stop, url } = await serve(folder);
const { browser, close } = await launchChromium();

// Every control: kind, caption and rectangle in CSS pixels from Form1's client corner, which are
// the window's twips over 15.
const PLACES = [
["Frame1", "frame", "基本信息", 24, 16, 209, 145],
  ["Label1", "label", "风荷载设计值", 32, 40, 81, 17],
  ["Text1", "textBox", "2.5", 120, 40, 49, 18],
  ["Label2", "label", "KN/m2", 184, 40, 41, 17],
  ["Label3", "label", "玻璃短边La", 32, 72, 73, 25],
  ["Text2", "textBox", "1500", 120, 72, 49, 18],
  ["Label5", "label", "mm", 184, 72, 33, 17],
  ["Label4", "label", "玻璃长边Lb", 32, 104, 73, 25],
  ["Text3", "textBox", "2400", 120, 104, 49, 18],
  ["Label6", "label", "mm", 184, 104, 25, 17],
  ["Label12", "label", "自重Gk", 32, 136, 65, 17],
  ["Text4", "textBox", "0.4", 120, 136, 49, 18],
  ["Label13", "label", "KN/m2", 184, 136, 33, 17],
  ["Frame2", "frame", "相关说明", 256, 24, 185, 121],
  ["Label21", "label", "本程序根据《玻璃幕墙工程技术规范》(JGJ102-2003)编制。", 264, 48, 169, 41],
  ["Label22", "label", "程序设计：Morvantis", 264, 88, 169, 17],
  ["Label40", "label", "QQ：12345678", 264, 104, 145, 17],
  ["Label41", "label", "www.example.com", 264, 120, 169, 17],
  ["Command1", "button", "计算", 256, 160, 81, 25],
  ["Label15", "label", "结构胶宽度:", 24, 184, 89, 17],
  ["Label7", "label", "1.在风荷载与地震作用下,结构胶宽度Cs：", 24, 216, 225, 25],
  ["Label8", "result", "", 256, 216, 73, 17],
  ["Label9", "label", "mm", 336, 216, 25, 17],
  ["Label10", "label", "2.在永久荷载作用下,结构胶粘接宽度Cs：", 24, 240, 225, 17],
  ["Label11", "result", "", 256, 240, 73, 17],
  ["Label14", "label", "mm", 336, 240, 25, 17],
  ["Label26", "label", "(横料承重时不考虑)", 352, 240, 113, 17],
  ["Label16", "label", "结构胶厚度:", 24, 272, 97, 17],
  ["Option1", "option", "面板高度为La", 168, 272, 97, 17],
  ["Option2", "option", "面板高度为Lb", 272, 272, 105, 17],
  ["Label20", "label", "本工程结构胶厚度ts为：", 32, 312, 137, 17],
  ["Label27", "result", "", 168, 312, 89, 17],
  ["Label28", "label", "mm", 264, 312, 25, 17],
  ["Label30", "label", "（ts不小于6mm，不大于12mm）", 280, 312, 169, 17],
  ["Label17", "label", "1.温度应力作用下，结构胶厚度ts：", 24, 344, 217, 25],
  ["Label18", "result", "", 336, 344, 73, 17],
  ["Label19", "label", "mm", 416, 344, 33, 17],
  ["Label25", "label", "2.地震作用下，根据楼层弹性层间位移角限值(结构类型)，结构胶厚度ts：", 24, 368, 417, 17],
  ["Check1(0)", "checkBox", "钢筋混凝土框架(1/550)", 24, 392, 297, 17],
  ["Label23(0)", "result", "", 336, 392, 73, 17],
  ["Label24", "label", "mm", 416, 392, 33, 17],
  ["Check1(1)", "checkBox", "钢砼框架-剪力墙，框架-核心筒，板柱-剪力墙(1/800)", 24, 416, 313, 17],
  ["Label23(1)", "result", "", 336, 416, 73, 17],
  ["Label29", "label", "mm", 416, 416, 33, 17],
  ["Check1(2)", "checkBox", "钢砼筒中筒，剪力墙(1/1000)", 24, 440, 313, 17],
  ["Label23(2)", "result", "", 336, 440, 73, 17],
  ["Label33", "label", "mm", 416, 440, 33, 17],
  ["Check1(3)", "checkBox", "钢砼框支层(1/1000)", 24, 464, 313, 17],
  ["Label23(3)", "result", "", 336, 464, 73, 17],
  ["Label35", "label", "mm", 416, 464, 25, 17],
  ["Check1(4)", "checkBox", "多、高层钢结构(1/300)", 24, 488, 313, 17],
  ["Label23(4)", "result", "", 336, 488, 73, 17],
  ["Label39", "label", "mm", 416, 488, 33, 17],
];

const RESULTS = ["Label8", "Label11", "Label18", "Label23(0)", "Label23(1)", "Label23(2)", "Label23(3)",
  "Label23(4)", "Label27"];
const FORWARD = ["Text2", "Text3", "Command1", "Text4", "Option2", "Check1(0)", "Check1(1)", "Check1(2)",
  "Check1(4)", "Check1(3)", "Text1"];
const WARNING = "硅酮结构胶采用的粘接厚度不应小于6mm，且不应大于12mm！";
const INITIAL_THICKNESSES = ["7.972", "5.481", "4.385", "4.385", "14.616"];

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

async function closeDialog(page) {
  await page.click("#message-ok");
  await page.waitForFunction(() => !document.getElementById("message").open);
}

// Sheets as the Windows window's tests calculate them, with what every result shows.
const SHEETS = [
  { name: "initial values", Text3: "2400", option1: false, ticks: [0, 1, 0, 0, 0],
    shown: ["9.375", "18.462", "5.029", ...INITIAL_THICKNESSES, "6.000"], warning: false },
  { name: "all types, panel height La", Text3: "2400", option1: true, ticks: [1, 1, 1, 1, 1],
    shown: ["9.375", "18.462", "3.143", "4.983", "3.426", "2.740", "2.740", "9.135", " 9.135"], warning: false },
  { name: "steel only", Text3: "2400", option1: false, ticks: [0, 0, 0, 0, 1],
    shown: ["9.375", "18.462", "5.029", ...INITIAL_THICKNESSES, " 14.616"], warning: true },
  { name: "no type", Text3: "2400", option1: false, ticks: [0, 0, 0, 0, 0],
    shown: ["9.375", "18.462", "5.029", ...INITIAL_THICKNESSES, "6.000"], warning: false },
  { name: "Lb 4000, steel only", Text3: "4000", option1: false, ticks: [0, 0, 0, 0, 1],
    shown: ["9.375", "21.818", "8.382", "13.287", "9.135", "7.308", "7.308", "24.359", " 24.359"], warning: true },
];

const HINTS = [
  { name: "Text2", text: "1,500", hint: "“1,500”将按 1 计算", Label8: "7" },
  { name: "Text2", text: "１５００", hint: "“１５００”将按 0 计算，请使用半角数字", Label8: "7" },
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
      title: "Vardelin", client: [466, 521], bar: "Vardelin", barIcon: true, barAbove: true,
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
      await type(page, "Text3", sheet.Text3);
      await page.click(sheet.option1 ? "#Option1" : "#Option2");
      for (const [i, ticked] of sheet.ticks.entries()) await tick(page, `Check1(${i})`, ticked === 1);
      await page.click("#Command1");
      assert.deepEqual(await results(page), sheet.shown, sheet.name);
      assert.deepEqual(await greyed(page), sheet.ticks.map((ticked) => ticked === 0), sheet.name);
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
      assert.deepEqual(seen, { shown: c.hint !== "", mark: c.hint, box: c.hint, description: c.hint,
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
    assert.deepEqual(await menu(), [["复制计算书", false], ["打印计算书…", false], ["关于 Vardelin", true]]);
    await page.keyboard.press("Escape");
    await page.click("#Command1");
    assert.deepEqual(await menu(), [["复制计算书", true], ["打印计算书…", true], ["关于 Vardelin", true]]);
    await page.click("#menu > button:first-child");
    const copied = await page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      return { text: await (await item.getType("text/plain")).text(), html: await (await item.getType("text/html")).text() };
    });
    assert.match(copied.text, /结果：Cs = 9\.375 mm/);
    assert.match(copied.html, /<table[^>]*>[\s\S]*9\.375/);

    // Printed, the page is the record alone.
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
    assert.match(about.text, /^Vardelin 1\.00\n/);
    assert.equal(about.icon, "information");
  },

  async "on a phone the window is scaled down whole: nothing cut, no sideways scrolling"() {
    const page = await open(url, { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    const fit = await page.evaluate(() => {
      const form1 = document.getElementById("Form1").getBoundingClientRect();
      const command1 = document.getElementById("Command1").getBoundingClientRect();
      return { scrollWidth: document.documentElement.scrollWidth, width: document.documentElement.clientWidth,
        left: form1.left, right: form1.right, scale: form1.width / 466, command1Height: command1.height,
        keypad: document.getElementById("Text1").inputMode };
    });
    assert.ok(fit.scrollWidth <= fit.width, `scroll width ${fit.scrollWidth} > ${fit.width}`);
    assert.ok(fit.left >= 0 && fit.right <= fit.width, `window from ${fit.left} to ${fit.right}`);
    assert.ok(fit.scale > 0.7 && fit.scale < 1, `scale ${fit.scale}`);
    assert.ok(Math.abs(fit.command1Height - 25 * fit.scale) < 0.01, "scaled as one, not reflowed");
    assert.equal(fit.keypad, "decimal");
    await page.tap("#Command1");
    assert.equal(await read(page, "Label8"), "9.375");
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
const only = process.argv[3] ?? "";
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
