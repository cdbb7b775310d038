// Copyright 2026 Scrivlet. All Rights Reserved.
//
// Typing into a long note or title through `scrivlet serve`, over loopback HTTP, as the page sends
// keys: every character a key down carrying its text and a key up, queued while a request is out
// and sent together once its answer came (one request in flight, as the page's queue does). The
// typist queues one character per turn of node's event loop, faster than any person, so the
// requests carry as many characters as the editor's answers leave time for. Per case: the
// characters, the time from the first request to the last answer read, per character, the
// requests and the mean characters per request, and the median of the server's stages
// (Server-Timing) with the editor's time over all requests per character. With --batch N the
// typist is the page's queue holding N characters at every request instead, so that each request's
// own cost shows at every length. The burst cases send every character in one request, as key
// downs and ups or as one text event (an input method's). After typing, the text is committed (Enter for a title,
// a click on the graph for a note) and the saved asset must hold every character.
// A benchmark, not a test: it asserts nothing about time.
//
//   node Benchmarks/ServeTyping.js [--program build/default/bin/scrivlet] [--lengths 16000,64000,1000000]
//        [--parts note,title] [--burst 100000] [--only typed|burst] [--batch N]
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

const root = path.resolve(__dirname, "..");
const { parseArguments, startServer } = require(path.join(root, "Tests", "Browser", "ServePage.js"));

const options = parseArguments(process.argv);
const program = path.resolve(options.program || path.join(root, "build", "default", "bin", "scrivlet"));
const lengths = String(options.lengths || "16000,64000,1000000").split(",").map(Number);
const parts = String(options.parts || "note,title").split(",");
const burstLength = Number(options.burst || 100000);
const only = options.only || "";
const batch = Number(options.batch || 0);

// One note comment, alone in the graph: the view centres it.
const asset = "Begin Object Class=/Script/Engine.EdGraph Name=\"EventGraph\"\n"
	+ "   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"Typed\"\n"
	+ "      NodePosX=0\n      NodePosY=0\n      NodeWidth=600\n      NodeHeight=400\n"
	+ "      NodeComment=\"Typed\"\n   End Object\nEnd Object\n";

const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
let baseUrl = "";

/** One POST or GET; resolves with the status, the headers and the body read whole. */
function request(method, route, body) {
	return new Promise((resolve, reject) => {
		const payload = body === undefined ? "" : body;
		const url = new URL(route, baseUrl);
		const sent = http.request(url, { method, agent, headers: { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(payload) } }, (response) => {
			const chunks = [];
			response.on("data", (chunk) => chunks.push(chunk));
			response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
			response.on("error", reject);
		});
		sent.on("error", reject);
		sent.end(payload);
	});
}

/** The character typed at Index: letters, a space every 61st. */
function characterAt(index) {
	return index % 61 === 60 ? " " : String.fromCharCode(97 + (index % 26));
}

function keyEvents(character) {
	return [
		{ type: "keydown", key: character, text: character, shift: false, ctrl: false, alt: false },
		{ type: "keyup", key: character, shift: false, ctrl: false, alt: false },
	];
}

/**
 * Where to press: the box (600 by 400 at zoom 1) is centred in the graph's area, the picture's
 * 1280 by 840 pixels below the toolbar's 40; its title is at its top and the note's hint below it.
 */
function findTargets() {
	const left = (1280 - 600) / 2;
	const top = 40 + (840 - 40 - 400) / 2;
	return {
		title: { x: left + 23, y: top + 20 },
		note: { x: left + 40, y: top + 55 },
		empty: { x: left - 100, y: top - 60 },
	};
}

function pointer(type, at, extra) {
	return Object.assign({ type, x: at.x, y: at.y, shift: false, ctrl: false, alt: false }, extra || {});
}

function serverStages(headers) {
	const stages = {};
	for (const entry of String(headers["server-timing"] || "").split(",")) {
		const found = /^\s*([a-z-]+);dur=([0-9.]+)/.exec(entry);
		if (found) {
			stages[found[1]] = Number(found[2]);
		}
	}
	return stages;
}

function median(list) {
	const sorted = list.slice().sort((a, b) => a - b);
	return sorted.length ? sorted[Math.floor((sorted.length - 1) / 2)] : 0;
}

/** Types Count characters as the page queues them: one request out at a time, the queue sent once its answer came. */
function typeAsThePage(sessionUrl, count) {
	return new Promise((resolve, reject) => {
		let queued = [];
		let typed = 0;
		let inFlight = false;
		let requests = 0;
		const stages = [];
		const start = process.hrtime.bigint();
		const flush = () => {
			if (inFlight || queued.length === 0) {
				return;
			}
			const events = queued;
			queued = [];
			inFlight = true;
			requests++;
			request("POST", sessionUrl + "/events", JSON.stringify({ events })).then((answer) => {
				if (answer.status !== 200) {
					reject(new Error("events answered " + answer.status + ": " + answer.body.toString("utf8")));
					return;
				}
				stages.push(serverStages(answer.headers));
				inFlight = false;
				if (typed === count && queued.length === 0) {
					resolve({ seconds: Number(process.hrtime.bigint() - start) / 1e9, requests, stages });
					return;
				}
				flush();
			}, reject);
		};
		const typist = () => {
			if (typed < count) {
				queued.push(...keyEvents(characterAt(typed)));
				typed++;
				flush();
				setImmediate(typist);
			}
		};
		typist();
	});
}

/** Types Count characters Batch at a time, each batch one request sent once the answer to the one before came. */
async function typeInBatches(sessionUrl, count, batchSize) {
	const stages = [];
	let requests = 0;
	const start = process.hrtime.bigint();
	for (let first = 0; first < count; first += batchSize) {
		const events = [];
		for (let index = first; index < Math.min(count, first + batchSize); index++) {
			events.push(...keyEvents(characterAt(index)));
		}
		const answer = await request("POST", sessionUrl + "/events", JSON.stringify({ events }));
		if (answer.status !== 200) {
			throw new Error("events answered " + answer.status + ": " + answer.body.toString("utf8"));
		}
		stages.push(serverStages(answer.headers));
		requests++;
	}
	return { seconds: Number(process.hrtime.bigint() - start) / 1e9, requests, stages };
}

/** Sends every character in one request: as key downs and ups, or as one text event. */
async function typeInOneRequest(sessionUrl, count, bAsText) {
	let events = [];
	if (bAsText) {
		let text = "";
		for (let index = 0; index < count; index++) {
			text += characterAt(index);
		}
		events = [{ type: "text", text }];
	} else {
		for (let index = 0; index < count; index++) {
			events.push(...keyEvents(characterAt(index)));
		}
	}
	const body = JSON.stringify({ events });
	const start = process.hrtime.bigint();
	const answer = await request("POST", sessionUrl + "/events", body);
	const seconds = Number(process.hrtime.bigint() - start) / 1e9;
	if (answer.status !== 200) {
		throw new Error("events answered " + answer.status + ": " + answer.body.toString("utf8"));
	}
	return { seconds, requests: 1, stages: [serverStages(answer.headers)] };
}

/** The length of a quoted field of the saved asset (escapes count as the character they stand for). */
function savedLength(text, pattern) {
	const found = pattern.exec(text);
	return found ? found[1].replace(/\\./g, "x").length : -1;
}

async function runCase(part, count, mode) {
	const created = await request("POST", "/api/sessions", "");
	const session = JSON.parse(created.headers["x-scrivlet-frame"]).session;
	const sessionUrl = "/api/sessions/" + session;
	const targets = findTargets();
	const press = part === "title"
		? [pointer("down", targets.title, { button: 0, count: 1 }), pointer("up", targets.title, { button: 0 }), pointer("down", targets.title, { button: 0, count: 2 }), pointer("up", targets.title, { button: 0 })]
		: [pointer("down", targets.note, { button: 0, count: 1 }), pointer("up", targets.note, { button: 0 })];
	await request("POST", sessionUrl + "/events", JSON.stringify({ events: press }));

	const result = mode === "typed" ? (batch > 0 ? await typeInBatches(sessionUrl, count, batch) : await typeAsThePage(sessionUrl, count)) : await typeInOneRequest(sessionUrl, count, mode === "text");

	// Commit, then read the text back from the saved asset.
	const commit = part === "title"
		? [{ type: "keydown", key: "Enter", text: "", shift: false, ctrl: false, alt: false }, { type: "keyup", key: "Enter", shift: false, ctrl: false, alt: false }]
		: [pointer("down", targets.empty, { button: 0, count: 1 }), pointer("up", targets.empty, { button: 0 })];
	await request("POST", sessionUrl + "/events", JSON.stringify({ events: commit }));
	const saved = (await request("GET", sessionUrl + "/asset")).body.toString("utf8");
	const length = part === "title" ? savedLength(saved, /NodeComment="((?:[^"\\]|\\.)*)"/) : savedLength(saved, /NoteText=[A-Z]*\((?:"(?:[^"\\]|\\.)*", *)*"((?:[^"\\]|\\.)*)"\)/);
	await request("POST", sessionUrl + "/close", "");

	const names = new Set();
	result.stages.forEach((stage) => Object.keys(stage).forEach((name) => names.add(name)));
	const stageText = Array.from(names).map((name) => name + " " + median(result.stages.map((stage) => stage[name] || 0)).toFixed(2)).join(", ");
	const label = mode === "typed" ? (batch > 0 ? "typed, " + batch + " a request" : "typed") : (mode === "text" ? "one request, text event" : "one request, keys");
	const editorMs = result.stages.reduce((sum, stage) => sum + (stage.editor || 0), 0);
	console.log(part.padEnd(5) + " " + String(count).padStart(8) + " chars, " + label.padEnd(24) + " "
		+ (result.seconds * 1000).toFixed(0).padStart(7) + " ms, " + (result.seconds * 1e6 / count).toFixed(2).padStart(7) + " us/char, "
		+ String(result.requests).padStart(6) + " requests (" + (count / result.requests).toFixed(0) + " chars each), editor " + (editorMs * 1000 / count).toFixed(2) + " us/char; server ms (median per request): " + stageText
		+ (length === count ? "" : "  SAVED TEXT HOLDS " + length + " CHARACTERS, NOT " + count));
}

async function main() {
	const home = fs.mkdtempSync(path.join(os.tmpdir(), "scrivlet-serve-typing-"));
	const assetPath = path.join(home, "Typed.t3d");
	fs.writeFileSync(assetPath, asset);
	const server = await startServer(program, assetPath, ["--max-body", String(256 * 1024 * 1024)], home);
	baseUrl = server.url;
	console.log("load average " + os.loadavg().map((value) => value.toFixed(2)).join(" ") + ", " + program);
	try {
		if (only !== "burst") {
			for (const count of lengths) {
				for (const part of parts) {
					await runCase(part, count, "typed");
				}
			}
		}
		if (only !== "typed") {
			for (const part of parts) {
				await runCase(part, burstLength, "keys");
				await runCase(part, burstLength, "text");
			}
		}
	} finally {
		server.stop();
		agent.destroy();
	}
}

main().catch((error) => {
	console.error(error);
	process.exit(1);
});
