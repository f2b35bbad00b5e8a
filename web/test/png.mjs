// Reads the pixels of an 8-bit, non-interlaced PNG (what the browser's screenshots are), so the
// test can compare pictures by their pixels rather than by their bytes.
import { inflateSync } from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// { width, height, channels, data } with data holding the rows without their filter bytes.
export function decodePng(buffer) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const chunks = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace !== 0) throw new Error('unsupported PNG');
    } else if (type === 'IDAT') {
      chunks.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const data = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride;
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? data[out + x - channels] : 0;
      const up = y > 0 ? data[out + x - stride] : 0;
      const upLeft = y > 0 && x >= channels ? data[out + x - stride - channels] : 0;
      let v = line[x];
      if (filter === 1) v += left;
      else if (filter === 2) v += up;
      else if (filter === 3) v += (left + up) >> 1;
      else if (filter === 4) v += paeth(left, up, upLeft);
      data[out + x] = v & 255;
    }
  }
  return { width, height, channels, data };
}

// Share of pixels (0..1) whose colour differs by more than `tolerance` in some channel.
export function changedShare(a, b, tolerance = 8) {
  if (a.width !== b.width || a.height !== b.height) return 1;
  let changed = 0;
  for (let i = 0; i < a.width * a.height; i++) {
    for (let c = 0; c < Math.min(a.channels, 3); c++) {
      if (Math.abs(a.data[i * a.channels + c] - b.data[i * b.channels + c]) > tolerance) {
        changed++;
        break;
      }
    }
  }
  return changed / (a.width * a.height);
}

// How many distinct colours (quantised to 4 bits a channel) the picture holds.
export function colourCount(image) {
  const seen = new Set();
  for (let i = 0; i < image.width * image.height; i++) {
    const p = i * image.channels;
    seen.add(((image.data[p] >> 4) << 8) | ((image.data[p + 1] >> 4) << 4) | (image.data[p + 2] >> 4));
  }
  return seen.size;
}
