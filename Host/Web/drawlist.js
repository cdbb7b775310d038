// Copyright 2026 Scrivlet. All Rights Reserved.
//
// The editor's draw list on the page: reads the answers of `scrivlet serve` (Docs/serve.md has the
// format) into the ordered list of the frame's shapes, and draws it on a canvas, redrawing only
// the tiles that the shapes an answer removed or inserted touch. Shapes are drawn as the SVG writer
// writes them, so the canvas shows what `scrivlet render` pictures show.
"use strict";

(function (root) {
	const Kind = { Fill: 0, Outline: 1, Shadow: 2, SelectionGlow: 3, ExecPin: 4, DataPin: 5, ResizeHandle: 6, Text: 7, Polyline: 8, Boxes: 9 };
	const KindNames = ["fill", "outline", "shadow", "selection-glow", "exec-pin", "data-pin", "resize-handle", "text", "polyline"];
	const Flag = { Filled: 1, Rounded: 2, Bold: 4 };

	/** The host measures every character at this many ems (FSlateFontMeasure), the monospaced font draws them at 0.6. */
	const CharacterAdvance = 0.55;
	const MonospaceAdvance = 0.6;
	const FontFamily = "\"DejaVu Sans Mono\", Menlo, Consolas, monospace";
	const Background = "#101010";
	const TileSize = 128;

	const utf8 = new TextDecoder("utf-8");

	class Reader {
		constructor(bytes) {
			this.bytes = bytes;
			this.at = 0;
		}

		byte() {
			if (this.at >= this.bytes.length) {
				throw new Error("the draw list ends early");
			}
			return this.bytes[this.at++];
		}

		varint() {
			let value = 0;
			let scale = 1;
			for (;;) {
				const next = this.byte();
				value += (next & 0x7f) * scale;
				if ((next & 0x80) === 0) {
					return value;
				}
				scale *= 128;
				if (scale > 2 ** 49) {
					throw new Error("a number of the draw list is too long");
				}
			}
		}

		signed() {
			const value = this.varint();
			return value % 2 === 1 ? -(value + 1) / 2 : value / 2;
		}

		text() {
			const length = this.varint();
			if (this.at + length > this.bytes.length) {
				throw new Error("a text of the draw list ends early");
			}
			const text = utf8.decode(this.bytes.subarray(this.at, this.at + length));
			this.at += length;
			return text;
		}
	}

	/** The box of a shape as drawn (its stroke included), clipped; null when nothing of it shows. */
	function boundsOf(item) {
		let left;
		let top;
		let right;
		let bottom;
		if (item.kind === Kind.Text) {
			left = item.x;
			top = item.y + item.line * item.fontSize * 1.2;
			right = left + (item.width > 0 ? item.width : Array.from(item.text).length * item.fontSize * CharacterAdvance);
			bottom = top + item.fontSize * 1.25;
			left -= 2;
			right += 2;
		} else if (item.kind === Kind.Polyline) {
			left = Infinity;
			top = Infinity;
			right = -Infinity;
			bottom = -Infinity;
			for (let index = 0; index < item.points.length; index += 2) {
				left = Math.min(left, item.points[index]);
				right = Math.max(right, item.points[index]);
				top = Math.min(top, item.points[index + 1]);
				bottom = Math.max(bottom, item.points[index + 1]);
			}
			const pad = Math.max(1, item.thickness) + 1;
			left -= pad;
			top -= pad;
			right += pad;
			bottom += pad;
		} else {
			const pad = item.kind === Kind.SelectionGlow ? Math.max(2, 3 * item.scale) + 1 : Math.max(1, item.scale, item.w * 0.15) + 1;
			left = item.x - pad;
			top = item.y - pad;
			right = item.x + item.w + pad;
			bottom = item.y + item.h + pad;
		}
		if (item.clip) {
			left = Math.max(left, item.clip[0]);
			top = Math.max(top, item.clip[1]);
			right = Math.min(right, item.clip[2]);
			bottom = Math.min(bottom, item.clip[3]);
		}
		return right > left && bottom > top ? [left, top, right, bottom] : null;
	}

	// A frame has few colours: each one's CSS text is made once, not once a shape.
	const colorNames = new Map();

	function readColor(reader, item) {
		const key = (reader.byte() << 16) | (reader.byte() << 8) | reader.byte();
		item.alpha = reader.byte() / 255;
		let name = colorNames.get(key);
		if (name === undefined) {
			name = "rgb(" + (key >> 16) + "," + ((key >> 8) & 255) + "," + (key & 255) + ")";
			if (colorNames.size < 4096) {
				colorNames.set(key, name);
			}
		}
		item.color = name;
	}

	/** A box's brush, place (in tenths, from base) and scale; its place in tenths. */
	function readBox(reader, strings, item, base) {
		const brush = reader.varint();
		if (brush > strings.length) {
			throw new Error("a shape names a brush the string table does not hold");
		}
		item.brush = brush > 0 ? strings[brush - 1] : "";
		const place = [base[0] + reader.signed(), base[1] + reader.signed(), base[2] + reader.signed(), base[3] + reader.signed()];
		item.x = place[0] / 10;
		item.y = place[1] / 10;
		item.w = place[2] / 10;
		item.h = place[3] / 10;
		item.scale = reader.varint() / 100;
		return place;
	}

	function readItem(reader, strings, state) {
		const clipMark = reader.varint();
		let clip = null;
		if (clipMark === 2) {
			state.clip = [reader.signed() / 10, reader.signed() / 10, reader.signed() / 10, reader.signed() / 10];
			clip = state.clip;
		} else if (clipMark === 1) {
			if (!state.clip) {
				throw new Error("a shape takes the clip before it, but none came");
			}
			clip = state.clip;
		}
		const kind = reader.byte();
		if (kind === Kind.Boxes) {
			// A run of boxes (at the lowest zoom a whole node): each after the first placed from the one before.
			const count = reader.byte();
			if (count < 2) {
				throw new Error("a run of boxes without its boxes");
			}
			const group = { kind: kind, clip: clip, shapes: [], bounds: null };
			let last = [0, 0, 0, 0];
			for (let member = 0; member < count; member++) {
				const box = { kind: reader.byte(), flags: reader.byte(), clip: clip };
				if (box.kind > Kind.ResizeHandle) {
					throw new Error("a run of boxes holds a shape that is not a box");
				}
				readColor(reader, box);
				last = readBox(reader, strings, box, last);
				box.bounds = boundsOf(box);
				group.shapes.push(box);
				if (box.bounds) {
					group.bounds = group.bounds ? [Math.min(group.bounds[0], box.bounds[0]), Math.min(group.bounds[1], box.bounds[1]),
						Math.max(group.bounds[2], box.bounds[2]), Math.max(group.bounds[3], box.bounds[3])] : box.bounds.slice();
				}
			}
			return group;
		}
		const item = { kind: kind, flags: reader.byte(), clip: clip };
		readColor(reader, item);
		if (item.kind === Kind.Text) {
			item.x = reader.signed() / 10;
			item.y = reader.signed() / 10;
			item.width = reader.varint() / 100;
			item.fontSize = reader.varint() / 100;
			item.line = reader.varint();
			item.text = reader.text();
		} else if (item.kind === Kind.Polyline) {
			item.thickness = reader.varint() / 100;
			const count = reader.varint();
			item.points = new Float32Array(count * 2);
			let x = 0;
			let y = 0;
			for (let point = 0; point < count; point++) {
				x += reader.signed();
				y += reader.signed();
				item.points[point * 2] = x / 10;
				item.points[point * 2 + 1] = y / 10;
			}
		} else if (item.kind <= Kind.ResizeHandle) {
			readBox(reader, strings, item, [0, 0, 0, 0]);
		} else {
			throw new Error("a shape of an unknown kind " + item.kind);
		}
		item.bounds = boundsOf(item);
		return item;
	}

	/**
	 * Applies one answer to the list and string table the answers before it left. Returns the new
	 * list, whether the answer was whole, the picture's size, and the boxes of every shape removed
	 * or inserted (what must be drawn again).
	 */
	function applyAnswer(bytes, list) {
		const reader = new Reader(bytes);
		if (reader.byte() !== 0x53 || reader.byte() !== 0x44 || reader.byte() !== 0x4c || reader.byte() !== 1) {
			throw new Error("not a draw list");
		}
		const whole = (reader.byte() & 1) !== 0;
		const width = reader.varint();
		const height = reader.varint();
		const strings = whole ? [] : list.strings;
		const newStrings = reader.varint();
		for (let index = 0; index < newStrings; index++) {
			strings.push(reader.text());
		}
		const old = whole ? [] : list.items;
		const items = [];
		const changed = [];
		const state = { clip: null };
		let oldAt = 0;
		const ops = reader.varint();
		for (let index = 0; index < ops; index++) {
			const op = reader.varint();
			const count = Math.floor(op / 4);
			switch (op % 4) {
			case 0:
				if (oldAt + count > old.length) {
					throw new Error("a keep runs past the list");
				}
				for (let item = 0; item < count; item++) {
					items.push(old[oldAt++]);
				}
				break;
			case 1:
				if (oldAt + count > old.length) {
					throw new Error("a remove runs past the list");
				}
				for (let item = 0; item < count; item++) {
					const gone = old[oldAt++];
					if (gone.bounds) {
						changed.push(gone.bounds);
					}
				}
				break;
			case 2:
				for (let item = 0; item < count; item++) {
					const added = readItem(reader, strings, state);
					if (added.bounds) {
						changed.push(added.bounds);
					}
					items.push(added);
				}
				break;
			default:
				throw new Error("an unknown op of the draw list");
			}
		}
		if (oldAt !== old.length) {
			throw new Error("the draw list's ops leave shapes of the list before unaccounted for");
		}
		if (reader.at !== bytes.length) {
			throw new Error("bytes after the draw list's last op");
		}
		return { items: items, strings: strings, whole: whole, width: width, height: height, changed: changed };
	}

	function roundedRect(context, x, y, w, h, radius) {
		const r = Math.max(0, Math.min(radius, w / 2, h / 2));
		context.beginPath();
		context.moveTo(x + r, y);
		context.arcTo(x + w, y, x + w, y + h, r);
		context.arcTo(x + w, y + h, x, y + h, r);
		context.arcTo(x, y + h, x, y, r);
		context.arcTo(x, y, x + w, y, r);
		context.closePath();
	}

	/** Draws one shape as the SVG writer writes it. */
	function drawItem(context, item) {
		if (item.kind === Kind.Boxes) {
			for (const box of item.shapes) {
				if (box.bounds) {
					drawItem(context, box);
				}
			}
			return;
		}
		context.globalAlpha = item.alpha;
		context.fillStyle = item.color;
		context.strokeStyle = item.color;
		switch (item.kind) {
		case Kind.Fill:
			if (item.flags & Flag.Rounded) {
				roundedRect(context, item.x, item.y, item.w, item.h, 4);
				context.fill();
			} else {
				context.fillRect(item.x, item.y, item.w, item.h);
			}
			break;
		case Kind.Outline:
			context.lineWidth = Math.max(1, item.scale);
			context.strokeRect(item.x, item.y, item.w, item.h);
			break;
		case Kind.Shadow:
			context.globalAlpha = Math.round(350 * item.alpha) / 1000;
			context.fillStyle = "#000000";
			roundedRect(context, item.x, item.y, item.w, item.h, 6);
			context.fill();
			break;
		case Kind.SelectionGlow:
			context.lineWidth = Math.max(2, 3 * item.scale);
			roundedRect(context, item.x, item.y, item.w, item.h, 6);
			context.stroke();
			break;
		case Kind.ExecPin: {
			const inset = item.w * 0.15;
			context.beginPath();
			context.moveTo(item.x + inset, item.y + inset);
			context.lineTo(item.x + item.w * 0.55, item.y + inset);
			context.lineTo(item.x + item.w - inset, item.y + item.h * 0.5);
			context.lineTo(item.x + item.w * 0.55, item.y + item.h - inset);
			context.lineTo(item.x + inset, item.y + item.h - inset);
			context.closePath();
			if (item.flags & Flag.Filled) {
				context.fill();
			}
			context.lineWidth = Math.max(1, item.w * 0.12);
			context.stroke();
			break;
		}
		case Kind.DataPin: {
			const filled = (item.flags & Flag.Filled) !== 0;
			const stroke = Math.max(1, item.w * 0.15);
			const radius = Math.max(0.5, item.w * 0.5 - (filled ? 0 : stroke * 0.5));
			context.beginPath();
			context.arc(item.x + item.w * 0.5, item.y + item.h * 0.5, radius, 0, 2 * Math.PI);
			if (filled) {
				context.fill();
			} else {
				context.lineWidth = stroke;
				context.stroke();
			}
			break;
		}
		case Kind.ResizeHandle:
			context.beginPath();
			context.moveTo(item.x + item.w, item.y);
			context.lineTo(item.x + item.w, item.y + item.h);
			context.lineTo(item.x, item.y + item.h);
			context.closePath();
			context.fill();
			break;
		case Kind.Text: {
			const glyphSize = item.fontSize * CharacterAdvance / MonospaceAdvance;
			context.font = ((item.flags & Flag.Bold) ? "bold " : "") + glyphSize + "px " + FontFamily;
			const baseline = item.y + item.fontSize * 0.95 + item.line * item.fontSize * 1.2;
			if (item.width > 0) {
				// A one-line run is stretched to the width the host measured, as the SVG's textLength does.
				const measured = context.measureText(item.text).width;
				if (measured > 0 && Math.abs(measured - item.width) > 0.01) {
					context.save();
					context.translate(item.x, baseline);
					context.scale(item.width / measured, 1);
					context.fillText(item.text, 0, 0);
					context.restore();
					break;
				}
			}
			context.fillText(item.text, item.x, baseline);
			break;
		}
		case Kind.Polyline:
			context.lineWidth = Math.max(1, item.thickness);
			context.beginPath();
			context.moveTo(item.points[0], item.points[1]);
			for (let index = 2; index < item.points.length; index += 2) {
				context.lineTo(item.points[index], item.points[index + 1]);
			}
			context.stroke();
			break;
		default:
			break;
		}
	}

	function sameClip(a, b) {
		return a === b || (a !== null && b !== null && a[0] === b[0] && a[1] === b[1] && a[2] === b[2] && a[3] === b[3]);
	}

	/** Draws shapes in order, each under its clip; wanted(item) picks the ones drawn. */
	function drawItems(context, items, wanted) {
		let clip = null;
		let clipped = false;
		for (const item of items) {
			if (!item.bounds || (wanted && !wanted(item))) {
				continue;
			}
			if (!sameClip(item.clip, clip) || (item.clip === null) === clipped) {
				if (clipped) {
					context.restore();
					clipped = false;
				}
				clip = item.clip;
				if (clip) {
					context.save();
					context.beginPath();
					context.rect(clip[0], clip[1], clip[2] - clip[0], clip[3] - clip[1]);
					context.clip();
					clipped = true;
				}
			}
			drawItem(context, item);
		}
		if (clipped) {
			context.restore();
		}
		context.globalAlpha = 1;
	}

	/**
	 * A canvas showing a draw list: sharp at the device's pixel ratio, redrawn where an answer's
	 * removed and inserted shapes were and are (128 px tiles, in paint order, clipped to the tiles),
	 * or whole when most tiles changed.
	 */
	class CanvasView {
		constructor(canvas) {
			this.canvas = canvas;
			this.context = canvas.getContext("2d");
			this.items = [];
			this.strings = [];
			this.width = 0;
			this.height = 0;
			this.ratio = 1;
		}

		/** Applies an answer (a Uint8Array) and draws what it changed; {whole, tiles} as drawn. */
		apply(bytes) {
			const answer = applyAnswer(bytes, this);
			this.items = answer.items;
			this.strings = answer.strings;
			const ratio = (root.devicePixelRatio || 1);
			if (answer.width !== this.width || answer.height !== this.height || ratio !== this.ratio || answer.whole) {
				this.resize(answer.width, answer.height, ratio);
				this.redraw();
				return { whole: true, tiles: this.columns * this.rows };
			}
			const dirty = new Uint8Array(this.columns * this.rows);
			let count = 0;
			for (const box of answer.changed) {
				const firstColumn = Math.max(0, Math.floor(box[0] / TileSize));
				const lastColumn = Math.min(this.columns - 1, Math.floor(box[2] / TileSize));
				const firstRow = Math.max(0, Math.floor(box[1] / TileSize));
				const lastRow = Math.min(this.rows - 1, Math.floor(box[3] / TileSize));
				for (let row = firstRow; row <= lastRow; row++) {
					for (let column = firstColumn; column <= lastColumn; column++) {
						const tile = row * this.columns + column;
						count += dirty[tile] ? 0 : 1;
						dirty[tile] = 1;
					}
				}
			}
			if (count === 0) {
				return { whole: false, tiles: 0 };
			}
			if (count * 2 > dirty.length) {
				this.redraw();
				return { whole: true, tiles: dirty.length };
			}
			this.redrawTiles(dirty);
			return { whole: false, tiles: count };
		}

		resize(width, height, ratio) {
			this.width = width;
			this.height = height;
			this.ratio = ratio;
			this.columns = Math.max(1, Math.ceil(width / TileSize));
			this.rows = Math.max(1, Math.ceil(height / TileSize));
			this.canvas.width = Math.max(1, Math.round(width * ratio));
			this.canvas.height = Math.max(1, Math.round(height * ratio));
			this.canvas.style.width = width + "px";
			this.canvas.style.height = height + "px";
		}

		/** Draws the whole list. */
		redraw(context) {
			const target = context || this.context;
			target.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
			target.globalAlpha = 1;
			target.fillStyle = Background;
			target.fillRect(0, 0, this.width, this.height);
			drawItems(target, this.items, null);
		}

		/** Draws again the tiles marked in dirty: the background, then every shape over them, clipped to them. */
		redrawTiles(dirty) {
			const context = this.context;
			const columns = this.columns;
			context.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
			context.save();
			context.beginPath();
			for (let tile = 0; tile < dirty.length; tile++) {
				if (dirty[tile]) {
					// Tile edges on whole device pixels, so a tile drawn again meets its neighbours exactly.
					const column = tile % columns;
					const row = Math.floor(tile / columns);
					context.rect(column * TileSize, row * TileSize, TileSize, TileSize);
				}
			}
			context.clip();
			context.globalAlpha = 1;
			context.fillStyle = Background;
			context.fillRect(0, 0, this.width, this.height);
			const rows = this.rows;
			drawItems(context, this.items, function (item) {
				const box = item.bounds;
				const lastColumn = Math.min(columns - 1, Math.floor(box[2] / TileSize));
				const lastRow = Math.min(rows - 1, Math.floor(box[3] / TileSize));
				for (let row = Math.max(0, Math.floor(box[1] / TileSize)); row <= lastRow; row++) {
					for (let column = Math.max(0, Math.floor(box[0] / TileSize)); column <= lastColumn; column++) {
						if (dirty[row * columns + column]) {
							return true;
						}
					}
				}
				return false;
			});
			context.restore();
		}

		/**
		 * Whether the canvas holds what drawing the whole list again draws. Edges drawn under a tile's
		 * clip may be smoothed a shade apart from the same edges drawn whole, so a pixel counts as
		 * different only past that (a shape missing or left behind differs by far more).
		 */
		matchesWholeRedraw() {
			const fresh = document.createElement("canvas");
			fresh.width = this.canvas.width;
			fresh.height = this.canvas.height;
			const context = fresh.getContext("2d");
			this.redraw(context);
			const shown = this.context.getImageData(0, 0, this.canvas.width, this.canvas.height).data;
			const whole = context.getImageData(0, 0, fresh.width, fresh.height).data;
			// Where they differ (the first few), for a test that fails to say.
			let differing = 0;
			const where = [];
			for (let index = 0; index < shown.length; index += 4) {
				if (Math.abs(shown[index] - whole[index]) > 24 || Math.abs(shown[index + 1] - whole[index + 1]) > 24 || Math.abs(shown[index + 2] - whole[index + 2]) > 24) {
					differing++;
					if (where.length < 20) {
						where.push([(index / 4) % this.canvas.width, Math.floor(index / 4 / this.canvas.width), shown[index], whole[index]]);
					}
				}
			}
			this.lastDifference = { differing: differing, where: where };
			return differing === 0;
		}

		/** The texts shown, one a line, with their boxes in picture pixels. */
		texts() {
			const texts = [];
			for (const item of this.items) {
				if (item.kind === Kind.Text && item.bounds) {
					const top = item.y + item.line * item.fontSize * 1.2;
					const right = item.x + (item.width > 0 ? item.width : Array.from(item.text).length * item.fontSize * CharacterAdvance);
					texts.push({ text: item.text, left: item.x, top: top, right: right, bottom: top + item.fontSize * 1.2 });
				}
			}
			return texts;
		}

		/** The shapes shown other than texts and lines, with their kinds, brushes and boxes in picture pixels. */
		shapes() {
			const shapes = [];
			for (const item of this.items) {
				for (const box of item.kind === Kind.Boxes ? item.shapes : [item]) {
					if (box.kind <= Kind.ResizeHandle && box.bounds) {
						shapes.push({ kind: KindNames[box.kind], brush: box.brush, left: box.x, top: box.y, right: box.x + box.w, bottom: box.y + box.h });
					}
				}
			}
			return shapes;
		}
	}

	const api = { Kind: Kind, applyAnswer: applyAnswer, CanvasView: CanvasView, TileSize: TileSize };
	if (typeof module !== "undefined" && module.exports) {
		module.exports = api;
	} else {
		root.ScrivletDrawList = api;
	}
})(typeof window !== "undefined" ? window : globalThis);
