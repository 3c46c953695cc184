// The map as a grid of labels, one per pixel: 0 for the sea, otherwise the
// number of the state drawn there. Filling, borders and clean-up work on it.

export const SEA = 0;

export class LabelGrid {
    constructor(width, height) {
        this.width = width;
        this.height = height;
        this.cells = new Uint16Array(width * height);
    }

    // Even-odd fill of rings of [x, y] points, sampled at pixel centres.
    fillRings(rings, label) {
        const { width, height, cells } = this;
        for (let y = 0; y < height; y++) {
            const scan = y + 0.5;
            const crossings = [];
            for (const ring of rings) {
                for (let i = 0; i < ring.length; i++) {
                    const [x0, y0] = ring[i];
                    const [x1, y1] = ring[(i + 1) % ring.length];
                    if (y0 <= scan !== y1 <= scan) {
                        crossings.push(x0 + ((scan - y0) / (y1 - y0)) * (x1 - x0));
                    }
                }
            }
            crossings.sort((a, b) => a - b);
            for (let i = 0; i + 1 < crossings.length; i += 2) {
                const first = Math.max(0, Math.ceil(crossings[i] - 0.5));
                const last = Math.min(width, Math.ceil(crossings[i + 1] - 0.5));
                for (let x = first; x < last; x++) {
                    cells[y * width + x] = label;
                }
            }
        }
    }

    neighbours(at) {
        const x = at % this.width;
        const y = Math.floor(at / this.width);
        const around = [];
        if (x > 0) around.push(at - 1);
        if (x + 1 < this.width) around.push(at + 1);
        if (y > 0) around.push(at - this.width);
        if (y + 1 < this.height) around.push(at + this.width);
        return around;
    }

    // One-pixel borders: between two states the upper or left pixel turns
    // black, and along a coast the land pixel does, so the sea keeps its extent.
    borderMask() {
        const { width, height, cells } = this;
        const border = new Uint8Array(width * height);
        const mark = (a, b) => {
            if (cells[a] !== cells[b]) {
                border[cells[a] === SEA ? b : a] = 1;
            }
        };
        for (let y = 0; y < height; y++) {
            for (let x = 0; x < width; x++) {
                const at = y * width + x;
                if (x + 1 < width) mark(at, at + 1);
                if (y + 1 < height) mark(at, at + width);
            }
        }
        return border;
    }

    // The 4-connected pieces of equal cells, each as { label, at: [indices] }.
    pieces() {
        const { cells } = this;
        const seen = new Uint8Array(cells.length);
        const found = [];
        for (let start = 0; start < cells.length; start++) {
            if (seen[start]) continue;
            const label = cells[start];
            const at = [start];
            seen[start] = 1;
            for (let i = 0; i < at.length; i++) {
                for (const next of this.neighbours(at[i])) {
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

    // Small lakes would show as black blots inside a state: they become part
    // of the land around them.
    fillSmallLakes(smallest) {
        for (const piece of this.pieces()) {
            if (piece.label !== SEA || piece.at.length >= smallest) continue;
            const shore = piece.at.flatMap((at) => this.neighbours(at)).find((next) => this.cells[next] !== SEA);
            for (const at of piece.at) this.cells[at] = this.cells[shore];
        }
    }

    // Islands and spits too thin to keep a white pixel inside their coast would
    // be black specks along the coasts: they become sea, except for the states
    // in keep, which hold on to all their islands.
    removeSpecks(keep) {
        const border = this.borderMask();
        for (const piece of this.pieces()) {
            if (piece.label === SEA || keep.has(piece.label)) continue;
            if (piece.at.every((at) => border[at])) {
                for (const at of piece.at) this.cells[at] = SEA;
            }
        }
    }

    // Pixels of each label that stay white inside the borders.
    whiteCounts() {
        const border = this.borderMask();
        const counts = new Map();
        this.cells.forEach((label, at) => {
            if (label !== SEA && !border[at]) counts.set(label, (counts.get(label) ?? 0) + 1);
        });
        return counts;
    }

    relabel(from, to) {
        this.cells.forEach((label, at) => {
            if (label === from) this.cells[at] = to;
        });
    }
}
