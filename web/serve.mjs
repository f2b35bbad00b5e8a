// A small static file server for the web build, on the loopback address only.
//   node web/serve.mjs FOLDER [PORT]     (PORT 0 or none: any free port)
// A file is sent precompressed when the build left FILE.br or FILE.gz beside it and the browser
// takes that encoding. Every answer carries a validator (ETag) made from the bytes it sends and
// asks the browser to check it before reuse ("no-cache"), so a browser that has a file gets
// "304 Not Modified" and no body, however often the build wrote it again; the page's service
// worker spares even that on later visits. An address that is not one (a "%" that starts no
// escape) gets "400 Bad Request".
import { createHash } from 'node:crypto';
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};
// Preferred first.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

function fileSize(file) {
  try {
    const s = statSync(file);
    return s.isFile() ? { size: s.size, mtime: s.mtimeMs } : null;
  } catch {
    return null;
  }
}

// The validator of a file: a hash of its bytes, worked out again only when the file changed.
const tags = new Map();
function contentTag(file, { size, mtime }) {
  const known = tags.get(file);
  if (known && known.size === size && known.mtime === mtime) return known.tag;
  const tag = createHash('sha256').update(readFileSync(file)).digest('base64url').slice(0, 22);
  tags.set(file, { size, mtime, tag });
  return tag;
}

// The path asked for, decoded; null when the address cannot be decoded.
function askedPath(req) {
  try {
    return decodeURIComponent(new URL(req.url, 'http://x').pathname);
  } catch {
    return null;
  }
}

function answer(res, status, text) {
  res.writeHead(status, { 'Content-Type': 'text/plain' });
  res.end(text + '\n');
}

function accepts(req, encoding) {
  return (req.headers['accept-encoding'] || '').split(',')
    .some((part) => part.trim().split(';')[0] === encoding);
}

// Resolves with { server, url, traffic, stop, serveFolder } once listening; `index` is the page
// "/" shows. `traffic` counts what was sent: { requests, bodyBytes, notModified, bodies }, reset
// by traffic.reset(); `bodies` counts the answers with a body for each address asked for, `asked`
// every address asked for (a body sent or not).
// serveFolder(other) serves another folder from then on (a new build put in place).
export function serve(folder, port = 0, index = 'tirachinas.html') {
  let root = resolve(folder);
  const traffic = {
    requests: 0, bodyBytes: 0, notModified: 0, bodies: {}, asked: {},
    reset() {
      this.requests = 0; this.bodyBytes = 0; this.notModified = 0; this.bodies = {}; this.asked = {};
    },
  };
  const sockets = new Set();
  const server = createServer((req, res) => {
    traffic.requests++;
    const asked = askedPath(req);
    if (asked === null) {
      answer(res, 400, 'bad request');
      return;
    }
    traffic.asked[asked] = (traffic.asked[asked] || 0) + 1;
    const path = asked === '/' ? '/' + index : asked;
    const file = normalize(join(root, path));
    const plain = file.startsWith(root + '/') ? fileSize(file) : null;
    if (!plain) {
      answer(res, 404, 'not found');
      return;
    }
    let sent = { file, ...plain, encoding: null };
    for (const [encoding, suffix] of ENCODINGS) {
      const packed = accepts(req, encoding) && fileSize(file + suffix);
      if (packed) {
        sent = { file: file + suffix, ...packed, encoding };
        break;
      }
    }
    const etag = `"${contentTag(sent.file, sent)}${sent.encoding ? '-' + sent.encoding : ''}"`;
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: etag,
      Vary: 'Accept-Encoding',
    };
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    if (req.headers['if-none-match'] === etag) {
      traffic.notModified++;
      res.writeHead(304, headers);
      res.end();
      return;
    }
    headers['Content-Length'] = sent.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    traffic.bodyBytes += sent.size;
    traffic.bodies[asked] = (traffic.bodies[asked] || 0) + 1;
    createReadStream(sent.file).pipe(res);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  // Stops at once, open connections included (the browser keeps them alive).
  const stop = () => new Promise((done) => {
    server.close(() => done());
    for (const socket of sockets) socket.destroy();
  });
  return new Promise((done, fail) => {
    server.on('error', fail);
    server.listen(port, '127.0.0.1', () => {
      const serveFolder = (other) => { root = resolve(other); };
      done({ server, url: `http://127.0.0.1:${server.address().port}/`, traffic, stop, serveFolder });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  try {
    const { url } = await serve(folder, Number(port || 0));
    console.log(`Tirachinas on the web: ${url}  (Ctrl+C stops the server)`);
  } catch (e) {
    console.error(`cannot serve on 127.0.0.1:${port}: ${e.code || e.message}`);
    process.exit(1);
  }
}
