// Draws the birthplace map, resources/bitmaps/USA.bmp: the fifty states from the
// Census Bureau's boundaries, the lower 48 in an Albers projection and Alaska and
// Hawaii in red-framed insets at the lower left, white land with black borders on
// a cyan sea, in the program's 16-colour table. The output depends only on the
// locked packages, so running this again writes the same bytes.
//
//   npm ci && npm run generate [-- output.bmp]

import { readFileSync, writeFileSync, renameSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { geoAlbersUsa, geoPath } from "d3-geo";
import { feature } from "topojson-client";
import { presimplify, simplify } from "topojson-simplify";
import { writeBmp, Colour } from "./bmp.mjs";

const WIDTH = 390;
const HEIGHT = 224;

// The map window writes its closing hint along the bottom edge, so the land keeps
// clear of the lowest rows and Alaska and Hawaii stay visible above the hint.
const LAND_EXTENT = [
    [5, 4],
    [WIDTH - 5, HEIGHT - 28],
];
const INSET_MARGIN = 2;
// Hawaii's inset moves right by this many pixels, so that its frame stands apart
// from Alaska's instead of sharing a side with it.
const HAWAII_SHIFT = 6;
// Bends of the boundaries that enclose less than this area, in square degrees
// (about one pixel of the map), are straightened before drawing: at this scale
// they would only turn into blots of border pixels. Shared borders stay shared.
const SIMPLIFY_AREA = 0.015;
// Enclosed water of fewer pixels than this is drawn as land.
const SMALLEST_LAKE = 12;

const SEA = 0;
const ALASKA = "02";
const HAWAII = "15";
const COLUMBIA = "11";
const MARYLAND = "24";

const here = dirname(fileURLToPath(import.meta.url));

function loadStates() {
    const path = join(here, "node_modules/us-atlas/states-10m.json");
    const topology = simplify(presimplify(JSON.parse(readFileSync(path, "utf8"))), SIMPLIFY_AREA);
    const states = feature(topology, topology.objects.states).features;
    // The fifty states and the District, whose few pixels are drawn as part of
    // Maryland; the territories lie outside the projection.
    return states
        .filter((state) => Number(state.id) <= 56)
        .map((state) => ({ ...state, id: state.id === COLUMBIA ? MARYLAND : state.id }))
        .sort((a, b) => a.id.localeCompare(b.id));
}

// The projected outline of a state as closed rings of [x, y] points.
function projectRings(state, path) {
    const rings = [];
    let ring = null;
    path.context({
        moveTo(x, y) {
            ring = [[x, y]];
            rings.push(ring);
        },
        lineTo(x, y) {
            ring.push([x, y]);
        },
        closePath() {},
        arc() {},
    });
    path(state);
    return rings;
}

// Even-odd fill of rings moved right by shift, sampled at pixel centres, writing
// label into cells.
function fillRings(cells, rings, label, shift) {
    for (let y = 0; y < HEIGHT; y++) {
        const scan = y + 0.5;
        const crossings = [];
        for (const ring of rings) {
            for (let i = 0; i < ring.length; i++) {
                const [x0, y0] = ring[i];
                const [x1, y1] = ring[(i + 1) % ring.length];
                if (y0 <= scan !== y1 <= scan) {
                    crossings.push(shift + x0 + ((scan - y0) / (y1 - y0)) * (x1 - x0));
                }
            }
        }
        crossings.sort((a, b) => a - b);
        for (let i = 0; i + 1 < crossings.length; i += 2) {
            const first = Math.max(0, Math.ceil(crossings[i] - 0.5));
            const last = Math.min(WIDTH, Math.ceil(crossings[i + 1] - 0.5));
            for (let x = first; x < last; x++) {
                cells[y * WIDTH + x] = label;
            }
        }
    }
}

// One-pixel borders: between two states the upper or left pixel turns black, and
// along a coast the land pixel does, so the sea keeps its full extent.
function borderMask(cells) {
    const border = new Uint8Array(WIDTH * HEIGHT);
    const mark = (a, b) => {
        if (cells[a] === cells[b]) {
            return;
        }
        border[cells[a] === SEA ? b : a] = 1;
    };
    for (let y = 0; y < HEIGHT; y++) {
        for (let x = 0; x < WIDTH; x++) {
            const at = y * WIDTH + x;
            if (x + 1 < WIDTH) {
                mark(at, at + 1);
            }
            if (y + 1 < HEIGHT) {
                mark(at, at + WIDTH);
            }
        }
    }
    return border;
}

// The 4-connected pieces of equal cells, each as { label, at: [cell indices] }.
function pieces(cells) {
    const seen = new Uint8Array(cells.length);
    const found = [];
    for (let start = 0; start < cells.length; start++) {
        if (seen[start]) {
            continue;
        }
        const label = cells[start];
        const at = [start];
        seen[start] = 1;
        for (let i = 0; i < at.length; i++) {
            for (const next of neighbours(at[i])) {
                if (!seen[next] && cells[next] === label) {
                    seen[next] = 1;
                    at.push(next);
                }
            }
        }
        found.push({ label, at });
    }
    return found;
}

function neighbours(at) {
    const x = at % WIDTH;
    const y = Math.floor(at / WIDTH);
    const around = [];
    if (x > 0) around.push(at - 1);
    if (x + 1 < WIDTH) around.push(at + 1);
    if (y > 0) around.push(at - WIDTH);
    if (y + 1 < HEIGHT) around.push(at + WIDTH);
    return around;
}

// Small lakes would show as black blots inside a state: they become part of the
// land around them.
function fillSmallLakes(cells) {
    for (const piece of pieces(cells)) {
        if (piece.label !== SEA || piece.at.length >= SMALLEST_LAKE) {
            continue;
        }
        const shore = piece.at.flatMap(neighbours).find((next) => cells[next] !== SEA);
        for (const at of piece.at) {
            cells[at] = cells[shore];
        }
    }
}

// Islands and spits of the lower 48 too thin to keep a white pixel inside their
// coast would be black specks and smudges along the coasts: they become sea.
// Alaska and Hawaii, the states in keep, hold on to all their islands.
function removeSpecks(cells, keep) {
    const border = borderMask(cells);
    for (const piece of pieces(cells)) {
        if (piece.label === SEA || keep.has(piece.label)) {
            continue;
        }
        if (piece.at.every((at) => border[at])) {
            for (const at of piece.at) {
                cells[at] = SEA;
            }
        }
    }
}

function pixelBounds(cells, label) {
    const box = { left: WIDTH, top: HEIGHT, right: -1, bottom: -1 };
    for (let y = 0; y < HEIGHT; y++) {
        for (let x = 0; x < WIDTH; x++) {
            if (cells[y * WIDTH + x] === label) {
                box.left = Math.min(box.left, x);
                box.top = Math.min(box.top, y);
                box.right = Math.max(box.right, x);
                box.bottom = Math.max(box.bottom, y);
            }
        }
    }
    return box;
}

function drawFrame(pixels, box) {
    const left = box.left - INSET_MARGIN - 1;
    const top = box.top - INSET_MARGIN - 1;
    const right = box.right + INSET_MARGIN + 1;
    const bottom = box.bottom + INSET_MARGIN + 1;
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
    const projection = geoAlbersUsa().fitExtent(LAND_EXTENT, {
        type: "FeatureCollection",
        features: states,
    });
    const path = geoPath(projection);

    const labels = new Map();
    const cells = new Uint16Array(WIDTH * HEIGHT);
    for (const state of states) {
        if (!labels.has(state.id)) {
            labels.set(state.id, labels.size + 1);
        }
        const shift = state.id === HAWAII ? HAWAII_SHIFT : 0;
        fillRings(cells, projectRings(state, path), labels.get(state.id), shift);
    }
    const keepIslands = new Set([labels.get(ALASKA), labels.get(HAWAII)]);
    fillSmallLakes(cells);
    removeSpecks(cells, keepIslands);

    const border = borderMask(cells);
    const pixels = new Uint8Array(WIDTH * HEIGHT);
    for (let i = 0; i < pixels.length; i++) {
        if (cells[i] === SEA) {
            pixels[i] = Colour.cyan;
        } else {
            pixels[i] = border[i] ? Colour.black : Colour.white;
        }
    }
    checkEveryStateShows(cells, border, labels, states);

    const alaska = pixelBounds(cells, labels.get(ALASKA));
    const hawaii = pixelBounds(cells, labels.get(HAWAII));
    // Both insets stand on one line, as a pair.
    const baseline = Math.max(alaska.bottom, hawaii.bottom);
    alaska.bottom = hawaii.bottom = baseline;
    drawFrame(pixels, alaska);
    drawFrame(pixels, hawaii);
    return pixels;
}

// A state too small to keep a white pixel inside its border could not be seen
// or told apart from a border: fail rather than write such a map.
function checkEveryStateShows(cells, border, labels, states) {
    const white = new Map();
    for (let i = 0; i < cells.length; i++) {
        if (cells[i] !== SEA && !border[i]) {
            white.set(cells[i], (white.get(cells[i]) ?? 0) + 1);
        }
    }
    for (const [id, label] of labels) {
        if (!white.get(label)) {
            const name = states.find((state) => state.id === id).properties.name;
            throw new Error(`${name} has no white pixel on the map`);
        }
    }
}

const output = process.argv[2] ?? join(here, "../../resources/bitmaps/USA.bmp");
const temporary = `${output}.tmp`;
writeFileSync(temporary, writeBmp(WIDTH, HEIGHT, drawMap()));
renameSync(temporary, output);
console.log(`wrote ${output}`);
