// Copyright 2026 Scrivlet. All Rights Reserved.
//
// Shared by the browser tests and the latency benchmark: starts `scrivlet serve` on a free loopback
// port, launches Debian's chromium headless through playwright-core, and drives the page the way a
// person does (mouse and keyboard on what the frame shows).
"use strict";

const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

/** Exit code CTest reads as "skipped". */
const SKIP = 77;

function findChromium() {
	const candidates = [process.env.CHROMIUM, "/usr/bin/chromium", "/usr/lib/chromium/chromium", "/usr/bin/chromium-browser"];
	return candidates.find((candidate) => candidate && fs.existsSync(candidate));
}

/** playwright-core and chromium, or null with the reason (the caller skips). */
function loadBrowserKit() {
	let playwright;
	try {
		playwright = require("playwright-core");
	} catch (error) {
		return { reason: "playwright-core is not installed (npm install --prefix Tests/Browser)" };
	}
	const executable = findChromium();
	if (!executable) {
		return { reason: "chromium is not installed (apt-get install chromium)" };
	}
	return { playwright, executable };
}

/** Chromium's arguments: its sandbox cannot start as root, so only root goes without it. */
function chromiumArguments() {
	return ["--disable-dev-shm-usage"].concat(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []);
}

function parseArguments(argv) {
	const options = {};
	for (let index = 2; index < argv.length; index++) {
		const name = argv[index];
		if (name.startsWith("--") && index + 1 < argv.length) {
			options[name.slice(2)] = argv[++index];
		}
	}
	return options;
}

/**
 * What a suite's command line names (--program, --root, --out), with the defaults of a build in the
 * repository: the options as given, the program, the repository root, the screenshot folder and
 * the demo asset.
 */
function suitePaths(argv) {
	const options = parseArguments(argv);
	const root = path.resolve(options.root || path.join(__dirname, "..", ".."));
	return {
		options,
		root,
		program: path.resolve(options.program || path.join(root, "build", "default", "bin", "scrivlet")),
		outDir: path.resolve(options.out || path.join(root, "build", "default", "browser")),
		demoAsset: path.join(root, "Host", "Content", "PlayerCharacter.t3d"),
	};
}

/**
 * Starts `scrivlet serve` on a free port. Its editors keep unsaved graphs under stateHome (a fresh
 * temporary folder unless given), never in the user's own state folder.
 */
function startServer(program, asset, extraArguments, stateHome) {
	return new Promise((resolve, reject) => {
		const args = ["serve"].concat(asset ? [asset] : [], ["--port", "0"], extraArguments || []);
		const home = stateHome || fs.mkdtempSync(path.join(os.tmpdir(), "scrivlet-browser-state-"));
		const child = spawn(program, args, { stdio: ["ignore", "pipe", "pipe"], env: Object.assign({}, process.env, { XDG_STATE_HOME: home }) });
		let output = "";
		let errors = "";
		child.stdout.on("data", (chunk) => {
			output += chunk;
			const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(output);
			if (found) {
				resolve({ child, url: found[0], stateHome: home, stop: () => child.kill("SIGTERM") });
			}
		});
		child.stderr.on("data", (chunk) => {
			errors += chunk;
		});
		child.on("exit", (code) => reject(new Error("scrivlet serve exited with " + code + ": " + errors)));
	});
}

/** A page of the editor, with helpers that act on what the frame shows. */
class EditorPage {
	constructor(page) {
		this.page = page;
	}

	static async open(context, url) {
		const page = await context.newPage();
		const editor = new EditorPage(page);
		await page.goto(url);
		await page.waitForFunction(() => window.scrivletStats && window.scrivletStats.frames > 0);
		return editor;
	}

	/** Waits until the frame shown answers every event sent so far. */
	async settle() {
		await this.page.waitForFunction(() => window.scrivletStats.isIdle());
	}

	async status() {
		await this.settle();
		return this.page.evaluate(() => window.scrivletStats.status);
	}

	/**
	 * Centre of the first drawn text (a line of the graph's canvas, then the chrome's) equal to label
	 * (or starting with it), in page coordinates, from the page's own list of what it shows.
	 */
	async textCentre(label, options) {
		await this.settle();
		const box = await this.page.evaluate(({ label, index, prefix }) => {
			const texts = window.scrivletFrame.texts().filter((text) => prefix ? text.text.startsWith(label) : text.text === label);
			const text = texts[index || 0];
			if (!text) {
				return null;
			}
			return { x: (text.left + text.right) / 2, y: (text.top + text.bottom) / 2, left: text.left, top: text.top, right: text.right, bottom: text.bottom };
		}, { label, index: options && options.index, prefix: options && options.prefix });
		if (!box) {
			throw new Error("the frame shows no text \"" + label + "\"");
		}
		return box;
	}

	/** Every text drawn, the graph's lines first, then the chrome's, in the order they are drawn. */
	async texts() {
		await this.settle();
		return this.page.evaluate(() => window.scrivletFrame.texts().map((text) => text.text));
	}

	/** Centre of the first element matching selector inside the frame's chrome (its SVG). */
	async elementCentre(selector, index) {
		await this.settle();
		const box = await this.page.evaluate(({ selector, index }) => {
			const element = document.querySelectorAll("#frame svg " + selector)[index || 0];
			if (!element) {
				return null;
			}
			const rect = element.getBoundingClientRect();
			return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
		}, { selector, index });
		if (!box) {
			throw new Error("the frame shows no " + selector);
		}
		return box;
	}

	async click(point, modifiers) {
		for (const key of modifiers || []) {
			await this.page.keyboard.down(key);
		}
		await this.page.mouse.click(point.x, point.y);
		for (const key of (modifiers || []).slice().reverse()) {
			await this.page.keyboard.up(key);
		}
		await this.settle();
	}

	async rightClick(point) {
		await this.page.mouse.click(point.x, point.y, { button: "right" });
		await this.settle();
	}

	async clickText(label, modifiers) {
		await this.click(await this.textCentre(label), modifiers);
	}

	async drag(from, to) {
		await this.page.mouse.move(from.x, from.y);
		await this.page.mouse.down();
		await this.page.mouse.move(to.x, to.y, { steps: 12 });
		await this.page.mouse.up();
		await this.settle();
	}

	async press(chord) {
		await this.page.keyboard.press(chord);
		await this.settle();
	}

	async type(text) {
		await this.page.keyboard.type(text);
		await this.settle();
	}

	/** The graph as the Save button downloads it. */
	async savedAsset() {
		await this.settle();
		return this.page.evaluate(async () => {
			const response = await fetch(document.getElementById("save").href);
			return response.text();
		});
	}

	async screenshot(file) {
		await this.settle();
		await this.page.screenshot({ path: file });
	}
}

/** The nodes of asset text: class, name and the properties written for each (top-level nodes of the graph). */
function parseNodes(text) {
	const nodes = [];
	let depth = 0;
	let current = null;
	for (const rawLine of text.split("\n")) {
		const line = rawLine.trim();
		if (line.startsWith("Begin Object")) {
			depth++;
			const isGraph = /Class=\/Script\/Engine\.EdGraph /.test(line + " ");
			if (!isGraph && current === null) {
				const match = /Class=(\S+) Name="([^"]*)"/.exec(line);
				current = { depth, className: match ? match[1] : "", name: match ? match[2] : "", properties: {}, lines: [] };
			}
			continue;
		}
		if (line === "End Object") {
			if (current && current.depth === depth) {
				nodes.push(current);
				current = null;
			}
			depth--;
			continue;
		}
		if (current && current.depth === depth) {
			current.lines.push(line);
			const equals = line.indexOf("=");
			if (equals > 0 && !line.startsWith("CustomProperties")) {
				current.properties[line.slice(0, equals)] = line.slice(equals + 1);
			}
		}
	}
	return nodes;
}

/** The top-level node of parsed asset text whose title (NodeComment) is comment. */
function nodeByComment(nodes, comment) {
	return nodes.find((node) => node.properties.NodeComment === "\"" + comment + "\"");
}

/**
 * Runs a suite's cases over one server of Asset, each case in a browser context of its own
 * (contextOptions(testCase) gives its options; prepareContext(context, server), when given, readies
 * it before the page opens). A case's body gets the editor page, a screenshot function and the
 * context; a body that returns a note is reported skipped with it. Only the cases whose names hold
 * Only run, when it is given. Prints PASS, SKIP or FAIL per case and returns the exit code.
 */
async function runCases(cases, { program, asset, outDir, only, contextOptions, prepareContext }) {
	const kit = loadBrowserKit();
	if (!kit.playwright) {
		console.log("skipped: " + kit.reason);
		return SKIP;
	}
	fs.mkdirSync(outDir, { recursive: true });
	const server = await startServer(program, asset);
	const browser = await kit.playwright.chromium.launch({ executablePath: kit.executable, headless: true, args: chromiumArguments() });
	let failures = 0;
	let run = 0;
	try {
		for (const testCase of cases) {
			if (only && !testCase.name.includes(only)) {
				continue;
			}
			run++;
			const context = await browser.newContext(contextOptions(testCase));
			if (prepareContext) {
				await prepareContext(context, server);
			}
			const editor = await EditorPage.open(context, server.url);
			let step = 0;
			const shot = (label) => editor.screenshot(path.join(outDir, testCase.name + "-" + String(++step).padStart(2, "0") + "-" + label + ".png"));
			try {
				const note = await testCase.body(editor, shot, context);
				console.log((note ? "SKIP " : "PASS ") + testCase.name + (note ? " (" + note + ")" : ""));
			} catch (error) {
				failures++;
				await shot("failed").catch(() => {});
				console.log("FAIL " + testCase.name + "\n" + (error && error.stack ? error.stack : error));
			}
			await context.close();
		}
	} finally {
		await browser.close();
		server.stop();
	}
	console.log((run - failures) + " of " + run + " browser cases passed; screenshots in " + outDir);
	return failures === 0 ? 0 : 1;
}

module.exports = { SKIP, loadBrowserKit, chromiumArguments, parseArguments, suitePaths, startServer, EditorPage, parseNodes, nodeByComment, runCases };
