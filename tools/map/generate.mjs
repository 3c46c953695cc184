// Draws the birthplace map, resources/bitmaps/USA.bmp: the fifty states from the
// Census Bureau's boundaries, white land with black borders on a cyan sea, in the
// program's 16-colour table. The window writes its instruction over the top right
// of the map and its closing hint along the bottom, so the lower 48 sit at the
// lower left as large as they fit beside those texts, and three red-framed insets
// take the room that is left: the Northeast enlarged, where the small states can
// be told apart and clicked, Alaska and Hawaii. The output depends only on the
// locked packages, so running this again writes the same bytes.
//
//   npm ci && npm run generate [-- output.bmp]

import { readFileSync, writeFileSync, renameSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { geoConicEqualArea } from "d3-geo";
import { feature } from "topojson-client";
import { presimplify, simplify } from "topojson-simplify";
import { writeBmp, Colour } from "./bmp.mjs";
import { keepOutMask, CLIENT_SIZES } from "./keep_out.mjs";
import { LabelGrid, SEA } from "./raster.mjs";
import { Room, fitShape, fitInset, projectRings } from "./layout.mjs";

const WIDTH = 390;
const HEIGHT = 224;

// Borders keep this many pixels from the texts and from the map's edges.
const TEXT_MARGIN = 1;
const EDGE_MARGIN = 2;
// Insets keep this far from the land and each other, and their frames this far
// from what they show.
const INSET_CLEARANCE = 2;
const INSET_MARGIN = 1;
// Bends of the boundaries that enclose less than this area, in square degrees
// (about one pixel of the map), are straightened before drawing: at this scale
// they would only turn into blots of border pixels. Shared borders stay shared.
const SIMPLIFY_AREA = 0.01;
// Enclosed water of fewer pixels than this is drawn as land.
const SMALLEST_LAKE = 12;
// Every state but these shows at least this many white screen pixels in the
// window as it opens; the three smallest are told apart in the Northeast inset.
const SMALLEST_STATE_PIXELS = 40;
const TINY = new Set(["44", "10", "11"]); // Rhode Island, Delaware, Columbia

const ALASKA = "02";
const HAWAII = "15";
const COLUMBIA = "11";
const MARYLAND = "24";

// The Northeast inset: from Chesapeake Bay to southern Maine.
const NORTHEAST = { west: -80.2, east: -69.6, south: 37.9, north: 45.3 };

const here = dirname(fileURLToPath(import.meta.url));

function loadStates() {
    const path = join(here, "node_modules/us-atlas/states-10m.json");
    const topology = simplify(presimplify(JSON.parse(readFileSync(path, "utf8"))), SIMPLIFY_AREA);
    // The fifty states and the District; the territories stay off the map.
    return feature(topology, topology.objects.states)
        .features.filter((state) => Number(state.id) <= 56)
        .sort((a, b) => a.id.localeCompare(b.id));
}

const lower48Projection = () => geoConicEqualArea().parallels([29.5, 45.5]).rotate([96, 0]).center([-0.6, 38.7]);
const northeastProjection = () => geoConicEqualArea().parallels([39, 44]).rotate([75, 0]).center([0, 41.6]);
const alaskaProjection = () => geoConicEqualArea().parallels([55, 65]).rotate([154, 0]).center([-2, 58.5]);
const hawaiiProjection = () => geoConicEqualArea().parallels([8, 18]).rotate([157, 0]).center([-3, 19.9]);

// The outline of a longitude and latitude box, as points along its edges.
function boxOutline({ west, east, south, north }) {
    const points = [];
    for (let i = 0; i <= 16; i++) {
        const lon = west + ((east - west) * i) / 16;
        const lat = south + ((north - south) * i) / 16;
        points.push([lon, south], [lon, north], [west, lat], [east, lat]);
    }
    return { type: "MultiPoint", coordinates: points };
}

// The map's free room: not under any text and not at its edges.
function startingRoom() {
    const blocked = keepOutMask(WIDTH, HEIGHT, TEXT_MARGIN);
    for (let y = 0; y < HEIGHT; y++) {
        for (let x = 0; x < WIDTH; x++) {
            if (x < EDGE_MARGIN || y < EDGE_MARGIN || x >= WIDTH - EDGE_MARGIN || y >= HEIGHT - EDGE_MARGIN) {
                blocked[y * WIDTH + x] = 1;
            }
        }
    }
    return new Room(WIDTH, HEIGHT, blocked);
}

// Ranks of places, smaller first: toward a corner of the map.
const towardLowerLeft = (x, y, size) => x - (y + size.height);
const towardLowerRight = (frame) => -(frame.right + frame.bottom);
const towardUpperLeft = (frame) => frame.left + frame.top;

function drawFrame(pixels, { left, top, right, bottom }) {
    for (let x = left; x <= right; x++) {
        pixels[top * WIDTH + x] = Colour.red;
        pixels[bottom * WIDTH + x] = Colour.red;
    }
    for (let y = top; y <= bottom; y++) {
        pixels[y * WIDTH + left] = Colour.red;
        pixels[y * WIDTH + right] = Colour.red;
    }
}

function drawMap() {
    const states = loadStates();
    const labels = new Map(states.map((state, i) => [state.id, i + 1]));
    const grid = new LabelGrid(WIDTH, HEIGHT);
    const fill = (features, projection) => {
        for (const state of features) grid.fillRings(projectRings(state, projection), labels.get(state.id));
    };
    const room = startingRoom();

    const lower48 = states.filter((state) => state.id !== ALASKA && state.id !== HAWAII);
    const main = fitShape(room, lower48Projection(), lower48, 600, towardLowerLeft);
    fill(lower48, main);
    room.blockLand(grid, INSET_CLEARANCE);

    const frames = [];
    const inset = (projection, content, largest, nearer) => {
        const frame = fitInset(room, projection, content, largest, INSET_MARGIN, nearer);
        room.blockRectangle({
            left: frame.left - INSET_CLEARANCE,
            top: frame.top - INSET_CLEARANCE,
            right: frame.right + INSET_CLEARANCE,
            bottom: frame.bottom + INSET_CLEARANCE,
        });
        frames.push(frame);
        return { projection, frame };
    };
    const northeast = inset(northeastProjection(), boxOutline(NORTHEAST), Math.round(3.2 * main.scale()), towardLowerRight);
    const inside = northeast.frame;
    northeast.projection.clipExtent([
        [inside.left + 1, inside.top + 1],
        [inside.right, inside.bottom],
    ]);
    fill(lower48, northeast.projection);
    const alaska = states.filter((state) => state.id === ALASKA);
    fill(alaska, inset(alaskaProjection(), alaska[0], Math.round(0.55 * main.scale()), towardUpperLeft).projection);
    const hawaii = states.filter((state) => state.id === HAWAII);
    fill(hawaii, inset(hawaiiProjection(), hawaii[0], Math.round(2.2 * main.scale()), towardUpperLeft).projection);

    grid.fillSmallLakes(SMALLEST_LAKE);
    grid.removeSpecks(new Set([labels.get(ALASKA), labels.get(HAWAII)]));
    if (!grid.whiteCounts().get(labels.get(COLUMBIA))) {
        grid.relabel(labels.get(COLUMBIA), labels.get(MARYLAND));
        labels.delete(COLUMBIA);
        console.log("the District of Columbia keeps no white pixel: drawn as part of Maryland");
    }
    checkStateSizes(grid, labels, states);

    const border = grid.borderMask();
    const pixels = new Uint8Array(WIDTH * HEIGHT);
    grid.cells.forEach((label, i) => {
        pixels[i] = label === SEA ? Colour.cyan : border[i] ? Colour.black : Colour.white;
    });
    for (const frame of frames) drawFrame(pixels, frame);
    checkTextsClear(pixels);
    return pixels;
}

// A state too small to be seen or clicked fails the map rather than being
// written: every state keeps a white pixel, and all but the tiniest show at
// least SMALLEST_STATE_PIXELS white pixels in the window as it opens.
function checkStateSizes(grid, labels, states) {
    const [width, height] = CLIENT_SIZES[0];
    const screenPerMapPixel = (width * height) / (WIDTH * HEIGHT);
    const white = grid.whiteCounts();
    for (const [id, label] of labels) {
        const name = states.find((state) => state.id === id).properties.name;
        const count = white.get(label) ?? 0;
        if (count === 0) throw new Error(`${name} has no white pixel on the map`);
        if (!TINY.has(id) && count * screenPerMapPixel < SMALLEST_STATE_PIXELS) {
            throw new Error(`${name} shows only ${Math.floor(count * screenPerMapPixel)} pixels`);
        }
    }
}

// Nothing but sea may lie where a text is written, at any window size.
function checkTextsClear(pixels) {
    const underText = keepOutMask(WIDTH, HEIGHT, 0);
    pixels.forEach((colour, i) => {
        if (underText[i] && colour !== Colour.cyan) {
            throw new Error(`the map pixel (${i % WIDTH}, ${Math.floor(i / WIDTH)}) lies under a text`);
        }
    });
}

const output = process.argv[2] ?? join(here, "../../resources/bitmaps/USA.bmp");
const temporary = `${output}.tmp`;
writeFileSync(temporary, writeBmp(WIDTH, HEIGHT, drawMap()));
renameSync(temporary, output);
console.log(`wrote ${output}`);
