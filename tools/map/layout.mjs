// Finding room on the map: the largest scale at which a shape fits where no
// text is written and nothing else is drawn yet, and the place it goes.

import { geoPath } from "d3-geo";
import { LabelGrid, SEA } from "./raster.mjs";

// The projected outline of a feature as closed rings of [x, y] points.
export function projectRings(feature, projection) {
    const rings = [];
    geoPath(projection).context({
        moveTo(x, y) {
            rings.push([[x, y]]);
        },
        lineTo(x, y) {
            rings.at(-1).push([x, y]);
        },
        closePath() {},
        arc() {},
    })(feature);
    return rings;
}

// The pixels of the map where nothing more may be drawn, with row prefix sums
// so that a span or a rectangle is tested in time of its height.
export class Room {
    constructor(width, height, blocked) {
        this.width = width;
        this.height = height;
        this.blocked = Uint8Array.from(blocked);
        this.update();
    }

    update() {
        const { width, height, blocked } = this;
        this.prefix = new Int32Array((width + 1) * height);
        for (let y = 0; y < height; y++) {
            for (let x = 0; x < width; x++) {
                const at = y * (width + 1) + x;
                this.prefix[at + 1] = this.prefix[at] + blocked[y * width + x];
            }
        }
    }

    // Whether the pixels left..right (inclusive) of row y are all free.
    spanFree(y, left, right) {
        if (y < 0 || y >= this.height || left < 0 || right >= this.width) return false;
        const row = y * (this.width + 1);
        return this.prefix[row + right + 1] === this.prefix[row + left];
    }

    rectangleFree({ left, top, right, bottom }) {
        for (let y = top; y <= bottom; y++) {
            if (!this.spanFree(y, left, right)) return false;
        }
        return true;
    }

    // Blocks every land pixel of grid and the pixels within clearance of it.
    blockLand(grid, clearance) {
        const { width, height } = this;
        grid.cells.forEach((label, at) => {
            if (label === SEA) return;
            const x = at % width;
            const y = Math.floor(at / width);
            for (let dy = -clearance; dy <= clearance; dy++) {
                for (let dx = -clearance; dx <= clearance; dx++) {
                    const nx = x + dx;
                    const ny = y + dy;
                    if (nx >= 0 && nx < width && ny >= 0 && ny < height) this.blocked[ny * width + nx] = 1;
                }
            }
        });
        this.update();
    }

    blockRectangle({ left, top, right, bottom }) {
        for (let y = Math.max(0, top); y <= Math.min(this.height - 1, bottom); y++) {
            for (let x = Math.max(0, left); x <= Math.min(this.width - 1, right); x++) this.blocked[y * this.width + x] = 1;
        }
        this.update();
    }
}

// Each row's leftmost and rightmost land pixel of features drawn with a
// projection whose top-left corner is at the origin.
function rowSpans(features, projection, width, height) {
    const grid = new LabelGrid(width, height);
    for (const feature of features) grid.fillRings(projectRings(feature, projection), 1);
    const spans = [];
    for (let y = 0; y < height; y++) {
        let left = -1;
        let right = -1;
        for (let x = 0; x < width; x++) {
            if (grid.cells[y * width + x] === SEA) continue;
            if (left < 0) left = x;
            right = x;
        }
        if (left >= 0) spans.push({ y, left, right });
    }
    return spans;
}

// Moves projection so that the bounds of what it draws start at (x, y), and
// returns the size of those bounds.
function placeAt(projection, content, x, y) {
    projection.translate([0, 0]);
    const [[x0, y0], [x1, y1]] = geoPath(projection).bounds(content);
    projection.translate([x - x0, y - y0]);
    return { width: Math.ceil(x1 - x0) + 1, height: Math.ceil(y1 - y0) + 1 };
}

// The largest scale, from largest down in steps of one, at which the features
// fit the room, and their place; nearer is the place preferred among those
// that fit (smaller is better). Returns the projection set to both.
export function fitShape(room, projection, features, largest, nearer) {
    const content = { type: "FeatureCollection", features };
    const fits = (scale) => {
        projection.scale(scale);
        const size = placeAt(projection, content, 0, 0);
        const spans = rowSpans(features, projection, size.width, size.height);
        let best = null;
        for (let ty = 0; ty + size.height <= room.height; ty++) {
            for (let tx = 0; tx + size.width <= room.width; tx++) {
                if (best && nearer(tx, ty, size) >= best.rank) continue;
                if (spans.every((s) => room.spanFree(s.y + ty, s.left + tx, s.right + tx))) {
                    best = { tx, ty, rank: nearer(tx, ty, size) };
                }
            }
        }
        return best;
    };
    for (let step = 16; step >= 1; step /= 2) {
        while (largest > step && !fits(largest)) largest -= step;
        if (step > 1) largest += step;
    }
    const place = fits(largest);
    if (!place) throw new Error("the lower 48 do not fit beside the texts at any scale");
    placeAt(projection, content, place.tx, place.ty);
    return projection;
}

// An inset: a framed box whose content (a GeoJSON object) is drawn with
// projection at the largest scale up to largest that finds room, at the place
// that nearer ranks first. Returns the box's frame rectangle (inclusive).
export function fitInset(room, projection, content, largest, margin, nearer) {
    for (let scale = largest; scale > 1; scale -= 1) {
        projection.scale(scale);
        const size = placeAt(projection, content, 0, 0);
        const outer = { width: size.width + 2 * (margin + 1), height: size.height + 2 * (margin + 1) };
        let best = null;
        for (let top = 0; top + outer.height <= room.height; top++) {
            for (let left = 0; left + outer.width <= room.width; left++) {
                const frame = { left, top, right: left + outer.width - 1, bottom: top + outer.height - 1 };
                const rank = nearer(frame);
                if (best && rank >= best.rank) continue;
                if (room.rectangleFree(frame)) best = { frame, rank };
            }
        }
        if (best) {
            const { frame } = best;
            placeAt(projection, content, frame.left + margin + 1, frame.top + margin + 1);
            return frame;
        }
    }
    throw new Error("an inset finds no room on the map");
}
