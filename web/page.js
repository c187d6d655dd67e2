"use strict";
// The calculator's window in the page: built from the form's table and bound to the form's
// calculate command, both in the WebAssembly core. The script only draws and forwards: every
// caption, text, place and result comes from the core.
(() => {
  const form1 = document.getElementById("Form1");
  const windowBox = document.getElementById("window");
  const stage = document.getElementById("stage");
  const dialog = document.getElementById("message");
  const menu = document.getElementById("menu");

  let core = null;
  let daily = null;
  let commands = [];
  let record = null;
  let focusOrder = [];
  let focusAfterMessage = null;

  const element = (name) => document.getElementById(name);
  const create = (tag, properties) => Object.assign(document.createElement(tag), properties);

  function place(node, rect) {
    node.style.left = `${rect.left}px`;
    node.style.top = `${rect.top}px`;
    node.style.width = `${rect.width}px`;
    node.style.height = `${rect.height}px`;
  }

  function applyFont(node, font) {
    node.style.fontSize = `${font.points}pt`;
    if (font.bold) node.style.fontWeight = "bold";
    if (font.underline) node.style.textDecoration = "underline";
  }

  // An option or check box: the input carries the control's name, its label the caption, and the
  // two fill the control's rectangle.
  function choice(control, type) {
    const input = create("input", { type, id: control.name, checked: control.state === 1 });
    if (type === "radio") input.name = "panel-height";
    else input.indeterminate = control.state === 2;
    const box = create("span", { className: "choice" });
    box.append(input, create("label", { htmlFor: control.name, textContent: control.caption }));
    return box;
  }

  // A drop-down box: a list to choose from, or, where a text of one's own may be typed instead, a
  // text box with the list as its arrow, as the desktop draws it.
  function comboBox(control, id) {
    const list = create("select", { id: control.editable ? `${id}-list` : id });
    for (const item of control.items) list.append(create("option", { value: item, textContent: item }));
    list.value = control.caption;
    if (!control.editable) return list;
    const box = create("input", { type: "text", id, value: control.caption, autocomplete: "off", spellcheck: false });
    // No item stays chosen, so that choosing the one shown still puts it in the box.
    list.selectedIndex = -1;
    list.tabIndex = -1;
    list.addEventListener("change", () => {
      box.value = list.value;
      list.selectedIndex = -1;
      box.dispatchEvent(new Event("input", { bubbles: true }));
      box.focus();
    });
    box.addEventListener("keydown", (event) => {
      if ((event.altKey && event.key === "ArrowDown") || event.key === "F4") list.showPicker?.();
    });
    const node = create("span", { className: "combo" });
    node.append(box, list);
    return node;
  }

  // A control of the window or of the dialog, its element named `id`, placed in `container`.
  function build(control, container, id = control.name) {
    const inWindow = container === form1;
    let node;
    switch (control.kind) {
      case "frame": {
        const caption = create("span", { className: "frame-caption", id: `${id}-caption`, textContent: control.caption });
        node = create("div", { className: "frame", id });
        node.setAttribute("role", "group");
        node.setAttribute("aria-labelledby", caption.id);
        node.append(caption);
        break;
      }
      case "label":
        node = create("div", { className: "label", id, textContent: control.caption });
        break;
      case "result":
        node = create("output", { className: "result", id, textContent: control.caption });
        node.addEventListener("dblclick", () => selectAll(node));
        if (inWindow) {
          node.setAttribute("aria-label", control.description);
          node.setAttribute("aria-live", "off");  // read when visited, not all nine at every 计算
          node.addEventListener("contextmenu", (event) => resultMenu(event, node));
        }
        break;
      case "textBox":
        node = create("input", { type: "text", id, value: control.caption, autocomplete: "off", spellcheck: false });
        if (inWindow) {
          node.inputMode = "decimal";
          node.setAttribute("aria-label", control.description);
        }
        break;
      case "comboBox":
        node = comboBox(control, id);
        break;
      case "option":
        node = choice(control, "radio");
        break;
      case "checkBox":
        node = choice(control, "checkbox");
        break;
      case "button":
        node = create("button", { type: "button", className: "command", id, textContent: control.caption });
        if (inWindow) Object.assign(node, { title: daily.calculateTooltip, disabled: true });
        break;
    }
    place(node, control);
    applyFont(node, control.font);
    container.append(node);
    if (inWindow && control.kind === "textBox") addHintMark(node, control);
  }

  // The mark beside a text box whose text the calculation reads otherwise than it looks.
  function addHintMark(box, control) {
    const mark = create("span", { className: "hint-mark", id: `${control.name}Hint`, textContent: daily.hintMark });
    place(mark, control.hintMark);
    form1.append(mark);
    const update = () => {
      const hint = core.inputHint(control.name, box.value);
      mark.hidden = hint === "";
      mark.title = hint;
      box.title = core.boxTooltip(control.name, box.value);
      if (hint) box.setAttribute("aria-description", hint);
      else box.removeAttribute("aria-description");
    };
    box.addEventListener("input", update);
    update();
  }

  function selectAll(node) {
    const range = document.createRange();
    range.selectNodeContents(node);
    const selection = getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }

  // Plain text, and HTML where given, on the clipboard: from a copy event, which works in every
  // browser from a click or a key and also on a page opened from a file.
  function copy(text, html) {
    const write = (event) => {
      event.clipboardData.setData("text/plain", text);
      if (html) event.clipboardData.setData("text/html", html);
      event.preventDefault();
    };
    document.addEventListener("copy", write, { once: true });
    const copied = document.execCommand("copy");
    document.removeEventListener("copy", write);
    if (!copied && navigator.clipboard?.write) {
      const kinds = { "text/plain": new Blob([text], { type: "text/plain" }) };
      if (html) kinds["text/html"] = new Blob([html], { type: "text/html" });
      navigator.clipboard.write([new ClipboardItem(kinds)]).catch(() => {});
    }
  }

  // The window as the calculate command sees it.
  const page = {
    text: (name) => (element(name).tagName === "INPUT" ? element(name).value : element(name).textContent),
    setText: (name, text) => {
      const node = element(name);
      if (node.tagName !== "INPUT") {
        node.textContent = text;
        return;
      }
      node.value = text;
      node.dispatchEvent(new Event("input"));  // its hint follows the new text
    },
    selected: (name) => element(name).checked,
    tickState: (name) => (element(name).indeterminate ? 2 : element(name).checked ? 1 : 0),
    active: (name) => element(name).getAttribute("aria-disabled") !== "true",
    setActive: (name, active) => element(name).setAttribute("aria-disabled", String(!active)),
    showMessage,
    // A text's width in a print face, in twips (a CSS pixel is 15).
    measure: (text, style) => {
      measurer.font = printFont(style);
      return Math.ceil(measurer.measureText(text).width * 15);
    },
  };

  function showMessage(message) {
    closeMenu();
    focusAfterMessage = document.activeElement;
    element("message-title").textContent = message.title;
    element("message-text").textContent = message.text;
    element("message-icon").className = message.icon;
    dialog.showModal();
    element("message-ok").focus();
  }

  // The print faces as CSS fonts: the Song face, then the Song faces of the systems.
  let printSetup = null;
  const printFont = (style) => {
    const face = printSetup.faces[style];
    return `${face.bold ? "bold " : ""}${face.points}pt "${face.family}", SimSun, "Songti SC", "AR PL UMing CN", serif`;
  };
  const measurer = document.createElement("canvas").getContext("2d");
  const pt = (twips) => `${twips / 20}pt`;

  // The loads dialog, built afresh from the core's table each time it opens, as the desktop
  // windows make theirs. "确定" puts the loads it shows into the window.
  const loads = document.getElementById("loads");
  const dialogArea = document.getElementById("LoadsDialog");
  const inDialog = (name) => element(`LoadsDialog-${name}`);
  const dialogPage = {
    text: (name) => inDialog(name).value,
    setText: (name, text) => { inDialog(name).textContent = text; },
    setEnabled: (name, enabled) => { inDialog(name).disabled = !enabled; },
  };
  const windowQG = () => page.text("Text4");
  const updateLoads = () => core.updateLoads(dialogPage, windowQG());

  function deriveLoads() {
    const table = core.loadsDialog();
    element("loads-title").textContent = table.title;
    dialogArea.style.width = `${table.width}px`;
    dialogArea.style.height = `${table.height}px`;
    dialogArea.replaceChildren();
    for (const control of table.controls) build(control, dialogArea, `LoadsDialog-${control.name}`);
    updateLoads();
    loads.showModal();
    fitLoads();
    inDialog(table.focusOrder[0]).focus();
  }

  // On a narrow or a short screen the dialog is scaled down whole, as the window is.
  function fitLoads() {
    if (!loads.open) return;
    loads.style.transform = "";
    const { clientWidth: room, clientHeight: roomHeight } = document.documentElement;
    const width = loads.offsetWidth, height = loads.offsetHeight;
    const scale = Math.min(1, (room - 8) / width, (roomHeight - 8) / height);
    // Wider than the screen, the dialog stands at its left edge: moved back to the middle. Taller, it
    // stays centred.
    loads.style.transform = scale < 1 ? `translateX(${Math.min(0, (room - width) / 2)}px) scale(${scale})` : "";
  }

  function acceptLoads() {
    if (core.applyLoads(page)) loads.close();
  }

  // The record's pages for the printer, drawn as the print layout places every text and rule.
  function drawPrinted(printed) {
    const section = element("record");
    section.replaceChildren();
    for (let page = 0; page < printed.pages; ++page) {
      const sheet = create("div", { className: "print-page" });
      sheet.style.width = pt(printSetup.pageWidth);
      sheet.style.height = pt(printSetup.pageHeight);
      // A rule is a border, which prints whether or not the browser prints backgrounds.
      for (const rule of printed.rules.filter((each) => each.page === page)) {
        const line = create("div", { className: "print-rule" });
        const half = printSetup.ruleWidth / 2;
        line.style.left = pt(rule.left - half);
        line.style.top = pt(rule.top - half);
        line.style.width = pt(rule.right - rule.left + (rule.top === rule.bottom ? printSetup.ruleWidth : 0));
        line.style.height = pt(rule.bottom - rule.top + (rule.left === rule.right ? printSetup.ruleWidth : 0));
        line.style[rule.top === rule.bottom ? "borderTop" : "borderLeft"] = `${pt(printSetup.ruleWidth)} solid #000`;
        sheet.append(line);
      }
      for (const text of printed.texts.filter((each) => each.page === page)) {
        const span = create("span", { className: "print-text", textContent: text.text });
        span.style.left = pt(text.left);
        span.style.top = pt(text.top);
        span.style.font = printFont(text.style);
        span.style.lineHeight = pt(printSetup.faces[text.style].lineHeight);  // the text centred in it
        sheet.append(span);
      }
      section.append(sheet);
    }
  }

  // The record's pages, drawn when the page is printed, by the menu, its key or the browser.
  let printedDrawn = false;
  function drawPrintedRecord() {
    if (printedDrawn || !record) return;
    drawPrinted(core.printedRecord(page));
    printedDrawn = true;
  }

  function showRecord(shown) {
    record = shown;
    printedDrawn = false;
    element("record").replaceChildren();
    document.body.classList.toggle("has-record", record !== null);
  }

  function calculate() {
    showRecord(core.calculate(page));
  }

  // A command of the window, as its menu entry, key or button runs it; a result's commands act on
  // that result.
  function run(id, result = null) {
    if (dialog.open || loads.open || scheduling) return;
    const command = commands.find((each) => each.id === id);
    if (command.withRecord && !record) return;
    switch (id) {
      case "calculate": calculate(); break;
      case "copyRecord": copy(record.text, record.html); break;
      case "printRecord":
        drawPrintedRecord();
        print();
        break;
      case "copyScheduleTemplate": {
        const table = core.scheduleTemplate(page);
        copy(table.text, table.html);
        break;
      }
      case "calculateClipboardSchedule":
        navigator.clipboard.readText().then(scheduleFromClipboard, () => showMessage(daily.pasteScheduleMessage));
        break;
      case "openSchedule": fileInput.click(); break;
      case "deriveLoads": deriveLoads(); break;
      case "about": showMessage(daily.aboutMessage); break;
      case "copyResult": {
        const selection = getSelection();
        copy(core.resultToCopy(result.textContent, result.contains(selection.anchorNode) ? selection.toString() : ""));
        break;
      }
      case "selectResult": selectAll(result); break;
    }
  }

  // A schedule's record becomes the window's record; the message says how the schedule went.
  function finishSchedule(done) {
    if (done.record) showRecord(done.record);
    showMessage(done.message);
  }

  // A schedule a slice of rows at a time: the window stays responsive, and a long one shows how far
  // it has come. Commands wait meanwhile.
  let scheduling = false;
  async function calculateSchedule(text, finish) {
    const job = new core.PageSchedule(page, text);
    const progress = element("progress");
    scheduling = true;
    try {
      const started = performance.now();
      while (job.step(400)) {
        if (performance.now() - started > 150) {
          progress.textContent = job.progress();
          progress.hidden = false;
        }
        await new Promise((done) => setTimeout(done, 0));
      }
      return finish(job);
    } finally {
      job.delete();
      progress.hidden = true;
      scheduling = false;
    }
  }

  async function scheduleFromClipboard(text) {
    const done = await calculateSchedule(text, (job) => job.fromClipboard());
    if (done.results) copy(done.results.text, done.results.html);
    finishSchedule(done);
  }

  // A schedule file, chosen or dropped on the window: decoded as the core finds it encoded, its
  // results downloaded beside it.
  async function scheduleFromFile(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (core.isWorkbook(file.name, bytes.subarray(0, 512))) return workbookFromFile(file, bytes);
    const encoding = core.encodingOf(bytes.subarray(0, daily.readPiece));
    const done = await calculateSchedule(new TextDecoder(encoding.name).decode(bytes), (job) => job.fromFile(file.name));
    if (done.results) {
      // The byte-order mark again, which the text lost on its way out of the core.
      const csv = new Blob([new Uint8Array([0xEF, 0xBB, 0xBF]), done.results.csv.replace(/^\uFEFF/, "")],
        { type: "text/csv;charset=utf-8" });
      const link = create("a", { download: done.resultsFile, href: URL.createObjectURL(csv) });
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }
    finishSchedule(done);
  }

  // The workbooks' module, loaded the first time a workbook is opened: from the server, or from the
  // text the page in one file carries.
  let workbookModule = null;
  async function workbooks() {
    if (!workbookModule) {
      const inline = document.getElementById("vardelin-workbook");
      const src = inline ? URL.createObjectURL(new Blob([inline.textContent], { type: "text/javascript" }))
        : "vardelin_workbook.js";
      await new Promise((loaded, failed) => {
        document.head.append(create("script", { src, onload: loaded, onerror: failed }));
      });
      workbookModule = await VardelinWorkbook();
    }
    return workbookModule;
  }

  // A workbook (.xlsx, .ods): its panel sheet read by the workbooks' module, calculated by the core,
  // the results downloaded beside it as a workbook.
  async function workbookFromFile(file, bytes) {
    const module = await workbooks();
    const read = module.readWorkbook(bytes, file.name);
    const done = core.scheduleFromWorkbook(page, read, file.name);
    if (done.results) {
      const bytesOut = module.writeWorkbook(done, read.layout);
      const xlsx = new Blob([bytesOut], { type: "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" });
      const link = create("a", { download: done.resultsFile, href: URL.createObjectURL(xlsx) });
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }
    finishSchedule(done);
  }

  const fileInput = create("input", { type: "file", hidden: true });
  fileInput.addEventListener("change", () => {
    if (fileInput.files.length) scheduleFromFile(fileInput.files[0]);
    fileInput.value = "";
  });

  // The entries of a menu from the command table: [caption, action, enabled], null for a line.
  function menuEntries(menuOf, result = null) {
    const entries = [];
    for (const command of commands.filter((each) => each.menu === menuOf)) {
      if (command.separatorBefore) entries.push(null);
      entries.push([command.caption, () => run(command.id, result), !command.withRecord || record !== null]);
    }
    return entries;
  }

  function closeMenu() {
    menu.hidden = true;
    menu.replaceChildren();
  }

  // A small context menu of [caption, action, enabled] entries; null draws a separator.
  function openMenu(event, entries) {
    event.preventDefault();
    closeMenu();
    for (const entry of entries) {
      if (!entry) {
        menu.append(document.createElement("hr"));
        continue;
      }
      const [caption, action, enabled = true] = entry;
      const item = create("button", { type: "button", textContent: caption, disabled: !enabled });
      item.setAttribute("role", "menuitem");
      item.addEventListener("click", () => {
        closeMenu();
        action();
      });
      menu.append(item);
    }
    menu.hidden = false;
    const x = Math.min(event.clientX, innerWidth - menu.offsetWidth - 2);
    const y = Math.min(event.clientY, innerHeight - menu.offsetHeight - 2);
    menu.style.left = `${Math.max(0, x)}px`;
    menu.style.top = `${Math.max(0, y)}px`;
    menu.querySelector("button:enabled")?.focus();
  }

  function resultMenu(event, result) {
    event.stopPropagation();
    openMenu(event, menuEntries("result", result));
  }

  function windowMenu(event) {
    if (event.target instanceof HTMLInputElement && event.target.type === "text") return;
    openMenu(event, menuEntries("window"));
  }

  // Whether a key goes down as a command's key: a letter by its place on the keyboard, whatever
  // the layout types there.
  function isKeyOf(event, shortcut) {
    if (!shortcut.key || shortcut.ctrl !== (event.ctrlKey || event.metaKey) || shortcut.shift !== event.shiftKey) return false;
    return shortcut.key.length === 1 ? event.code === `Key${shortcut.key}` : event.key === shortcut.key;
  }

  // Tab and Shift+Tab go round the window's focus order, on the selected option only.
  function moveFocus(backwards) {
    const stops = focusOrder.map(element).filter((node) => !node.disabled && (node.type !== "radio" || node.checked));
    const at = stops.indexOf(document.activeElement);
    const next = at < 0 ? 0 : (at + (backwards ? stops.length - 1 : 1)) % stops.length;
    stops[next].focus();
  }

  function onKey(event) {
    if (dialog.open || loads.open) return;
    if (!menu.hidden) {
      const items = [...menu.querySelectorAll("button:enabled")];
      const at = items.indexOf(document.activeElement);
      if (event.key === "Escape" || event.key === "Tab") closeMenu();
      else if (event.key === "ArrowDown") items[(at + 1) % items.length].focus();
      else if (event.key === "ArrowUp") items[(at + items.length - 1) % items.length].focus();
      else return;
      event.preventDefault();
      return;
    }
    const ctrl = event.ctrlKey || event.metaKey;
    if (event.key === "Tab" && !ctrl && !event.altKey) {
      event.preventDefault();
      moveFocus(event.shiftKey);
      return;
    }
    const command = commands.find((each) => isKeyOf(event, each.shortcut));
    if (command) {
      event.preventDefault();
      run(command.id);
    }
  }

  // Below the window's width or height the whole window is scaled down as one, never reflowed: a
  // phone upright is narrow, on its side short.
  function fit() {
    windowBox.style.transform = "";
    const width = windowBox.offsetWidth;
    const height = windowBox.offsetHeight;
    const { clientWidth: room, clientHeight: roomHeight } = document.documentElement;
    const scale = Math.min(1, room / width, roomHeight / height);
    windowBox.style.transform = scale < 1 ? `scale(${scale})` : "";
    stage.style.width = `${width * scale}px`;
    stage.style.height = `${height * scale}px`;
    stage.style.marginTop = scale < 1 ? "0" : "";
  }

  function start(module) {
    core = module;
    daily = core.dailyUse();
    fileInput.accept = daily.scheduleFileTypes;
    commands = core.commands();
    printSetup = core.printSetup();
    document.head.append(create("style", {
      textContent: `@page { size: ${pt(printSetup.pageWidth)} ${pt(printSetup.pageHeight)}; margin: 0; }` }));
    const window1 = core.window();
    focusOrder = window1.focusOrder;
    form1.style.width = `${window1.width}px`;
    form1.style.height = `${window1.height}px`;
    applyFont(form1, window1.font);
    document.documentElement.style.setProperty("--greyed", daily.greyedColour);
    for (const control of core.controls()) build(control, form1);
    fit();
    addEventListener("resize", fit);
    addEventListener("resize", fitLoads);

    document.addEventListener("keydown", onKey);
    addEventListener("beforeprint", drawPrintedRecord);
    document.body.append(fileInput);
    // A schedule pasted outside the text boxes, or a schedule file dropped on the window.
    document.addEventListener("paste", (event) => {
      if (dialog.open || loads.open || scheduling || event.target instanceof HTMLInputElement) return;
      event.preventDefault();
      scheduleFromClipboard(event.clipboardData.getData("text/plain"));
    });
    windowBox.addEventListener("dragover", (event) => event.preventDefault());
    windowBox.addEventListener("drop", (event) => {
      event.preventDefault();
      if (!dialog.open && !scheduling && event.dataTransfer.files.length) scheduleFromFile(event.dataTransfer.files[0]);
    });
    form1.addEventListener("contextmenu", windowMenu);
    document.addEventListener("pointerdown", (event) => {
      if (!menu.hidden && !menu.contains(event.target)) closeMenu();
    });
    dialog.addEventListener("close", () => {
      focusAfterMessage?.focus();
      focusAfterMessage = null;
    });
    dialogArea.addEventListener("input", updateLoads);
    dialogArea.addEventListener("change", updateLoads);
    dialogArea.addEventListener("click", (event) => {
      if (event.target.id === "LoadsDialog-OkButton") acceptLoads();
      if (event.target.id === "LoadsDialog-CancelButton") loads.close();
    });
    // Enter presses "确定" while it can be pressed, as a dialog's default button.
    dialogArea.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.target.tagName === "BUTTON") return;
      event.preventDefault();
      acceptLoads();
    });
    loads.addEventListener("close", () => element(focusOrder[0]).focus());
    element("message-ok").textContent = daily.ok;
    element("message-ok").addEventListener("click", () => dialog.close());
    const buttons = commands.filter((command) => command.button);
    for (const command of buttons) element(command.button).addEventListener("click", () => run(command.id));
    element(focusOrder[0]).focus();
    for (const command of buttons) element(command.button).disabled = false;
    document.documentElement.dataset.ready = "true";
    performance.mark("vardelin-ready");
  }

  // The Song face is decoded while the core compiles, so the window is laid out in it at once.
  document.fonts.load('12px "宋体"', "计算").catch(() => {});
  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    navigator.serviceWorker.register("service_worker.js").catch(() => {});
  }
  VardelinCore().then(start);
})();
