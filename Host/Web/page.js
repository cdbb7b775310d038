// Copyright 2026 Scrivlet. All Rights Reserved.
//
// The page of `scrivlet serve`: shows the editor's frames (the graph drawn on a canvas from the
// editor's draw list, drawlist.js; the chrome as the editor's SVG over it) and sends it every mouse
// and keyboard event, in the frame's own pixels. The editor draws everything, menus, toolbar and colour picker
// included; the page adds only what belongs to the browser: opening a dropped file, downloading
// the asset, and the system clipboard.
"use strict";

(function () {
	const frame = document.getElementById("frame");
	const picture = document.getElementById("picture");
	// The editor's keyboard: keys and the text of input methods arrive here while the graph has focus.
	const keys = document.getElementById("keys");
	const statusLine = document.getElementById("status");
	const message = document.getElementById("message");
	const saveLink = document.getElementById("save");
	const openInput = document.getElementById("open-file");
	const openButton = document.getElementById("open");

	let sessionId = null;
	let shownFrame = 0;
	let ended = false;

	// Events wait here while a request is on its way; consecutive moves collapse into the last one.
	let queue = [];
	let queueStart = 0;
	// How long the browser held the first queued event's input before the page saw it.
	let queueDispatch = 0;
	let inFlight = false;

	// Latency from an input event to the frame that answers it being on screen (read by the benchmark).
	const stats = {
		samples: [],
		// Per sample, where its time went (ms): waiting to be sent, the request until its headers, reading
		// the body, applying the frame, waiting for the browser's next frame, and the server's own stages.
		stages: [],
		frames: 0,
		// Pictures shown by redrawing only the tiles that changed, and each answer's drawing (bytes, ms, tiles).
		patched: 0,
		draws: [],
		dropped: 0,
		status: null,
		// Nothing waiting to be sent and no answer outstanding: the frame shown answers every event so far.
		isIdle: function () {
			return queue.length === 0 && !inFlight;
		},
	};
	window.scrivletStats = stats;

	function showMessage(text) {
		message.textContent = text;
		message.hidden = !text;
	}

	function describeStatus(status) {
		if (!status) {
			return "";
		}
		const parts = [status.asset, status.nodes + " nodes"];
		if (status.selection && status.selection.length) {
			parts.push("selected: " + status.selection.join(", "));
		}
		if (status.undo) {
			parts.push("undo: " + status.undo);
		}
		if (status.redo) {
			parts.push("redo: " + status.redo);
		}
		return parts.join(" · ");
	}

	/**
	 * A frame answer: its JSON (the picture's number, the status, clipboard text, a message) from the
	 * X-Scrivlet-Frame header or else the body's first line, and the picture after it: the draw
	 * list's length (4 bytes, little-endian), the draw list (none when unchanged), then the chrome's
	 * SVG when it changed. An unchanged picture comes as nothing at all.
	 */
	async function readFrame(response) {
		const header = response.headers.get("X-Scrivlet-Frame");
		const body = new Uint8Array(header !== null && response.headers.get("Content-Length") === "0" ? new ArrayBuffer(0) : await response.arrayBuffer());
		let start = 0;
		let answer;
		if (header !== null) {
			answer = JSON.parse(header);
		} else {
			const lineEnd = body.indexOf(10);
			answer = JSON.parse(utf8.decode(lineEnd < 0 ? body : body.subarray(0, lineEnd)));
			start = lineEnd < 0 ? body.length : lineEnd + 1;
		}
		answer.bytes = body.length - start;
		answer.list = null;
		answer.chrome = null;
		if (body.length - start >= 4) {
			const length = body[start] | (body[start + 1] << 8) | (body[start + 2] << 16) | (body[start + 3] << 24) >>> 0;
			answer.list = length > 0 ? body.subarray(start + 4, start + 4 + length) : null;
			const chrome = body.subarray(start + 4 + length);
			answer.chrome = chrome.length > 0 ? utf8.decode(chrome) : null;
		}
		return answer;
	}

	/** The entries of a Server-Timing header as {name: ms}. */
	function serverTiming(response) {
		const stages = {};
		for (const entry of (response.headers.get("Server-Timing") || "").split(",")) {
			const match = /^\s*([\w-]+);dur=([\d.]+)/.exec(entry);
			if (match) {
				stages[match[1]] = Number(match[2]);
			}
		}
		return stages;
	}

	let shownStatus = null;

	const utf8 = new TextDecoder("utf-8");
	const drawList = window.ScrivletDrawList;
	const canvas = document.createElement("canvas");
	const chromeLayer = document.createElement("div");
	chromeLayer.id = "chrome";
	picture.append(canvas, chromeLayer);
	const view = new drawList.CanvasView(canvas);

	/** Shows an answer's picture; false when it changes a picture other than the one shown (the page then asks for it whole). */
	function showPicture(answer) {
		if (answer.list) {
			if (!answer.whole && answer.base !== shownFrame) {
				return false;
			}
			const started = performance.now();
			let drawn;
			try {
				drawn = view.apply(answer.list);
			} catch (error) {
				// A list the page cannot read: a change is asked for again whole; a whole one that fails says so.
				if (answer.whole) {
					showMessage("The editor's picture could not be read: " + error.message);
					return true;
				}
				return false;
			}
			stats.draws.push({ frame: answer.frame, bytes: answer.bytes, ms: performance.now() - started, tiles: drawn.tiles, whole: drawn.whole, items: view.items.length });
			if (stats.draws.length > 1000) {
				stats.draws.shift();
			}
			if (!drawn.whole) {
				stats.patched++;
			}
		} else if (!answer.whole && answer.base !== shownFrame) {
			return false;
		}
		if (answer.chrome !== null) {
			chromeLayer.innerHTML = answer.chrome;
		}
		return true;
	}

	/** The page lost its list (an answer it could not apply): the current picture, whole. */
	let askingWhole = false;
	async function askForWholePicture() {
		if (askingWhole || ended || !sessionId) {
			return;
		}
		askingWhole = true;
		try {
			const response = await fetch(sessionUrl("frame"), { method: "POST" });
			if (response.ok) {
				applyFrame(await readFrame(response));
			}
		} finally {
			askingWhole = false;
		}
	}

	/**
	 * What the page shows, for tests and tools: the texts of the graph and of the chrome with their
	 * boxes in CSS pixels of the page, the graph's shapes, the picture's size, and a whole redraw.
	 */
	window.scrivletFrame = {
		texts: function () {
			const box = canvas.getBoundingClientRect();
			const scale = view.width > 0 ? box.width / view.width : 1;
			const texts = view.texts().map(function (text) {
				return { text: text.text, left: box.left + text.left * scale, top: box.top + text.top * scale, right: box.left + text.right * scale, bottom: box.top + text.bottom * scale };
			});
			for (const element of chromeLayer.querySelectorAll("svg text")) {
				const rect = element.getBoundingClientRect();
				texts.push({ text: element.textContent, left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom, chrome: true });
			}
			return texts;
		},
		shapes: function () {
			const box = canvas.getBoundingClientRect();
			const scale = view.width > 0 ? box.width / view.width : 1;
			return view.shapes().map(function (shape) {
				return { kind: shape.kind, brush: shape.brush, left: box.left + shape.left * scale, top: box.top + shape.top * scale, right: box.left + shape.right * scale, bottom: box.top + shape.bottom * scale };
			});
		},
		size: function () {
			return { width: view.width, height: view.height };
		},
		/** Redraws the whole list; the time it took in ms. */
		redrawWhole: function () {
			const started = performance.now();
			view.redraw();
			return performance.now() - started;
		},
		/** Whether the canvas shows what a whole redraw of its list draws (tiles redrawn in place included). */
		matchesWholeRedraw: function () {
			return view.matchesWholeRedraw();
		},
	};

	/** Shows a frame unless a newer one is already shown; returns whether it was shown. */
	function applyFrame(answer, inputTime, stages) {
		if (typeof answer.frame !== "number") {
			stats.dropped++;
			return false;
		}
		if (answer.list || answer.chrome !== null) {
			if (answer.frame <= shownFrame) {
				stats.dropped++;
				return false;
			}
			if (!showPicture(answer)) {
				stats.dropped++;
				askForWholePicture();
				return false;
			}
			shownFrame = answer.frame;
			frame.dataset.frame = String(answer.frame);
		} else if (answer.frame < shownFrame) {
			// The picture stays; what came with it is older than what is shown.
			stats.dropped++;
			return false;
		}
		const statusText = describeStatus(answer.status);
		if (statusText !== shownStatus) {
			statusLine.textContent = statusText;
			shownStatus = statusText;
		}
		stats.status = answer.status;
		showCursor(answer.cursor);
		stats.frames++;
		if (answer.message) {
			showMessage(answer.message);
		}
		if (typeof answer.clipboard === "string") {
			copyToSystemClipboard(answer.clipboard);
		}
		if (inputTime !== undefined) {
			const applied = performance.now();
			requestAnimationFrame(function () {
				const shown = performance.now();
				stats.samples.push(shown - inputTime);
				if (stages) {
					stages.apply = applied - stages.at;
					stages.raf = shown - applied;
					delete stages.at;
					stats.stages.push(stages);
				}
			});
		}
		return true;
	}

	/** The pointer over the picture takes the shape the editor's widget under it asked for. */
	function showCursor(cursor) {
		if (typeof cursor === "string" && picture.style.cursor !== cursor) {
			picture.style.cursor = cursor;
		}
	}

	function copyToSystemClipboard(text) {
		if (navigator.clipboard && navigator.clipboard.writeText) {
			navigator.clipboard.writeText(text).catch(function (error) {
				showMessage("Could not put the copied nodes on the clipboard: " + error);
			});
		}
	}

	function sessionUrl(route) {
		return "/api/sessions/" + sessionId + "/" + route;
	}

	function sessionEnded(text) {
		ended = true;
		queue = [];
		showMessage(text || "This editor session has ended (the page was away too long, or the server stopped). Reload the page for a new one; its graph is listed there to open again if it held unsaved edits.");
	}

	async function readError(response) {
		try {
			const body = await response.json();
			return body.error || response.statusText;
		} catch (error) {
			return response.statusText;
		}
	}

	/** Set when the page needs the editor's status and frame though it has no event to send (after a save). */
	let statusWanted = false;

	function flush() {
		if (inFlight || ended || !sessionId || (queue.length === 0 && !statusWanted)) {
			return;
		}
		statusWanted = false;
		const events = queue;
		// A request of no events measures no input.
		const inputTime = events.length > 0 ? queueStart : undefined;
		const dispatch = queueDispatch;
		queue = [];
		inFlight = true;
		const sent = performance.now();
		fetch(sessionUrl("events"), {
			method: "POST",
			headers: { "Content-Type": "application/json" },
			body: JSON.stringify({ events: events }),
		}).then(async function (response) {
			if (response.status === 404) {
				sessionEnded();
				return;
			}
			if (!response.ok) {
				showMessage(await readError(response));
				return;
			}
			const headers = performance.now();
			const answer = await readFrame(response);
			const read = performance.now();
			const stages = { dispatch: dispatch, queued: sent - inputTime, request: headers - sent, body: read - headers, at: read, server: serverTiming(response) };
			applyFrame(answer, inputTime, stages);
		}).catch(function (error) {
			sessionEnded("The editor server cannot be reached: " + error);
		}).finally(function () {
			inFlight = false;
			flush();
		});
	}

	/** Queues an editor event for the browser event that made it (whose time stamp says when the input came). */
	function send(event, browserEvent) {
		if (ended) {
			return;
		}
		if (queue.length === 0) {
			queueStart = performance.now();
			queueDispatch = queueStart - browserEvent.timeStamp;
		}
		const last = queue[queue.length - 1];
		if (event.type === "move" && last && last.type === "move" && last.shift === event.shift && last.ctrl === event.ctrl && last.alt === event.alt) {
			queue[queue.length - 1] = event;
		} else {
			queue.push(event);
		}
		flush();
	}

	/** The pointer in frame pixels (the picture's own coordinates). */
	function framePoint(event) {
		const box = canvas.getBoundingClientRect();
		const width = view.width || box.width;
		const scale = box.width > 0 && width > 0 ? width / box.width : 1;
		return { x: (event.clientX - box.left) * scale, y: (event.clientY - box.top) * scale };
	}

	function modifiers(event) {
		return { shift: event.shiftKey, ctrl: event.ctrlKey || event.metaKey, alt: event.altKey };
	}

	function pointerEvent(type, event, extra) {
		return Object.assign({ type: type }, framePoint(event), modifiers(event), extra || {});
	}

	frame.addEventListener("mousedown", function (event) {
		keys.focus({ preventScroll: true });
		event.preventDefault();
		send(pointerEvent("down", event, { button: event.button, count: Math.min(event.detail || 1, 3) }), event);
	});
	// Releases count wherever the pointer is, as the editor keeps the pointer captured during a drag.
	window.addEventListener("mouseup", function (event) {
		if (sessionId) {
			send(pointerEvent("up", event, { button: event.button }), event);
		}
	});
	// Raw pointer updates come as soon as the input does, where mousemove waits for the browser's next
	// frame: a move's request goes out up to a frame earlier (secure contexts, loopback included).
	const moveEventName = "onpointerrawupdate" in window ? "pointerrawupdate" : "mousemove";
	window.addEventListener(moveEventName, function (event) {
		if (sessionId && (event.target === frame || frame.contains(event.target) || event.buttons)) {
			send(pointerEvent("move", event), event);
		}
	});
	frame.addEventListener("contextmenu", function (event) {
		event.preventDefault();
	});
	frame.addEventListener("wheel", function (event) {
		event.preventDefault();
		send(pointerEvent("wheel", event, { delta: event.deltaY < 0 ? 1 : -1 }), event);
	}, { passive: false });

	/**
	 * Text that reaches the page without a key of its own (an input method's composition, an accent
	 * pop-up, dictation, a virtual keyboard) goes to the focused widget as characters, whole. Keys the
	 * page sends itself never get here: their key down is cancelled, which cancels their text too.
	 */
	function listenForTextInput() {
		let composing = false;
		const sendText = function (text, event) {
			if (text) {
				send({ type: "text", text: text }, event);
			}
		};
		// What the text input path does instead of typing: the keys that edit the way they do.
		const editingKeys = { insertLineBreak: "Enter", insertParagraph: "Enter", deleteContentBackward: "Backspace", deleteContentForward: "Delete" };
		keys.addEventListener("compositionstart", function () {
			composing = true;
		});
		keys.addEventListener("compositionend", function (event) {
			composing = false;
			sendText(event.data, event);
			keys.value = "";
		});
		keys.addEventListener("beforeinput", function (event) {
			if (composing || event.isComposing) {
				// The composition shows in the text box until it ends; its end sends the words.
				return;
			}
			event.preventDefault();
			if (event.inputType === "insertText" || event.inputType === "insertReplacementText") {
				sendText(event.data !== null ? event.data : (event.dataTransfer ? event.dataTransfer.getData("text/plain") : ""), event);
			} else if (editingKeys[event.inputType]) {
				const key = editingKeys[event.inputType];
				send({ type: "keydown", key: key, text: "", shift: false, ctrl: false, alt: false }, event);
				send({ type: "keyup", key: key, shift: false, ctrl: false, alt: false }, event);
			}
		});
		keys.addEventListener("input", function () {
			if (!composing) {
				keys.value = "";
			}
		});
	}

	/**
	 * The editor's window takes the room the page gives the frame, in CSS pixels, and follows it as
	 * the browser window is resized (the picture is drawn as vectors, so it is sharp at any pixel
	 * density). One resize goes at the browser's next frame, however many resize events came.
	 */
	function followTheWindowSize() {
		let sentSize = "";
		let pending = false;
		const sendSize = function (event) {
			pending = false;
			if (!sessionId) {
				return;
			}
			const width = Math.floor(frame.clientWidth);
			const height = Math.floor(frame.clientHeight);
			const size = width + "x" + height;
			if (width > 0 && height > 0 && size !== sentSize) {
				sentSize = size;
				send({ type: "resize", width: width, height: height }, event);
			}
		};
		new ResizeObserver(function () {
			if (!pending) {
				pending = true;
				requestAnimationFrame(function () {
					sendSize({ timeStamp: performance.now() });
				});
			}
		}).observe(frame);
		return function () {
			sendSize({ timeStamp: performance.now() });
		};
	}

	/**
	 * Tab takes the keyboard out of the graph to the page's controls (Open… first; Shift+Tab goes to
	 * the one before the graph), and the controls' own Tab order leads back to it.
	 */
	function leavesTheGraph(event) {
		if (event.key !== "Tab" || event.ctrlKey || event.altKey || event.metaKey) {
			return false;
		}
		if (!event.shiftKey) {
			event.preventDefault();
			openButton.focus();
		}
		return true;
	}

	function isPasteChord(event) {
		return (event.ctrlKey || event.metaKey) && !event.altKey && (event.key === "v" || event.key === "V");
	}

	/**
	 * Whether the text of a key down is the input method's: a dead key, a key of a composition, one the
	 * system has not identified, or a character typed with AltGr. Its text comes through the text input.
	 */
	function isInputMethodKey(event) {
		if (event.isComposing || event.keyCode === 229 || event.key === "Dead" || event.key === "Process" || event.key === "Unidentified") {
			return true;
		}
		return event.getModifierState("AltGraph") && Array.from(event.key).length === 1;
	}

	keys.addEventListener("keydown", function (event) {
		if (leavesTheGraph(event)) {
			return;
		}
		if (isPasteChord(event) || isInputMethodKey(event)) {
			// The browser's paste event follows with the clipboard's text; it sends the paste.
			return;
		}
		event.preventDefault();
		const typed = Array.from(event.key).length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey ? event.key : "";
		send(Object.assign({ type: "keydown", key: event.key, text: typed }, modifiers(event)), event);
	});
	keys.addEventListener("keyup", function (event) {
		if (event.key === "Tab" || isPasteChord(event) || isInputMethodKey(event)) {
			return;
		}
		event.preventDefault();
		send(Object.assign({ type: "keyup", key: event.key }, modifiers(event)), event);
	});
	listenForTextInput();
	const fitTheWindow = followTheWindowSize();
	document.addEventListener("paste", function (event) {
		if (!sessionId || (document.activeElement !== keys && document.activeElement !== document.body)) {
			return;
		}
		event.preventDefault();
		const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
		send({ type: "paste", text: text, shift: false, ctrl: true, alt: false }, event);
	});

	/**
	 * Whether the graph shown may give way to another: at once when it holds nothing unsaved, else
	 * only when the person says so, since its edits would go with it.
	 */
	function mayReplaceGraph(name) {
		if (!stats.status || !stats.status.unsaved) {
			return true;
		}
		return window.confirm("The graph shown has edits that are not saved. Open " + name + " in its place and lose them? (Cancel, then Save, to keep them.)");
	}

	async function openFile(file) {
		if (!file || !sessionId || !mayReplaceGraph(file.name)) {
			return;
		}
		const text = await file.text();
		const response = await fetch(sessionUrl("asset") + "?name=" + encodeURIComponent(file.name), {
			method: "POST",
			headers: { "Content-Type": "text/plain; charset=utf-8" },
			body: text,
		});
		if (response.status === 404) {
			sessionEnded();
			return;
		}
		if (!response.ok) {
			// The loader's message names the line; the open graph stays as it was.
			showMessage("Could not open " + file.name + ": " + (await readError(response)));
			return;
		}
		showMessage("");
		applyFrame(await readFrame(response));
		keys.focus({ preventScroll: true });
	}

	/**
	 * Save downloads the graph as the editor writes it (a title or a note being typed ends its edit
	 * first). The page fetches it itself, so it learns when the editor has saved: the next answer shows
	 * the graph saved, and a drop or a reload no longer asks about edits that are in the file. Without
	 * the script the link downloads the same file.
	 */
	saveLink.addEventListener("click", async function (event) {
		if (!sessionId || ended) {
			return;
		}
		event.preventDefault();
		const response = await fetch(sessionUrl("asset"));
		if (response.status === 404) {
			sessionEnded();
			return;
		}
		if (!response.ok) {
			showMessage("Could not save: " + (await readError(response)));
			return;
		}
		const named = /filename="([^"]*)"/.exec(response.headers.get("Content-Disposition") || "");
		const url = URL.createObjectURL(await response.blob());
		const download = document.createElement("a");
		download.href = url;
		download.download = named ? named[1] : "Untitled.t3d";
		document.body.appendChild(download);
		download.click();
		download.remove();
		setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
		statusWanted = true;
		flush();
	});

	openButton.addEventListener("click", function () {
		openInput.click();
	});
	openInput.addEventListener("change", function () {
		openFile(openInput.files[0]);
		openInput.value = "";
	});
	document.addEventListener("dragover", function (event) {
		event.preventDefault();
		document.body.classList.add("dropping");
	});
	document.addEventListener("dragleave", function () {
		document.body.classList.remove("dropping");
	});
	document.addEventListener("drop", function (event) {
		event.preventDefault();
		document.body.classList.remove("dropping");
		if (event.dataTransfer && event.dataTransfer.files.length > 0) {
			openFile(event.dataTransfer.files[0]);
		}
	});

	// The tab's own session, kept across reloads (not shared with other tabs, gone with the tab).
	const sessionKey = "scrivlet.session";

	function storedSession() {
		try {
			return window.sessionStorage.getItem(sessionKey);
		} catch (error) {
			return null;
		}
	}

	function rememberSession(id) {
		try {
			window.sessionStorage.setItem(sessionKey, id);
		} catch (error) {
			// Without storage a reload starts a new session; the old one's graph goes to its recovery file.
		}
	}

	/** The session this tab had before a reload, with its current frame; null when it is gone. */
	async function resumeSession() {
		const id = storedSession();
		if (!id || !/^[0-9a-f]+$/.test(id)) {
			return null;
		}
		const response = await fetch("/api/sessions/" + id + "/frame", { method: "POST" });
		if (!response.ok) {
			return null;
		}
		const answer = await readFrame(response);
		answer.session = id;
		return answer;
	}

	/** Asks before the tab goes while the graph holds edits not saved (downloaded). */
	function warnOnUnsavedLeave() {
		window.addEventListener("beforeunload", function (event) {
			if (!ended && stats.status && stats.status.unsaved) {
				event.preventDefault();
				event.returnValue = "";
			}
		});
	}

	/** Lists the graphs of editors that ended with unsaved edits; each opens in this editor on request. */
	async function showRecoverable() {
		const list = document.getElementById("recovery");
		const response = await fetch("/api/recovery");
		if (!list || !response.ok) {
			return;
		}
		const graphs = (await response.json()).graphs || [];
		const items = list.querySelector("ul");
		items.textContent = "";
		for (const graph of graphs) {
			const item = document.createElement("li");
			const button = document.createElement("button");
			button.className = "button";
			button.type = "button";
			button.textContent = "Open " + graph.name;
			button.title = "Open the graph as its editor last kept it, in place of the graph shown";
			button.addEventListener("click", function () {
				recoverGraph(graph, item);
			});
			const saved = document.createElement("span");
			saved.textContent = " kept " + new Date(graph.modified * 1000).toLocaleString();
			item.append(button, saved);
			items.append(item);
		}
		list.hidden = graphs.length === 0;
	}

	async function recoverGraph(graph, item) {
		if (!mayReplaceGraph(graph.name)) {
			return;
		}
		const response = await fetch(sessionUrl("recover") + "?file=" + encodeURIComponent(graph.file), { method: "POST" });
		if (!response.ok) {
			showMessage(await readError(response));
			return;
		}
		showMessage("");
		applyFrame(await readFrame(response));
		item.remove();
		const list = document.getElementById("recovery");
		list.hidden = list.querySelector("li") === null;
		keys.focus({ preventScroll: true });
	}

	async function start() {
		let answer = await resumeSession();
		if (!answer) {
			const response = await fetch("/api/sessions", { method: "POST" });
			if (!response.ok) {
				sessionEnded("No editor session: " + (await readError(response)));
				return;
			}
			answer = await readFrame(response);
		}
		sessionId = answer.session;
		rememberSession(sessionId);
		saveLink.href = sessionUrl("asset");
		document.body.dataset.session = sessionId;
		applyFrame(answer);
		fitTheWindow();
		keys.focus({ preventScroll: true });
		// The editor lives while the page is here and for a while after (a reload resumes it).
		setInterval(function () {
			if (!ended) {
				fetch(sessionUrl("ping"), { method: "POST" }).then(function (ping) {
					if (ping.status === 404) {
						sessionEnded();
					}
				}).catch(function () {});
			}
		}, 5000);
		warnOnUnsavedLeave();
		// A reload resumes the editor; a closed tab's editor is the first to make room for a new page.
		window.addEventListener("pagehide", function () {
			navigator.sendBeacon(sessionUrl("leave"));
		});
		showRecoverable().catch(function () {});
	}

	start().catch(function (error) {
		sessionEnded("The editor server cannot be reached: " + error);
	});
})();
