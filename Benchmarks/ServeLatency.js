// Copyright 2026 Scrivlet. All Rights Reserved.
//
// Latency of `scrivlet serve` as a person feels it: from a browser input event to the new frame
// on screen (the page's requestAnimationFrame after it applied the frame), over loopback, in
// Debian's chromium driven by playwright-core. Pointer moves across the panel (each one a hover
// frame) and clicks that select a node, for the demo asset and for a generated 1k-node graph.
// Prints p50 and p99 per asset. A benchmark, not a test: it asserts nothing.
//
//   npm ci --prefix Tests/Browser
//   node Benchmarks/ServeLatency.js [--program build/default/bin/scrivlet] [--events 300]
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");

const root = path.resolve(__dirname, "..");
const { loadBrowserKit, chromiumArguments, parseArguments, startServer, EditorPage } = require(path.join(root, "Tests", "Browser", "ServePage.js"));

const options = parseArguments(process.argv);
const program = path.resolve(options.program || path.join(root, "build", "default", "bin", "scrivlet"));
const eventCount = Number(options.events || 300);

/** A Blueprint-like graph of Count call nodes with pins in a grid, linked in rows, with a note comment per 100 nodes. */
function generateGraph(count) {
	const pin = (id, name, direction, category, links) =>
		"      CustomProperties Pin (PinId=" + id + ",PinName=\"" + name + "\"," + (direction ? "Direction=\"EGPD_Output\"," : "")
		+ "PinType.PinCategory=\"" + category + "\"," + (links ? "LinkedTo=(" + links + ",)," : "") + ")\n";
	const hex = (value, salt) => (value * 7919 + salt).toString(16).toUpperCase().padStart(32, "0");
	let text = "Begin Object Class=/Script/Engine.EdGraph Name=\"Generated\"\n";
	const columns = 40;
	for (let index = 0; index < count; index++) {
		const x = (index % columns) * 260;
		const y = Math.floor(index / columns) * 160;
		const linkToPrevious = index % columns !== 0 ? "K2Node_CallFunction_" + (index - 1) + " " + hex(index - 1, 2) : "";
		text += "   Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"K2Node_CallFunction_" + index + "\"\n"
			+ "      FunctionReference=(MemberParent=Class'\"/Script/Engine.KismetSystemLibrary\"',MemberName=\"PrintString\")\n"
			+ "      NodePosX=" + x + "\n      NodePosY=" + y + "\n      NodeGuid=" + hex(index, 0) + "\n"
			+ pin(hex(index, 1), "execute", false, "exec", linkToPrevious)
			+ pin(hex(index, 2), "then", true, "exec", "")
			+ pin(hex(index, 3), "InString", false, "string", "")
			+ "   End Object\n";
	}
	for (let box = 0; box < count / 100; box++) {
		const x = (box % 4) * 2600 - 40;
		const y = Math.floor(box / 4) * 400 - 60;
		text += "   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"EdGraphNode_CommentNote_" + box + "\"\n"
			+ "      NoteText=NSLOCTEXT(\"\", \"" + hex(box, 9) + "\", \"Notes for block " + box + ".\")\n"
			+ "      NodePosX=" + x + "\n      NodePosY=" + y + "\n      NodeWidth=2560\n      NodeHeight=380\n"
			+ "      NodeComment=\"Block " + box + "\"\n      NodeGuid=" + hex(box, 10) + "\n   End Object\n";
	}
	return text + "End Object\n";
}

function percentile(sorted, fraction) {
	const index = Math.min(sorted.length - 1, Math.max(0, Math.ceil(fraction * sorted.length) - 1));
	return sorted[index];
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
	return Object.entries(values).map(([name, list]) => name + " " + percentile(list.sort((a, b) => a - b), 0.5).toFixed(2)).join(", ");
}

async function measure(kit, label, asset, events) {
	const server = await startServer(program, asset);
	const browser = await kit.playwright.chromium.launch({ executablePath: kit.executable, headless: true, args: chromiumArguments() });
	try {
		const context = await browser.newContext({ viewport: { width: 1320, height: 960 } });
		const editor = await EditorPage.open(context, server.url);
		const box = await editor.page.evaluate(() => {
			const rect = document.querySelector("#frame svg").getBoundingClientRect();
			return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
		});
		// Warm up, then start counting from an empty sample list.
		for (let index = 0; index < 20; index++) {
			await editor.page.mouse.move(box.left + 200 + index * 10, box.top + 300);
			await editor.settle();
		}
		await editor.page.evaluate(() => { window.scrivletStats.samples = []; window.scrivletStats.stages = []; });
		for (let index = 0; index < events; index++) {
			const before = await editor.page.evaluate(() => window.scrivletStats.samples.length);
			const x = box.left + 60 + ((index * 37) % (box.width - 120));
			const y = box.top + 80 + ((index * 53) % (box.height - 160));
			if (index % 10 === 9) {
				await editor.page.mouse.click(x, y);
			} else {
				await editor.page.mouse.move(x, y);
			}
			await editor.page.waitForFunction((count) => window.scrivletStats.isIdle() && window.scrivletStats.samples.length > count, before, { timeout: 0 });
		}
		const samples = await editor.page.evaluate(() => window.scrivletStats.samples.slice());
		const stages = await editor.page.evaluate(() => window.scrivletStats.stages.slice());
		const svgBytes = await editor.page.evaluate(() => document.querySelector("#picture").innerHTML.length);
		const pictures = await editor.page.evaluate(() => ({ frames: window.scrivletStats.frames, patched: window.scrivletStats.patched }));
		samples.sort((a, b) => a - b);
		const row = {
			asset: label,
			events: samples.length,
			p50: percentile(samples, 0.5),
			p99: percentile(samples, 0.99),
			max: samples[samples.length - 1],
			frameKiB: svgBytes / 1024,
			stages: medianStages(stages),
			pictures: pictures,
		};
		await context.close();
		return row;
	} finally {
		await browser.close();
		server.stop();
	}
}

async function main() {
	const kit = loadBrowserKit();
	if (!kit.playwright) {
		console.error("cannot run: " + kit.reason);
		return 1;
	}
	const generated = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "scrivlet-latency-")), "Generated1k.t3d");
	fs.writeFileSync(generated, generateGraph(1000));
	const rows = [];
	rows.push(await measure(kit, "demo (PlayerCharacter.t3d)", path.join(root, "Host", "Content", "PlayerCharacter.t3d"), eventCount));
	// The whole 1k graph is framed (every node on screen), so fewer events keep the run short.
	rows.push(await measure(kit, "1k nodes + 10 note comments", generated, Math.max(20, Math.round(eventCount / 5))));
	fs.rmSync(path.dirname(generated), { recursive: true, force: true });
	console.log("input event -> frame shown, loopback, headless chromium (" + os.cpus().length + " CPUs)");
	console.log("asset                          events   p50 ms   p99 ms   max ms   frame KiB");
	for (const row of rows) {
		console.log(row.asset.padEnd(30) + String(row.events).padStart(7) + row.p50.toFixed(1).padStart(9) + row.p99.toFixed(1).padStart(9)
			+ row.max.toFixed(1).padStart(9) + row.frameKiB.toFixed(0).padStart(12));
	}
	console.log("median ms per stage (page: input held by the browser before the page saw it (not in the latency), queued, request to headers, body read, apply, wait for the browser frame; server.*: Server-Timing)");
	for (const row of rows) {
		console.log("  " + row.asset + ": " + row.stages + " (" + row.pictures.patched + " of " + row.pictures.frames + " frames patched in place)");
	}
	return 0;
}

main().then((code) => process.exit(code), (error) => {
	console.error(error);
	process.exit(1);
});
