// Copyright 2026 Scrivlet. All Rights Reserved.
//
// Latency of `scrivlet serve` as a person feels it: from a browser input event's own time stamp
// (event.timeStamp) to the new frame on screen (the first requestAnimationFrame after the page
// applied the frame that answers it), over loopback, in Debian's chromium driven by playwright-core.
//
// On a Blueprint-like graph of 10k function call nodes (exec in and out, two data pins, an exec
// wire from each node to the next, a note comment with a two-line note around every ten nodes and an
// outer one around every ten inner boxes, packed as a dense Blueprint is: PanelFrameBenchmark's
// graph:blueprint), at the lowest zoom (0.1, the view full of nodes) and at 1:1: pointer moves, drag steps of a node and wheel notches
// (out and in by turns), each one input waited out before the next. Prints p50 and p99 per input
// with the bytes of the answers and, for the canvas page, the page's own time to draw the whole
// frame again, measured in the same run after each wheel notch; last, the browser's own hold of a
// wheel notch on a bare page, which no page can take back. A benchmark, not a test: it asserts
// nothing.
//
// Several programs (--program A,B) are measured by turns, --rounds times, so a change in the
// machine's load falls on each alike; the latency is measured from the page's side, the same way for
// any page the program serves.
//
//   npm ci --prefix Tests/Browser
//   node Benchmarks/ServeLatency.js [--program build/default/bin/scrivlet[,OTHER]] [--events 40] [--rounds 1] [--nodes 10000]
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");

const root = path.resolve(__dirname, "..");
const { loadBrowserKit, chromiumArguments, parseArguments, startServer } = require(path.join(root, "Tests", "Browser", "ServePage.js"));

const options = parseArguments(process.argv);
const programs = (options.program || path.join(root, "build", "default", "bin", "scrivlet")).split(",").map((program) => path.resolve(program));
const eventCount = Number(options.events || 40);
const rounds = Number(options.rounds || 1);
const nodeCount = Number(options.nodes || 10000);

/** The Blueprint-like graph of PanelFrameBenchmark's graph:blueprint (Benchmarks/BenchmarkGraph.h), as asset text. */
function blueprintGraph(count) {
	const nodesPerBox = 10;
	const nodesPerRow = 5;
	const nodeCellX = 220;
	const nodeCellY = 115;
	const nodeExtentX = 170;
	const nodeExtentY = 85;
	const margin = 15;
	const headerSpace = 80;
	const innerWidth = (nodesPerRow - 1) * nodeCellX + nodeExtentX + 2 * margin;
	const innerHeight = headerSpace + nodeCellY + nodeExtentY + margin;
	const innerCellX = innerWidth + 40;
	const innerCellY = innerHeight + 30;
	const innerPerRow = 5;
	const outerWidth = (innerPerRow - 1) * innerCellX + innerWidth + 2 * margin;
	const outerHeight = headerSpace + innerCellY + innerHeight + margin;
	const outerCellX = outerWidth + 60;
	const outerCellY = outerHeight + 50;
	const outerColumns = 4;
	const innerNote = "Checks the player's input before the jump.\\nSecond line of the note.";
	const outerNote = "Movement: walking, jumping and landing.\\nSee the design notes for the timings.";
	const innerOrigin = (inner) => {
		const outer = Math.floor(inner / nodesPerBox);
		const place = inner % nodesPerBox;
		return [(outer % outerColumns) * outerCellX + margin + (place % innerPerRow) * innerCellX,
			Math.floor(outer / outerColumns) * outerCellY + headerSpace + Math.floor(place / innerPerRow) * innerCellY];
	};
	const nodePosition = (index) => {
		const box = innerOrigin(Math.floor(index / nodesPerBox));
		const member = index % nodesPerBox;
		return [box[0] + margin + (member % nodesPerRow) * nodeCellX, box[1] + headerSpace + Math.floor(member / nodesPerRow) * nodeCellY];
	};
	const hex8 = (value) => (value >>> 0).toString(16).toUpperCase().padStart(8, "0");
	const pinId = (index, pin) => hex8(index) + hex8(pin) + "4B324E6F64655069";
	const nodeName = (index) => "K2Node_CallFunction_" + index;
	const pin = (index, pinIndex, pinName, output, category, rest) =>
		"      CustomProperties Pin (PinId=" + pinId(index, pinIndex) + ",PinName=\"" + pinName + "\"," + (output ? "Direction=\"EGPD_Output\"," : "")
		+ "PinType.PinCategory=\"" + category + "\",PinType.PinSubCategory=\"\",PinType.PinSubCategoryObject=None,PinType.ContainerType=None,"
		+ "PinType.bIsReference=False,PinType.bIsConst=False," + rest
		+ "PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,"
		+ "bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)\n";
	const linkTo = (other, otherPin) => other < 0 ? "" : "LinkedTo=(" + nodeName(other) + " " + pinId(other, otherPin) + ",),";
	const parts = ["Begin Object Class=/Script/Engine.EdGraph Name=\"BenchmarkGraph\"\n"];
	for (let index = 0; index < count; index++) {
		const [x, y] = nodePosition(index);
		parts.push("   Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"" + nodeName(index) + "\"\n"
			+ "      FunctionReference=(MemberParent=\"/Script/CoreUObject.Class'/Script/Engine.KismetSystemLibrary'\",MemberName=\"PrintString\")\n"
			+ "      NodePosX=" + x + "\n      NodePosY=" + y + "\n"
			+ pin(index, 0, "execute", false, "exec", linkTo(index > 0 ? index - 1 : -1, 1))
			+ pin(index, 1, "then", true, "exec", linkTo(index + 1 < count ? index + 1 : -1, 0))
			+ pin(index, 2, "InString", false, "string", "DefaultValue=\"Hello " + index + "\",")
			+ pin(index, 3, "Duration", false, "real", "DefaultValue=\"2.000000\",")
			+ "   End Object\n");
	}
	const note = (name, x, y, width, height, text) => "   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"" + name + "\"\n"
		+ "      NoteText=NSLOCTEXT(\"\", \"" + name + "\", \"" + text + "\")\n"
		+ "      NodePosX=" + x + "\n      NodePosY=" + y + "\n      NodeWidth=" + width + "\n      NodeHeight=" + height + "\n"
		+ "      NodeComment=\"" + name + "\"\n   End Object\n";
	const numInner = Math.floor(count / nodesPerBox);
	for (let inner = 0; inner < numInner; inner++) {
		const [x, y] = innerOrigin(inner);
		parts.push(note("Steps_" + inner, x, y, innerWidth, innerHeight, innerNote));
	}
	for (let outer = 0; outer < Math.floor(numInner / nodesPerBox); outer++) {
		parts.push(note("Section_" + outer, (outer % outerColumns) * outerCellX, Math.floor(outer / outerColumns) * outerCellY, outerWidth, outerHeight, outerNote));
	}
	parts.push("   Schema=/Script/CoreUObject.Class'/Script/BlueprintGraph.EdGraphSchema_K2'\nEnd Object\n");
	return parts.join("");
}

function percentile(sorted, fraction) {
	if (sorted.length === 0) {
		return NaN;
	}
	const index = Math.min(sorted.length - 1, Math.max(0, Math.ceil(fraction * sorted.length) - 1));
	return sorted[index];
}

/**
 * Measures from the page's side whatever page the program serves: the time stamp of the first input
 * event after the last sample, and the first animation frame after the page's count of applied
 * frames moved on; the bytes of each events answer from the resource timing entries.
 */
function installLatencyProbe() {
	const probe = { pending: 0, samples: [], frames: -1 };
	window.scrivletProbe = probe;
	for (const type of ["pointerrawupdate", "mousemove", "mousedown", "mouseup", "wheel"]) {
		window.addEventListener(type, function (event) {
			if (!probe.pending) {
				probe.pending = event.timeStamp;
			}
		}, { capture: true, passive: true });
	}
	const tick = function () {
		const stats = window.scrivletStats;
		if (stats && stats.frames !== probe.frames) {
			probe.frames = stats.frames;
			if (probe.pending) {
				probe.samples.push(performance.now() - probe.pending);
				probe.pending = 0;
			}
		}
		requestAnimationFrame(tick);
	};
	requestAnimationFrame(tick);
	performance.setResourceTimingBufferSize(100000);
}

/** A node body near the middle of the picture, in page coordinates, from what the page shows (canvas or SVG). */
function nodeNearMiddle(page) {
	return page.evaluate(() => {
		const holder = document.getElementById("picture");
		const box = holder.getBoundingClientRect();
		const middle = { x: box.left + box.width / 2, y: box.top + box.height / 2 };
		let bodies;
		if (window.scrivletFrame) {
			bodies = window.scrivletFrame.shapes().filter((shape) => shape.brush === "Graph.Node.Body");
		} else {
			bodies = Array.from(document.querySelectorAll("#frame svg rect.Graph\\.Node\\.Body")).map((rect) => rect.getBoundingClientRect());
		}
		let best = null;
		for (const body of bodies) {
			const centre = { x: (body.left + body.right) / 2, y: (body.top + body.bottom) / 2 };
			const distance = Math.hypot(centre.x - middle.x, centre.y - middle.y);
			if (!best || distance < best.distance) {
				// On the title band, where a press drags the node (lower down, a pin's default value box takes it).
				best = { x: centre.x, y: body.top + Math.min(8, (body.bottom - body.top) / 4), distance: distance };
			}
		}
		return { middle: middle, box: { left: box.left, top: box.top, width: box.width, height: box.height }, node: best };
	});
}

async function settle(page) {
	await page.waitForFunction(() => window.scrivletStats && window.scrivletStats.isIdle(), null, { timeout: 0 });
}

/** Runs act once per sample, each waited out until its frame is on screen; the latencies and the answers' bytes. */
async function sample(page, count, act, afterEach) {
	await settle(page);
	await page.evaluate(() => { window.scrivletProbe.samples = []; window.scrivletProbe.pending = 0; window.scrivletStats.stages = []; performance.clearResourceTimings(); });
	const redraws = [];
	for (let index = 0; index < count; index++) {
		const before = await page.evaluate(() => window.scrivletProbe.samples.length);
		await act(index);
		await page.waitForFunction((seen) => window.scrivletStats.isIdle() && window.scrivletProbe.samples.length > seen, before, { timeout: 0 });
		if (afterEach) {
			const redraw = await afterEach();
			if (typeof redraw === "number") {
				redraws.push(redraw);
			}
		}
	}
	return page.evaluate((redraws) => ({
		samples: window.scrivletProbe.samples.slice(),
		bytes: performance.getEntriesByType("resource").filter((entry) => /\/events$/.test(entry.name)).map((entry) => entry.encodedBodySize),
		redraws: redraws,
		stages: window.scrivletStats.stages.slice(),
	}), redraws);
}

/** The page's own time to draw the frame shown again, whole (the canvas page only). */
function wholeRedraw(page) {
	return page.evaluate(() => window.scrivletFrame ? window.scrivletFrame.redrawWhole() : null);
}

async function measureProgram(kit, program, asset) {
	const server = await startServer(program, asset);
	const browser = await kit.playwright.chromium.launch({ executablePath: kit.executable, headless: true, args: chromiumArguments() });
	const rows = [];
	try {
		const context = await browser.newContext({ viewport: { width: 1320, height: 960 } });
		await context.addInitScript(installLatencyProbe);
		const page = await context.newPage();
		await page.goto(server.url);
		await page.waitForFunction(() => window.scrivletStats && window.scrivletStats.frames > 0, null, { timeout: 0 });
		await settle(page);
		let where = await nodeNearMiddle(page);
		const middle = where.middle;
		const box = where.box;
		// The lowest zoom: wheel out until it stays.
		await page.mouse.move(middle.x, middle.y);
		for (let notch = 0; notch < 16; notch++) {
			await page.mouse.wheel(0, 100);
			await settle(page);
		}

		const runView = async (view, zoomOut) => {
			where = await nodeNearMiddle(page);
			const move = await sample(page, eventCount, async (index) => {
				await page.mouse.move(middle.x - 150 + (index % 2) * 7 + (index % 30) * 10, middle.y - 100 + (index % 20) * 10);
			});
			rows.push({ view, input: "pointer move", ...move });
			const node = where.node || middle;
			await page.mouse.move(node.x, node.y);
			await settle(page);
			await page.mouse.down();
			await settle(page);
			// Steps a node moves by (a drag snaps to the graph's 16-unit grid: at 1:1 a step of 17 pixels moves it every time).
			const step = zoomOut ? 17 : 3;
			const drag = await sample(page, eventCount, async (index) => {
				// Back and forth, one step a time, so the node stays in view and the panel does not pan.
				const place = index % 14 < 7 ? index % 14 + 1 : 13 - index % 14;
				await page.mouse.move(node.x + step * place, node.y + (index % 2) * step);
			});
			await page.mouse.up();
			await settle(page);
			rows.push({ view, input: "drag step", ...drag });
			// Undo the drag, so each program and round measures the same graph.
			await page.keyboard.press("Control+z");
			await settle(page);
			await page.mouse.move(middle.x, middle.y);
			await settle(page);
			const wheel = await sample(page, eventCount, async (index) => {
				// Out then in (at the lowest zoom in then out), back to the zoom the view is at every second notch.
				await page.mouse.wheel(0, (index % 2 === 0) === zoomOut ? 100 : -100);
			}, () => wholeRedraw(page));
			rows.push({ view, input: "wheel notch", ...wheel });
		};

		await runView("lowest zoom (0.1)", false);
		// 1:1 is ten notches in from 0.1, over the node nearest the middle.
		where = await nodeNearMiddle(page);
		await page.mouse.move(where.node ? where.node.x : middle.x, where.node ? where.node.y : middle.y);
		for (let notch = 0; notch < 10; notch++) {
			await page.mouse.wheel(0, -100);
			await settle(page);
		}
		await runView("1:1", true);
		await context.close();
	} finally {
		await browser.close();
		server.stop();
	}
	return rows;
}

/** The median of every stage over the samples: the page's stages, then the server's (Server-Timing) as server.NAME. */
function medianStages(stages) {
	const values = {};
	const add = (name, value) => {
		if (typeof value === "number") {
			(values[name] = values[name] || []).push(value);
		}
	};
	for (const stage of stages) {
		for (const [name, value] of Object.entries(stage)) {
			if (name === "server") {
				for (const [serverName, serverValue] of Object.entries(value)) {
					add("server." + serverName, serverValue);
				}
			} else {
				add(name, value);
			}
		}
	}
	return Object.entries(values).map(([name, list]) => name + " " + median(list).toFixed(2)).join(", ");
}

function median(list) {
	return percentile(list.slice().sort((a, b) => a - b), 0.5);
}

/**
 * The browser's own hold of a wheel notch: the same notches given to a bare page that holds nothing
 * but a wheel listener, from each event's time stamp to the listener (median ms). What the serve
 * page's "dispatch" stage shows beyond it is the page's.
 */
async function bareWheelHold(kit) {
	const browser = await kit.playwright.chromium.launch({ executablePath: kit.executable, headless: true, args: chromiumArguments() });
	try {
		const page = await (await browser.newContext({ viewport: { width: 800, height: 600 } })).newPage();
		await page.setContent("<body style=\"margin:0;overflow:hidden\"><div id=\"area\" style=\"width:800px;height:600px\"></div><script>"
			+ "window.holds = []; document.getElementById('area').addEventListener('wheel', function (event) {"
			+ " event.preventDefault(); holds.push(performance.now() - event.timeStamp); }, { passive: false });</script></body>");
		await page.mouse.move(400, 300);
		for (let index = 0; index < 20; index++) {
			await page.mouse.wheel(0, index % 2 ? 100 : -100);
			await page.waitForTimeout(50);
		}
		return median(await page.evaluate(() => window.holds));
	} finally {
		await browser.close();
	}
}

async function main() {
	const kit = loadBrowserKit();
	if (!kit.playwright) {
		console.error("cannot run: " + kit.reason);
		return 1;
	}
	const folder = fs.mkdtempSync(path.join(os.tmpdir(), "scrivlet-latency-"));
	const asset = path.join(folder, "Blueprint" + nodeCount + ".t3d");
	fs.writeFileSync(asset, blueprintGraph(nodeCount));
	const results = new Map();
	for (let round = 0; round < rounds; round++) {
		for (const program of programs) {
			const rows = await measureProgram(kit, program, asset);
			for (const row of rows) {
				const key = program + "\u0000" + row.view + "\u0000" + row.input;
				const kept = results.get(key) || { program, view: row.view, input: row.input, samples: [], bytes: [], redraws: [], stages: [] };
				kept.samples.push(...row.samples);
				kept.bytes.push(...row.bytes);
				kept.redraws.push(...row.redraws);
				kept.stages.push(...(row.stages || []));
				results.set(key, kept);
			}
		}
	}
	fs.rmSync(folder, { recursive: true, force: true });
	console.log("input event (its timeStamp) -> frame on screen, Blueprint-like " + nodeCount + "-node graph, 1320x960 window, loopback, headless chromium ("
		+ os.cpus().length + " CPUs, load average " + os.loadavg().map((load) => load.toFixed(1)).join(" ") + ", " + rounds + " round(s))");
	console.log("program".padEnd(44) + "view".padEnd(20) + "input".padEnd(14) + "events".padStart(7) + "p50 ms".padStart(9) + "p99 ms".padStart(9)
		+ "KiB/answer".padStart(12) + "redraw ms".padStart(11) + "p50/redraw".padStart(12));
	for (const row of results.values()) {
		const sorted = row.samples.slice().sort((a, b) => a - b);
		const redraw = row.redraws.length ? median(row.redraws) : NaN;
		const p50 = percentile(sorted, 0.5);
		const label = path.relative(root, row.program) || row.program;
		console.log(label.slice(-43).padEnd(44) + row.view.padEnd(20) + row.input.padEnd(14) + String(sorted.length).padStart(7)
			+ p50.toFixed(1).padStart(9) + percentile(sorted, 0.99).toFixed(1).padStart(9)
			+ (median(row.bytes) / 1024).toFixed(1).padStart(12)
			+ (Number.isNaN(redraw) ? "-" : redraw.toFixed(1)).padStart(11)
			+ (Number.isNaN(redraw) ? "-" : (p50 / redraw).toFixed(2)).padStart(12));
	}
	console.log("median ms per stage (the page's: dispatch (from the event's time stamp to the page's handler), queued, request to headers, body read, apply, wait for the browser frame; server.*: the editor's Server-Timing)");
	for (const row of results.values()) {
		console.log("  " + (path.relative(root, row.program) || row.program) + ", " + row.view + ", " + row.input + ": " + medianStages(row.stages));
	}
	console.log("KiB/answer: the median body of the answers to the inputs; redraw ms: the page's own time to draw the frame whole again, after each wheel notch");
	console.log("the browser's own hold of a wheel notch, on a bare page with only a wheel listener: " + (await bareWheelHold(kit)).toFixed(1) + " ms (median of 20)");
	return 0;
}

main().then((code) => process.exit(code), (error) => {
	console.error(error);
	process.exit(1);
});
