// The program's 16-colour table and a writer of 4-bit .bmp files in it.

// Red, green, blue of each index, in the program's order.
export const PALETTE = [
    [0, 0, 0], [128, 0, 0], [0, 128, 0], [128, 128, 0],
    [0, 0, 128], [128, 0, 128], [0, 128, 128], [192, 192, 192],
    [128, 128, 128], [255, 0, 0], [0, 255, 0], [255, 255, 0],
    [0, 0, 255], [255, 0, 255], [0, 255, 255], [255, 255, 255],
];

export const Colour = { black: 0, red: 9, cyan: 14, white: 15 };

const FILE_HEADER_SIZE = 14;
const INFO_HEADER_SIZE = 40;

// pixels: one palette index per pixel, top row first. Returns the whole file.
export function writeBmp(width, height, pixels) {
    const rowSize = Math.floor((width * 4 + 31) / 32) * 4;
    const imageSize = rowSize * height;
    const bitsOffset = FILE_HEADER_SIZE + INFO_HEADER_SIZE + PALETTE.length * 4;
    const file = Buffer.alloc(bitsOffset + imageSize);

    file.write("BM", 0, "latin1");
    file.writeUInt32LE(file.length, 2);
    file.writeUInt32LE(bitsOffset, 10);

    let at = FILE_HEADER_SIZE;
    file.writeUInt32LE(INFO_HEADER_SIZE, at);
    file.writeInt32LE(width, at + 4);
    file.writeInt32LE(height, at + 8);
    file.writeUInt16LE(1, at + 12);
    file.writeUInt16LE(4, at + 14);
    file.writeUInt32LE(0, at + 16);
    file.writeUInt32LE(imageSize, at + 20);
    file.writeUInt32LE(PALETTE.length, at + 32);
    file.writeUInt32LE(PALETTE.length, at + 36);

    at += INFO_HEADER_SIZE;
    for (const [red, green, blue] of PALETTE) {
        file.writeUInt8(blue, at);
        file.writeUInt8(green, at + 1);
        file.writeUInt8(red, at + 2);
        at += 4;
    }

    // Rows bottom-up, two pixels a byte, the left one in the high nibble.
    for (let y = 0; y < height; y++) {
        const row = bitsOffset + (height - 1 - y) * rowSize;
        for (let x = 0; x < width; x++) {
            const index = pixels[y * width + x];
            const byte = row + (x >> 1);
            file[byte] |= x % 2 === 0 ? index << 4 : index;
        }
    }
    return file;
}
