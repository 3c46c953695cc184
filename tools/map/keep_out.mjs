// Where the Birth Place window writes over the map: the instruction at the top
// right and the closing hint at the bottom left, both drawn opaque on cyan.
// The boxes are measured with the font the program draws them in (the system
// font, Liberation Sans Bold in a 16-pixel cell) and carried back onto the
// map's own pixels for each window size the map must read at.

import opentype from "opentype.js";

export const INSTRUCTION = [
    "Click on your birthplace.",
    "Your birth longitude,",
    "latitude and timezone",
    "will be recorded.",
];
export const HINT = "You can just close this window, when you're done.";

// The Birth Place window's client area when it opens, and with the frame at
// 640 x 480 and at full screen; in bitmap pixels the text boxes are largest in
// the smallest window.
export const CLIENT_SIZES = [
    [370, 202],
    [640, 480],
    [1024, 768],
    [1920, 1080],
];

const LINE_HEIGHT = 16;
const HINT_LIFT = 4;
// Hinting may round a glyph's advance up where the outline rounds down.
const WIDTH_SLACK = 3;

// The releases of Liberation Sans Bold that the program may find; a box is as
// wide as the widest of them writes its text.
const FONT_FILES = [
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
];

// The em size of a font whose cell (ascent + descent) is 16 pixels, as the
// program's font mapper chooses it.
function pixelSize(font) {
    const os2 = font.tables.os2;
    const cellUnits = os2.usWinAscent + os2.usWinDescent;
    let size = Math.round((LINE_HEIGHT * font.unitsPerEm) / cellUnits);
    const scaled = (units) => Math.round((units * size) / font.unitsPerEm);
    while (size > 1 && scaled(os2.usWinAscent) + scaled(os2.usWinDescent) > LINE_HEIGHT) {
        size--;
    }
    return size;
}

// The width of a line as the program lays it out: whole-pixel advances.
function lineWidth(font, text) {
    const size = pixelSize(font);
    let width = 0;
    for (const glyph of font.stringToGlyphs(text)) {
        width += Math.round((glyph.advanceWidth * size) / font.unitsPerEm);
    }
    return width + WIDTH_SLACK;
}

function widestLine(text) {
    let widest = 0;
    for (const file of FONT_FILES) {
        widest = Math.max(widest, lineWidth(opentype.loadSync(file), text));
    }
    return widest;
}

// The text boxes of one client size, in client pixels: { left, top, right, bottom }.
function clientBoxes(width, height) {
    const boxes = [];
    const left = Math.trunc(width / 2);
    const top = Math.trunc(Math.trunc(height / 2) / 8) - 8;
    INSTRUCTION.forEach((line, i) => {
        const y = top + i * LINE_HEIGHT;
        boxes.push({ left, top: y, right: left + widestLine(line), bottom: y + LINE_HEIGHT });
    });
    const hintTop = height - LINE_HEIGHT - HINT_LIFT;
    boxes.push({ left: 0, top: hintTop, right: widestLine(HINT), bottom: hintTop + LINE_HEIGHT });
    return boxes;
}

// A mask over the map's pixels, 1 where some window size writes text over the
// map pixel, widened by margin pixels so that a border never touches a box.
export function keepOutMask(mapWidth, mapHeight, margin) {
    const mask = new Uint8Array(mapWidth * mapHeight);
    for (const [width, height] of CLIENT_SIZES) {
        for (const box of clientBoxes(width, height)) {
            const left = Math.max(0, Math.floor((box.left * mapWidth) / width) - margin);
            const right = Math.min(mapWidth, Math.ceil((box.right * mapWidth) / width) + margin);
            const top = Math.max(0, Math.floor((box.top * mapHeight) / height) - margin);
            const bottom = Math.min(mapHeight, Math.ceil((box.bottom * mapHeight) / height) + margin);
            for (let y = top; y < bottom; y++) {
                mask.fill(1, y * mapWidth + left, y * mapWidth + right);
            }
        }
    }
    return mask;
}
