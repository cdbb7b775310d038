// Copyright 2026 Scrivlet. All Rights Reserved.
//
// Browser tests of `scrivlet serve`: Debian's chromium, headless, driven by playwright-core against
// the editor on a free loopback port, doing by hand what a person does. A screenshot of the page is
// kept after every step (--out DIR). Exits 0 when every case passes, 1 when one fails, 77 (skipped)
// when chromium or playwright-core is not installed.
//
//   node ServePageTest.js --program build/default/bin/scrivlet --root . --out build/default/browser
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const path = require("path");
const { suitePaths, EditorPage, parseNodes, nodeByComment, runCases } = require("./ServePage");

const { root, program, outDir, demoAsset } = suitePaths(process.argv);

function nodeByName(nodes, name) {
	return nodes.find((node) => node.name === name);
}

function position(node) {
	return { x: Number(node.properties.NodePosX || 0), y: Number(node.properties.NodePosY || 0) };
}

const cases = [];
function testCase(name, body) {
	cases.push({ name, body });
}

testCase("wrap-three-nodes-write-drag-undo-redo", async (editor, shot) => {
	await shot("opened");
	await editor.clickText("Branch");
	await editor.clickText("Print String", ["Control"]);
	await editor.clickText("Delay", ["Control"]);
	assert.deepEqual((await editor.status()).selection.length, 3, "three nodes selected by click and Ctrl+click");
	await shot("three-selected");

	await editor.press("Control+Alt+c");
	const wrapped = await editor.status();
	assert.equal(wrapped.nodes, 16, "Ctrl+Alt+C adds a note comment");
	await shot("wrapped");

	// Title editing starts at once.
	await editor.type("Output");
	await editor.press("Enter");
	let nodes = parseNodes(await editor.savedAsset());
	const box = nodeByComment(nodes, "Output");
	assert.ok(box, "the new box is titled Output");
	await shot("titled");

	// The body: left of the enclosed nodes, between them.
	const title = await editor.textCentre("Output");
	const printString = await editor.textCentre("Print String");
	const delay = await editor.textCentre("Delay");
	await editor.click({ x: title.left + 4, y: (printString.y + delay.y) / 2 });
	// The note takes several lines (Enter starts the next); a click elsewhere commits them as one step.
	const lines = ["First line", "second line", "third line"];
	for (const [index, line] of lines.entries()) {
		if (index > 0) {
			await editor.press("Enter");
		}
		await editor.type(line);
	}
	const emptyGraph = await editor.textCentre("Event Tick");
	await editor.click({ x: emptyGraph.x + 300, y: emptyGraph.y + 150 });
	assert.equal((await editor.status()).undo, "Edit Comment Note Text");
	nodes = parseNodes(await editor.savedAsset());
	const noteText = nodeByComment(nodes, "Output").properties.NoteText || "";
	assert.ok(noteText.includes(lines.join("\\n")), "the note has three lines: " + noteText);
	// The box grew upward for them: every line ends above the title of every node it encloses.
	for (const line of lines) {
		const shown = await editor.textCentre(line);
		for (const enclosed of ["Branch", "Print String", "Delay"]) {
			const node = await editor.textCentre(enclosed);
			assert.ok(shown.bottom < node.top, "\"" + line + "\" reads clear of " + enclosed + ": " + shown.bottom + " >= " + node.top);
		}
	}
	await shot("note-written");

	// Drag the title bar: the box and the nodes inside it move by the same amount.
	const before = parseNodes(await editor.savedAsset());
	const enclosed = [nodeByName(before, "K2Node_IfThenElse_0")]
		.concat(["\"PrintString\"", "\"Delay\""].map((title) => before.find((node) => node.lines.some((line) => line.includes(title)))))
		.filter(Boolean);
	const from = await editor.textCentre("Output");
	await editor.drag(from, { x: from.x + 120, y: from.y + 80 });
	const after = parseNodes(await editor.savedAsset());
	const boxBefore = position(nodeByComment(before, "Output"));
	const boxAfter = position(nodeByComment(after, "Output"));
	const delta = { x: boxAfter.x - boxBefore.x, y: boxAfter.y - boxBefore.y };
	assert.ok(delta.x > 0 && delta.y > 0, "the box moved right and down: " + JSON.stringify(delta));
	assert.equal(enclosed.length, 3, "Branch, Print String and Delay are in the saved graph");
	for (const node of enclosed) {
		const moved = position(nodeByName(after, node.name));
		assert.deepEqual({ x: moved.x - position(node).x, y: moved.y - position(node).y }, delta, node.name + " moved with its box");
	}
	// Outside nodes stay where they were.
	const outside = before.find((node) => node.lines.some((line) => line.includes("ReceiveTick")));
	assert.deepEqual(position(nodeByName(after, outside.name)), position(outside), "Event Tick stays");
	await shot("dragged");

	await editor.press("Control+z");
	assert.deepEqual(position(nodeByComment(parseNodes(await editor.savedAsset()), "Output")), boxBefore, "undo puts the box back");
	await shot("undone");
	await editor.press("Control+y");
	assert.deepEqual(position(nodeByComment(parseNodes(await editor.savedAsset()), "Output")), boxAfter, "redo moves it again");
	await shot("redone");
});

testCase("a-drag-from-a-note-draws-a-marquee-a-click-edits-it", async (editor, shot) => {
	// From the note of "Player setup" down past Event BeginPlay: the graph's marquee, as from a
	// stock comment's body; it catches the node and nothing is typed or recorded.
	const note = await editor.textCentre("Runs once when play starts.");
	const node = await editor.textCentre("Event BeginPlay");
	await editor.page.mouse.move(note.left + 2, note.y);
	await editor.page.mouse.down();
	await editor.page.mouse.move(node.right + 10, node.bottom + 20, { steps: 12 });
	await editor.settle();
	await shot("marquee");
	await editor.page.mouse.up();
	const dragged = await editor.status();
	assert.deepEqual(dragged.selection, ["Event BeginPlay"], "the marquee selected the node it met: " + JSON.stringify(dragged.selection));
	assert.equal(dragged.undo, "", "a marquee records nothing");

	// A click on the same note edits it there: the caret goes where the click was.
	const second = await editor.textCentre("Gives the player control.");
	await editor.click({ x: second.left + 1, y: second.y });
	await editor.type("So: ");
	const emptyGraph = await editor.textCentre("Event Tick");
	await editor.click({ x: emptyGraph.x + 300, y: emptyGraph.y + 150 });
	const status = await editor.status();
	assert.equal(status.undo, "Edit Comment Note Text");
	const noteText = nodeByComment(parseNodes(await editor.savedAsset()), "Player setup").properties.NoteText || "";
	assert.ok(noteText.includes("Runs once when play starts.\\nSo: Gives the player control."), "typed where clicked: " + noteText);
	await shot("clicked-and-typed");
});

testCase("find-a-word-of-a-note-as-it-is-typed-and-jump-to-the-box", async (editor, shot) => {
	const foundTitles = async () => {
		await editor.settle();
		return editor.page.evaluate(() => Array.from(document.querySelectorAll("#frame svg text.find-result")).map((text) => text.textContent));
	};
	await editor.press("Control+f");
	await editor.textCentre("Find Results");
	await shot("find-open");

	// The results follow the query as it grows: "pla" is in titles and notes, "play sta" only in one note.
	await editor.type("pla");
	const early = await foundTitles();
	assert.ok(early.includes("Player setup") && early.length > 1, "\"pla\" finds several nodes: " + early.join(", "));
	await shot("find-pla");
	await editor.type("y STA");
	assert.deepEqual(await foundTitles(), ["Player setup"], "every word, any letter case, across the note's line break");
	await shot("find-play-sta");

	// A double-click on the result selects the box and brings it into view.
	const row = await editor.elementCentre("text.find-result", 0);
	await editor.page.mouse.dblclick(row.x, row.y);
	await editor.settle();
	assert.deepEqual((await editor.status()).selection, ["Player setup"], "the result's box is selected");
	await shot("jumped");

	// Escape closes the panel; the boxes stay as they were.
	await editor.press("Escape");
	const texts = await editor.texts();
	assert.ok(!texts.includes("Find Results"), "Escape closes the find panel");
	assert.equal((await editor.status()).nodes, 15, "finding changed nothing in the graph");
	await shot("closed");
});

testCase("comment-properties-colour-from-the-picker", async (editor, shot) => {
	const colourBefore = nodeByComment(parseNodes(await editor.savedAsset()), "Player setup").properties.CommentColor;
	await editor.rightClick(await editor.textCentre("Player setup"));
	await shot("context-menu");
	await editor.clickText("Comment Properties");
	await shot("properties-submenu");
	await editor.clickText("Comment Color...");
	await shot("picker-open");
	// Red: the top of the hue bar, then the saturation-value area's top-right corner; OK keeps it.
	const hue = await editor.page.evaluate(() => {
		const rect = document.querySelector("#frame svg rect.picker-hue").getBoundingClientRect();
		return { x: rect.left + rect.width / 2, y: rect.top + 1 };
	});
	await editor.click(hue);
	const area = await editor.page.evaluate(() => {
		const rect = document.querySelector("#frame svg rect.picker-area").getBoundingClientRect();
		return { x: rect.right - 1, y: rect.top + 1 };
	});
	await editor.click(area);
	await shot("red-picked");
	await editor.clickText("OK");
	await shot("picker-ok");
	const colourAfter = nodeByComment(parseNodes(await editor.savedAsset()), "Player setup").properties.CommentColor;
	assert.notEqual(colourAfter, colourBefore, "the colour changed");
	assert.match(colourAfter, /R=1\.0+,G=0\.0+,B=0\.0+/, "the box is red: " + colourAfter);
	assert.equal((await editor.status()).undo, "Edit Comment Color", "one undo step");
});

testCase("paste-an-engine-export-and-copy-it-back", async (editor, shot, context) => {
	if (!(await editor.status()).clipboard) {
		return "skipped: this build's editor has no platform clipboard yet";
	}
	const sample = fs.readFileSync(path.join(root, "Tests", "Data", "Clipboard", "sample-03.txt"), "utf8");
	const nodesIn = parseNodes(sample);
	await editor.page.evaluate((text) => navigator.clipboard.writeText(text), sample);
	// As in the engine, the graph takes the paste once it has keyboard focus: click it first.
	const emptyGraph = await editor.textCentre("Event Tick");
	await editor.click({ x: emptyGraph.x + 300, y: emptyGraph.y + 150 });
	await editor.press("Control+v");
	const pasted = await editor.status();
	assert.equal(pasted.nodes, 15 + nodesIn.length, "every pasted node arrives");
	await shot("pasted");

	// The pasted nodes are selected; Ctrl+C puts their text on the system clipboard.
	await editor.page.evaluate(() => navigator.clipboard.writeText(""));
	await editor.press("Control+c");
	await editor.page.waitForFunction(async () => (await navigator.clipboard.readText()).length > 0);
	const copied = await editor.page.evaluate(() => navigator.clipboard.readText());
	const nodesOut = parseNodes(copied);
	assert.equal(nodesOut.length, nodesIn.length, "the copy holds the pasted nodes");
	// Paste gives nodes new names and GUIDs where they would collide and moves them to the paste
	// location; everything else comes back. Nodes of one class keep their order.
	for (const node of nodesIn) {
		const ofClassIn = nodesIn.filter((other) => other.className === node.className);
		const ofClassOut = nodesOut.filter((other) => other.className === node.className);
		const same = ofClassOut[ofClassIn.indexOf(node)];
		assert.ok(same, "copied back: " + node.name);
		for (const [key, value] of Object.entries(node.properties)) {
			if (key !== "NodePosX" && key !== "NodePosY" && key !== "NodeGuid") {
				assert.equal(same.properties[key], value, node.name + " keeps " + key);
			}
		}
	}
	await shot("copied");
});

testCase("a-picture-changed-in-place-is-the-picture-sent", async (editor, shot) => {
	// After each change the canvas, its changed tiles drawn again in place, shows what drawing the
	// whole list it was sent shows.
	const shownIsSent = () => editor.page.evaluate(() => window.scrivletFrame.matchesWholeRedraw());
	const printString = await editor.textCentre("Print String");
	const delay = await editor.textCentre("Delay");
	const steps = [
		["hover a node", () => editor.page.mouse.move(printString.x, printString.y)],
		["hover empty graph", () => editor.page.mouse.move(printString.x + 260, printString.y + 200)],
		["select", () => editor.click(printString)],
		["select another", () => editor.click(delay)],
		["drag it", () => editor.drag(delay, { x: delay.x + 90, y: delay.y + 60 })],
		["undo", () => editor.press("Control+z")],
	];
	for (const [label, act] of steps) {
		await act();
		await editor.settle();
		assert.ok(await shownIsSent(), "after \"" + label + "\" the page shows the picture it was sent");
	}
	assert.ok(await editor.page.evaluate(() => window.scrivletStats.patched > 0), "some pictures were changed in place");
	const draws = await editor.page.evaluate(() => window.scrivletStats.draws);
	assert.ok(draws.some((draw) => !draw.whole && draw.tiles > 0 && draw.tiles < 20), "a hover or a selection draws a few tiles again: " + JSON.stringify(draws.slice(-8)));
	await shot("after-changes-in-place");
});

testCase("wire-two-pins-by-hand-break-them-and-undo", async (editor, shot) => {
	// Event Tick's DeltaSeconds to Delay's Duration: both real numbers, so the link is made.
	const linksOfDelay = async () => {
		const delay = parseNodes(await editor.savedAsset()).find((node) => node.lines.some((line) => line.includes("\"Delay\"")));
		return delay.lines.find((line) => line.includes("PinName=\"Duration\""));
	};
	assert.ok(!(await linksOfDelay()).includes("LinkedTo="), "Duration starts unlinked");
	await editor.drag(await editor.textCentre("DeltaSeconds"), await editor.textCentre("Duration"));
	assert.ok((await linksOfDelay()).includes("LinkedTo=(K2Node_Event_2 "), "the drag linked Duration to Event Tick: " + (await linksOfDelay()));
	await shot("wired");

	// Onto Branch's Condition, a boolean, the drag links nothing.
	const beforeRefused = await editor.savedAsset();
	await editor.drag(await editor.textCentre("DeltaSeconds"), await editor.textCentre("Condition"));
	assert.equal(await editor.savedAsset(), beforeRefused, "a real number does not link to a boolean");

	// Alt+click on the pin breaks its link; undo brings it back, undo again takes the wiring back.
	await editor.click(await editor.textCentre("Duration"), ["Alt"]);
	assert.ok(!(await linksOfDelay()).includes("LinkedTo="), "Alt+click broke the link");
	await shot("broken");
	await editor.press("Control+z");
	assert.ok((await linksOfDelay()).includes("LinkedTo=(K2Node_Event_2 "), "undo brought the link back");
	await editor.press("Control+z");
	assert.ok(!(await linksOfDelay()).includes("LinkedTo="), "a second undo took the wiring back");
});

testCase("a-dropped-file-that-fails-shows-the-loader-line-and-keeps-the-graph", async (editor, shot) => {
	const before = await editor.savedAsset();
	const broken = "Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n   NotAProperty\nEnd Object\n";
	await editor.page.evaluate((text) => {
		const transfer = new DataTransfer();
		transfer.items.add(new File([text], "broken.t3d", { type: "text/plain" }));
		document.getElementById("frame").dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
	}, broken);
	await editor.page.waitForSelector("#message:not([hidden])");
	const shown = await editor.page.textContent("#message");
	assert.match(shown, /broken\.t3d: line 2/, "the loader's message with its line: " + shown);
	assert.equal(await editor.savedAsset(), before, "nothing of the open graph is lost");
	await shot("refused");
});

testCase("a-reload-asks-first-then-resumes-the-same-editor", async (editor, shot) => {
	await editor.clickText("Print String");
	await editor.press("Control+Alt+c");
	await editor.press("Escape");
	const edited = await editor.status();
	assert.equal(edited.nodes, 16);
	assert.equal(edited.unsaved, true, "the new box is not saved yet");
	const session = await editor.page.evaluate(() => document.body.dataset.session);

	// Leaving with unsaved edits asks first; the reload goes ahead when the person agrees.
	let asked = null;
	editor.page.once("dialog", (dialog) => {
		asked = dialog.type();
		dialog.accept();
	});
	await editor.page.reload();
	await editor.page.waitForFunction(() => window.scrivletStats && window.scrivletStats.frames > 0);
	assert.equal(asked, "beforeunload", "the page asked before it went");
	const resumed = await editor.status();
	assert.equal(await editor.page.evaluate(() => document.body.dataset.session), session, "the reloaded page has its editor back");
	assert.equal(resumed.nodes, 16, "the box is still there");
	assert.ok(resumed.undo, "and so is its history: " + JSON.stringify(resumed));
	await editor.press("Control+z");
	assert.equal((await editor.status()).nodes, 15, "undo reaches the step made before the reload");
	await shot("resumed-and-undone");
});

testCase("an-ended-editors-graph-is-listed-and-opens-in-another-page", async (editor, shot, context) => {
	await editor.clickText("Delay");
	await editor.press("Control+Alt+c");
	await editor.type("Kept");
	await editor.press("Enter");
	assert.equal((await editor.status()).nodes, 16);
	// The page is closed and its editor ends: the graph goes to its recovery file.
	await editor.page.evaluate(async () => {
		await fetch("/api/sessions/" + document.body.dataset.session + "/close", { method: "POST" });
	});
	const other = await EditorPage.open(context, editor.page.url());
	await other.page.waitForSelector("#recovery:not([hidden]) button");
	await other.page.screenshot({ path: path.join(outDir, "an-ended-editors-graph-is-listed-and-opens-in-another-page-listed.png") });
	await other.page.click("#recovery button");
	await other.page.waitForFunction(() => window.scrivletStats.status && window.scrivletStats.status.nodes === 16);
	const recovered = await other.status();
	assert.equal(recovered.unsaved, true, "a recovered graph is unsaved until downloaded");
	assert.ok(nodeByComment(parseNodes(await other.savedAsset()), "Kept"), "the box titled Kept is back");
	assert.ok(await other.page.isHidden("#recovery"), "the list empties as its graph opens");
	await other.page.screenshot({ path: path.join(outDir, "an-ended-editors-graph-is-listed-and-opens-in-another-page-opened.png") });
	await other.page.close();
});

testCase("a-refused-paste-says-why-and-a-dropped-file-starts-a-fresh-history", async (editor, shot) => {
	if (!(await editor.status()).clipboard) {
		return "skipped: this build's editor has no platform clipboard yet";
	}
	await editor.page.evaluate((text) => navigator.clipboard.writeText(text), "Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n   NotAProperty\nEnd Object\n");
	const emptyGraph = await editor.textCentre("Event Tick");
	await editor.click({ x: emptyGraph.x + 300, y: emptyGraph.y + 150 });
	await editor.press("Control+v");
	await editor.page.waitForSelector("#message:not([hidden])");
	const shown = await editor.page.textContent("#message");
	assert.match(shown, /line 2/, "the loader's message with its line: " + shown);
	assert.equal((await editor.status()).nodes, 15, "nothing was pasted");
	await shot("paste-refused");

	await editor.clickText("Delay");
	await editor.press("Control+Alt+c");
	await editor.press("Escape");
	assert.ok((await editor.status()).undo, "the box is a step of history");
	const sample = fs.readFileSync(path.join(root, "Tests", "Data", "Clipboard", "sample-03.txt"), "utf8");
	const drop = () => editor.page.evaluate((text) => {
		const transfer = new DataTransfer();
		transfer.items.add(new File([text], "sample-03.txt", { type: "text/plain" }));
		document.getElementById("frame").dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
	}, sample);
	// The graph shown holds an unsaved box: the drop asks first, and a no keeps the graph and its history.
	let asked = "";
	editor.page.once("dialog", (dialog) => {
		asked = dialog.message();
		dialog.dismiss();
	});
	await drop();
	await editor.settle();
	assert.match(asked, /not saved/, "the drop asks before the unsaved graph goes");
	assert.equal((await editor.status()).asset, "PlayerCharacter.t3d", "a no keeps the graph shown");
	assert.ok((await editor.status()).undo, "and its history");
	editor.page.once("dialog", (dialog) => dialog.accept());
	await drop();
	await editor.page.waitForFunction(() => window.scrivletStats.status && window.scrivletStats.status.asset === "sample-03.txt");
	const opened = await editor.status();
	assert.equal(opened.undo, "", "the dropped graph starts with no history");
	const text = await editor.savedAsset();
	await editor.press("Control+z");
	assert.equal(await editor.savedAsset(), text, "undo changes nothing in the dropped graph");
	await shot("dropped-fresh-history");
});

function main() {
	return runCases(cases, {
		program, asset: demoAsset, outDir,
		contextOptions: () => ({ viewport: { width: 1320, height: 960 } }),
		prepareContext: (context, server) => context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: server.url.replace(/\/$/, "") }),
	});
}

main().then((code) => process.exit(code), (error) => {
	console.error(error);
	process.exit(1);
});
