// Copyright 2026 Scrivlet. All Rights Reserved.
//
// Browser tests of `scrivlet serve` fitting the person at the browser: text from input methods, the
// window's size and pixel density, the keyboard without a mouse, and the pointer's shape. Each case
// runs in a fresh page of its own browser context (viewport and device pixel ratio per case). Same
// arguments and exit codes as ServePageTest.js.
//
//   node ServePageFitTest.js --program build/default/bin/scrivlet --root . --out build/default/browser
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const { suitePaths, parseNodes, nodeByComment, runCases } = require("./ServePage");

const { options, program, outDir, demoAsset } = suitePaths(process.argv);

const cases = [];
/** A case; view is the browser context's viewport and device scale factor. */
function testCase(name, view, body) {
	cases.push({ name, view, body: (editor, shot, context) => body(editor, shot, editor.page, context) });
}
const usualView = { width: 1320, height: 960, scale: 1 };

/** Text committed through the IME: a composition shown as it is typed, then the committed words. */
async function compose(editor, session, composing, committed) {
	for (let length = 1; length <= composing.length; length++) {
		const part = composing.slice(0, length);
		await session.send("Input.imeSetComposition", { text: part, selectionStart: part.length, selectionEnd: part.length });
	}
	await session.send("Input.insertText", { text: committed });
	await editor.settle();
}

testCase("text-from-input-methods-arrives-whole", usualView, async (editor, shot, page) => {
	const session = await page.context().newCDPSession(page);
	await editor.clickText("Branch");
	await editor.press("Control+Alt+c");
	// The title as an accent pop-up or dictation gives it: text with no key behind it.
	await page.keyboard.insertText("Größe");
	await editor.settle();
	await shot("title-inserted");
	await editor.press("Enter");
	let box = nodeByComment(parseNodes(await editor.savedAsset()), "Größe");
	assert.ok(box, "the title arrives whole: " + parseNodes(await editor.savedAsset()).map((node) => node.properties.NodeComment).filter(Boolean).join(", "));

	// The note: typed keys, inserted text and IME compositions, in the order they came.
	const title = await editor.textCentre("Größe");
	const branch = await editor.textCentre("Branch");
	await editor.click({ x: title.left + 4, y: branch.top - 6 });
	await editor.type("a ");
	await page.keyboard.insertText("ćma ");
	await compose(editor, session, "にほんご", "日本語");
	await editor.type(" 5");
	await page.keyboard.insertText("€");
	await shot("note-composed");
	const emptyGraph = await editor.textCentre("Event Tick");
	await editor.click({ x: emptyGraph.x + 300, y: emptyGraph.y + 150 });
	box = nodeByComment(parseNodes(await editor.savedAsset()), "Größe");
	assert.match(box.properties.NoteText, /^INVTEXT\("a ćma 日本語 5€"\)$/, "the note holds every character, once, in order");
	await editor.textCentre("a ćma 日本語 5€");
	await shot("note-committed");
});

/** Where the picture lies in the page and what it is drawn as. */
function pictureLayout(page) {
	return page.evaluate(() => {
		const canvas = document.querySelector("#picture canvas");
		const chrome = document.querySelector("#frame svg");
		const rect = canvas.getBoundingClientRect();
		const frame = document.getElementById("frame");
		const chromeRect = chrome.getBoundingClientRect();
		return {
			left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom, width: rect.width, height: rect.height,
			drawnWidth: window.scrivletFrame.size().width, drawnHeight: window.scrivletFrame.size().height,
			pixelWidth: canvas.width, pixelHeight: canvas.height,
			chromeOver: chromeRect.left === rect.left && chromeRect.top === rect.top && chromeRect.width === rect.width && chromeRect.height === rect.height,
			frameWidth: frame.clientWidth, frameHeight: frame.clientHeight,
			windowWidth: window.innerWidth, windowHeight: window.innerHeight,
			scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
			rasters: chrome.querySelectorAll("image").length, ratio: window.devicePixelRatio,
		};
	});
}

/** The picture fills the page's room for it, at one frame pixel a CSS pixel, and the page does not scroll. */
async function assertFills(editor, label) {
	await editor.settle();
	const layout = await pictureLayout(editor.page);
	const where = label + ": " + JSON.stringify(layout);
	assert.ok(layout.right <= layout.windowWidth && layout.bottom <= layout.windowHeight, "the picture is inside the window, " + where);
	assert.ok(layout.scrollWidth <= layout.windowWidth && layout.scrollHeight <= layout.windowHeight, "the page does not scroll, " + where);
	assert.ok(Math.abs(layout.width - layout.frameWidth) <= 1 && Math.abs(layout.height - layout.frameHeight) <= 1, "the picture fills the frame, " + where);
	assert.ok(layout.frameWidth >= layout.windowWidth - 40, "the frame takes the window's width, " + where);
	assert.equal(layout.drawnWidth, layout.width, "one frame pixel is one CSS pixel across, " + where);
	assert.equal(layout.drawnHeight, layout.height, "and down, " + where);
	assert.equal(layout.pixelWidth, Math.round(layout.drawnWidth * layout.ratio), "the canvas has a pixel for each device pixel across, sharp at any density, " + where);
	assert.equal(layout.pixelHeight, Math.round(layout.drawnHeight * layout.ratio), "and down, " + where);
	assert.ok(layout.chromeOver, "the chrome lies exactly over the graph, " + where);
	assert.equal(layout.rasters, 0, "the chrome is vectors only");
	return layout;
}

const windowViews = [
	{ name: "small-laptop-1024x700", view: { width: 1024, height: 700, scale: 1 } },
	{ name: "full-hd-1920x1080", view: { width: 1920, height: 1080, scale: 1 } },
	{ name: "high-dpi-1280x800-at-2x", view: { width: 1280, height: 800, scale: 2 } },
];
for (const { name, view } of windowViews) {
	testCase("the-editor-fills-the-window-" + name, view, async (editor, shot, page) => {
		const layout = await assertFills(editor, "opened");
		assert.equal(layout.ratio, view.scale, "the device pixel ratio");
		// The drawn nodes are where a press lands, at this size and density.
		await editor.clickText("Branch");
		assert.deepEqual((await editor.status()).selection, ["Branch"], "a click on a node selects it");
		await shot("filled");
	});
}

testCase("the-editor-follows-the-window-as-it-is-resized", usualView, async (editor, shot, page) => {
	const before = await assertFills(editor, "opened");
	await page.setViewportSize({ width: 900, height: 620 });
	await page.waitForFunction((width) => window.scrivletFrame.size().width < width, before.drawnWidth);
	const narrower = await assertFills(editor, "made smaller");
	assert.ok(narrower.drawnWidth < before.drawnWidth && narrower.drawnHeight < before.drawnHeight, "the editor's window shrank with it");
	await shot("smaller");
	await page.setViewportSize({ width: 1600, height: 1000 });
	await page.waitForFunction((width) => window.scrivletFrame.size().width > width, before.drawnWidth);
	await assertFills(editor, "made larger");
	await editor.clickText("Delay");
	assert.deepEqual((await editor.status()).selection, ["Delay"], "a click after the resizes lands on what is drawn");
	await shot("larger");
});

testCase("the-keyboard-alone-works-the-page", usualView, async (editor, shot, page) => {
	// Playwright starts catching file choosers only once the browser has been told to, which a listener
	// asks for without waiting; one made now is in place long before Open… opens the chooser below.
	const chooser = page.waitForEvent("filechooser", { timeout: 120000 });
	// The graph has the keys from the start: no click first.
	await editor.press("Control+Alt+c");
	await editor.type("Keys");
	await editor.press("Enter");
	assert.ok(nodeByComment(parseNodes(await editor.savedAsset()), "Keys"), "a note comment made and titled from the keyboard alone");
	await shot("typed-at-once");

	// Tab leaves the graph for the page's controls, in order, and comes back to it.
	const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
	assert.equal(await focused(), "keys", "the graph has the keyboard");
	await page.keyboard.press("Tab");
	assert.equal(await focused(), "open", "Tab goes to Open…");
	await page.keyboard.press("Tab");
	assert.equal(await focused(), "save", "then to Save");
	await shot("save-focused");
	await page.keyboard.press("Tab");
	assert.equal(await focused(), "keys", "then back to the graph");
	await page.keyboard.press("Shift+Tab");
	assert.equal(await focused(), "save", "Shift+Tab goes back");
	const nodesBefore = (await editor.status()).nodes;

	// Save by keyboard downloads the graph; Open… by keyboard opens the file chooser and the file picked.
	const download = page.waitForEvent("download");
	await page.keyboard.press("Enter");
	const saved = fs.readFileSync(await (await download).path(), "utf8");
	assert.ok(nodeByComment(parseNodes(saved), "Keys"), "Enter on Save downloads the graph");
	// The page learns the graph is saved, so opening another asks nothing.
	await page.waitForFunction(() => window.scrivletStats.status && window.scrivletStats.status.unsaved === false, null, { timeout: 5000 });
	await page.keyboard.press("Shift+Tab");
	assert.equal(await focused(), "open");
	await page.keyboard.press("Enter");
	await (await chooser).setFiles({ name: "Small.t3d", mimeType: "text/plain", buffer: Buffer.from("Begin Object Class=/Script/Engine.EdGraph Name=\"Small\"\nEnd Object\n") });
	await page.waitForFunction(() => window.scrivletStats.status && window.scrivletStats.status.asset === "Small.t3d");
	assert.equal((await editor.status()).nodes, 0, "the picked file is open (it was " + nodesBefore + " nodes)");
	assert.equal(await focused(), "keys", "and the graph has the keyboard again");
	await editor.press("Control+Alt+c");
	assert.equal((await editor.status()).nodes, 1, "keys reach the opened graph");
	await shot("opened-by-keyboard");
});

/** The drawn body of the note comment titled title: the smallest tall rectangle around its title. */
async function boxRect(editor, title) {
	const point = await editor.textCentre(title);
	return editor.page.evaluate(({ x, y }) => {
		let best = null;
		for (const shape of window.scrivletFrame.shapes()) {
			const box = { left: shape.left, top: shape.top, right: shape.right, bottom: shape.bottom, width: shape.right - shape.left, height: shape.bottom - shape.top };
			if ((shape.kind === "fill" || shape.kind === "outline") && box.left <= x && x <= box.right && box.top <= y && y <= box.bottom && box.height > 100 && (!best || box.width * box.height < best.width * best.height)) {
				best = { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height };
			}
		}
		return best;
	}, point);
}

testCase("the-pointer-shows-what-a-press-will-do", usualView, async (editor, shot, page) => {
	const cursorAt = async (point) => {
		await page.mouse.move(point.x, point.y);
		await editor.settle();
		return page.evaluate(() => getComputedStyle(document.getElementById("picture")).cursor);
	};
	const box = await boxRect(editor, "Player setup");
	assert.ok(box, "the box Player setup is drawn");
	const note = await editor.textCentre("Runs once when play starts.");
	const title = await editor.textCentre("Player setup");
	const places = [
		["the right border", { x: box.right - 3, y: (box.top + box.bottom) / 2 }, "ew-resize"],
		["the bottom border", { x: (box.left + box.right) / 2, y: box.bottom - 3 }, "ns-resize"],
		["the bottom-right corner", { x: box.right - 3, y: box.bottom - 3 }, "nwse-resize"],
		["the note, not being edited (a drag from it draws a marquee)", note, "default"],
		["the title, not being edited", title, "default"],
		["the empty graph", { x: box.right + 40, y: box.bottom + 40 }, "default"],
		["the right border again", { x: box.right - 3, y: (box.top + box.bottom) / 2 }, "ew-resize"],
		["a node", await editor.textCentre("Event Tick"), "default"],
	];
	for (const [where, point, expected] of places) {
		assert.equal(await cursorAt(point), expected, "the pointer over " + where);
	}
	await cursorAt({ x: box.right - 3, y: box.bottom - 3 });
	await shot("corner-hovered");
	// A note or a title being edited takes the text beam.
	await editor.click(note);
	assert.equal(await cursorAt({ x: note.x + 2, y: note.y }), "text", "the pointer over the note being edited");
	await shot("note-edited");
	await editor.press("Escape");
	await page.mouse.dblclick(title.x, title.y);
	await editor.settle();
	assert.equal(await cursorAt({ x: title.x + 1, y: title.y }), "text", "the pointer over the title being edited");
	await editor.press("Escape");
});

/** The label of the innermost lit menu row (under the pointer or the arrow keys, or whose submenu is open), or null. */
function litRow(page) {
	return page.evaluate(() => {
		const light = Array.from(document.querySelectorAll("#frame svg g.menu rect.menu-highlight, #frame svg g.menu rect.menu-open")).pop();
		if (!light) {
			return null;
		}
		const band = light.getBoundingClientRect();
		const text = Array.from(light.parentElement.querySelectorAll("text")).find((label) => {
			const box = label.getBoundingClientRect();
			return box.top >= band.top - 1 && box.bottom <= band.bottom + 1;
		});
		return text ? text.textContent : "";
	});
}

/** The drawn menu boxes, outermost first, as page rectangles. */
function menuBoxes(page) {
	return page.evaluate(() => Array.from(document.querySelectorAll("#frame svg g.menu > rect:first-child")).map((rect) => {
		const box = rect.getBoundingClientRect();
		return { left: box.left, right: box.right, top: box.top };
	}));
}

async function shownTexts(page) {
	return page.evaluate(() => window.scrivletFrame.texts().map((text) => text.text));
}

testCase("menus-take-the-arrow-keys-enter-and-escape", usualView, async (editor, shot, page) => {
	await editor.rightClick(await editor.textCentre("Player setup"));
	assert.equal(await litRow(page), null, "nothing is lit before a key");
	let steps = 0;
	while ((await litRow(page)) !== "Comment Properties" && steps++ < 20) {
		await editor.press("ArrowDown");
	}
	assert.equal(await litRow(page), "Comment Properties", "Down walks the rows to Comment Properties");
	await shot("lit-by-keys");
	await editor.press("ArrowRight");
	assert.ok((await shownTexts(page)).includes("Comment Color..."), "Right opens the submenu");
	const firstRow = await litRow(page);
	assert.ok(firstRow && firstRow !== "Comment Properties", "its first row is lit: " + firstRow);
	await editor.press("ArrowLeft");
	assert.ok(!(await shownTexts(page)).includes("Comment Color..."), "Left closes the submenu");
	assert.equal(await litRow(page), "Comment Properties", "and lights its row again");
	await editor.press("Enter");
	steps = 0;
	while ((await litRow(page)) !== "Comment Color..." && steps++ < 20) {
		await editor.press("ArrowDown");
	}
	assert.equal(await litRow(page), "Comment Color...", "Down walks the submenu");
	await editor.press("ArrowUp");
	assert.notEqual(await litRow(page), "Comment Color...", "Up goes back a row");
	await editor.press("ArrowDown");
	await shot("submenu-by-keys");
	await editor.press("Enter");
	assert.ok((await shownTexts(page)).includes("Cancel"), "Enter on Comment Color... opens the colour picker");
	await shot("picker-by-keys");
	await editor.clickText("Cancel");

	await editor.rightClick(await editor.textCentre("Player setup"));
	await editor.press("ArrowDown");
	await editor.press("Escape");
	assert.equal(await menuBoxes(page).then((boxes) => boxes.length), 0, "Escape closes the menu");
	assert.equal((await editor.status()).nodes, 15, "the keys changed nothing in the graph");

	// The graph's action menu takes them too.
	const tick = await editor.textCentre("Event Tick");
	await editor.rightClick({ x: tick.x + 300, y: tick.y + 150 });
	assert.ok((await shownTexts(page)).includes("Add Comment..."), "the action menu is open");
	await editor.press("ArrowDown");
	assert.equal(await litRow(page), "Add Comment...", "Down lights its first action");
	await shot("action-menu-by-keys");
	await editor.press("Enter");
	assert.equal((await editor.status()).nodes, 16, "Enter works the lit action");
});

testCase("menu-rows-light-under-the-pointer-and-submenus-open-on-hover-to-the-side-with-room", { width: 1000, height: 800, scale: 1 }, async (editor, shot, page) => {
	const box = await boxRect(editor, "Player setup");
	const title = await editor.textCentre("Player setup");
	await editor.rightClick({ x: box.right - 12, y: title.y });
	const rows = await menuBoxes(page);
	assert.equal(rows.length, 1, "a context menu is open");
	const properties = await editor.textCentre("Comment Properties");
	await page.mouse.move(properties.x, properties.y, { steps: 3 });
	await editor.settle();
	assert.equal(await litRow(page), "Comment Properties", "the row under the pointer is lit");
	assert.ok((await shownTexts(page)).includes("Comment Color..."), "hovering the row opens its submenu, no click");
	const [menu, submenu] = await menuBoxes(page);
	const width = await page.evaluate(() => document.querySelector("#frame svg").getBoundingClientRect().right);
	assert.ok(submenu.left < menu.left && submenu.right <= width, "the submenu opens to the left, inside the window: " + JSON.stringify({ menu, submenu, width }));
	await shot("submenu-flipped");
	const colour = await editor.textCentre("Comment Color...");
	await page.mouse.move(colour.x, colour.y, { steps: 3 });
	await editor.settle();
	assert.equal(await litRow(page), "Comment Color...", "the submenu's row under the pointer is lit");
});

testCase("the-font-size-box-shows-the-digits-as-they-are-typed", usualView, async (editor, shot, page) => {
	await editor.rightClick(await editor.textCentre("Player setup"));
	await editor.clickText("Comment Properties");
	await editor.click(await editor.textCentre("Font Size", { prefix: true }));
	await editor.press("Backspace");
	await editor.press("Backspace");
	await editor.type("2");
	assert.ok((await shownTexts(page)).includes("Font Size  [ 2 ]"), "the first digit shows: " + (await shownTexts(page)).filter((text) => text.startsWith("Font Size")));
	await editor.type("4");
	assert.ok((await shownTexts(page)).includes("Font Size  [ 24 ]"), "and the second");
	await shot("typing-the-size");
	await editor.press("Enter");
	const box = nodeByComment(parseNodes(await editor.savedAsset()), "Player setup");
	assert.equal(box.properties.FontSize, "24", "Enter sets the size typed");
});

testCase("the-colour-picker-offers-the-engine-pickers-controls", usualView, async (editor, shot, page) => {
	await editor.rightClick(await editor.textCentre("Player setup"));
	await editor.clickText("Comment Properties");
	await editor.clickText("Comment Color...");
	const partAt = (selector, across, down) => page.evaluate(({ selector, across, down }) => {
		const rect = document.querySelector("#frame svg " + selector).getBoundingClientRect();
		return { x: rect.left + rect.width * across, y: rect.top + rect.height * down };
	}, { selector, across, down });
	const values = () => page.evaluate(() => Array.from(document.querySelectorAll("#frame svg text.picker-value")).map((text) => text.textContent));
	await shot("picker-open");
	// Hue 0 from the hue bar, then full saturation and value from the area's top-right corner: red.
	await editor.click(await partAt("rect.picker-hue", 0.5, 0.002));
	await editor.click(await partAt("rect.picker-area", 0.998, 0.002));
	let shown = await values();
	for (const expected of ["R 1.000", "G 0.000", "B 0.000", "H 0.0", "S 1.000", "V 1.000", "Hex sRGB FF0000FF"]) {
		assert.ok(shown.some((text) => text.startsWith(expected.slice(0, 2)) && text.startsWith(expected.slice(0, 5))), expected + " in " + shown.join(" | "));
	}
	assert.ok(shown.includes("Hex sRGB FF0000FF"), "the hex sRGB of red: " + shown.join(" | "));
	// A drag down the area's right edge to half way: the value follows the pointer, the hue stays.
	await editor.drag(await partAt("rect.picker-area", 0.998, 0.1), await partAt("rect.picker-area", 0.998, 0.5));
	shown = await values();
	assert.ok(shown.includes("V 0.500") || shown.includes("V 0.502") || shown.some((text) => /^V 0\.49\d$/.test(text)), "half the value: " + shown.join(" | "));
	await editor.click(await partAt("rect.picker-alpha", 0.5, 0.5));
	shown = await values();
	assert.ok(shown.some((text) => /^A 0\.5\d\d$|^A 0\.49\d$/.test(text)), "half the alpha: " + shown.join(" | "));
	await shot("picked");
	// The hex sRGB field takes what is typed; Enter sets it, the alpha with it.
	await editor.click(await partAt("rect.picker-hex", 0.5, 0.5));
	await editor.type("#FF00007F");
	assert.ok((await values()).includes("Hex sRGB #FF00007F|"), "the field shows what is typed: " + (await values()).join(" | "));
	await editor.press("Enter");
	shown = await values();
	assert.ok(shown.includes("Hex sRGB FF00007F") && shown.includes("R 1.000") && shown.includes("V 1.000"), "Enter sets the colour typed: " + shown.join(" | "));
	await shot("hex-typed");
	await editor.clickText("OK");
	const colour = nodeByComment(parseNodes(await editor.savedAsset()), "Player setup").properties.CommentColor;
	assert.match(colour, /R=1\.0+,G=0\.0+,B=0\.0+,A=0\.49/, "the box takes the colour picked: " + colour);
	assert.equal((await editor.status()).undo, "Edit Comment Color", "one undo step");
});

function main() {
	return runCases(cases, {
		program, asset: demoAsset, outDir, only: options.case,
		contextOptions: (testCase) => ({ viewport: { width: testCase.view.width, height: testCase.view.height }, deviceScaleFactor: testCase.view.scale }),
	});
}

main().then((code) => process.exit(code), (error) => {
	console.error(error);
	process.exit(1);
});
