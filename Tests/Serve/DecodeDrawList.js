// Copyright 2026 Scrivlet. All Rights Reserved.
//
// Applies draw list answers (files named on the command line, in order) with the page's own decoder
// (Host/Web/drawlist.js) and prints the list after each, a line a shape, as FrameDrawListTest
// prints its C++ decoder's: kind, flags, colour, clip, brush, numbers, points and text.
"use strict";

const fs = require("fs");
const path = require("path");
const drawList = require(path.join(__dirname, "..", "..", "Host", "Web", "drawlist.js"));

const tenths = (value) => Math.round(value * 10);
const hundredths = (value) => Math.round(value * 100);

function describe(item) {
	if (item.kind === drawList.Kind.Boxes) {
		return "9 [" + item.shapes.map(describe).join(" | ") + "]";
	}
	const colour = /^rgb\((\d+),(\d+),(\d+)\)$/.exec(item.color).slice(1).map(Number).concat([Math.round(item.alpha * 255)]);
	let numbers = [];
	let points = [];
	if (item.kind === drawList.Kind.Text) {
		numbers = [tenths(item.x), tenths(item.y), hundredths(item.width), hundredths(item.fontSize), item.line];
	} else if (item.kind === drawList.Kind.Polyline) {
		numbers = [hundredths(item.thickness)];
		points = Array.from(item.points, tenths);
	} else {
		numbers = [tenths(item.x), tenths(item.y), tenths(item.w), tenths(item.h), hundredths(item.scale)];
	}
	return [item.kind, item.flags, colour.join(","), item.clip ? item.clip.map(tenths).join(",") : "-", item.brush || "",
		numbers.join(","), points.join(","), JSON.stringify(item.text || "")].join(" ");
}

let list = { items: [], strings: [] };
const out = [];
for (const file of process.argv.slice(2)) {
	list = drawList.applyAnswer(new Uint8Array(fs.readFileSync(file)), list);
	out.push("answer " + path.basename(file));
	for (const item of list.items) {
		out.push(describe(item));
	}
}
process.stdout.write(out.join("\n") + "\n");
