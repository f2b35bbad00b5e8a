// A small static file server for the web build, on the loopback address only.
//   node web/serve.mjs FOLDER [PORT]     (PORT 0 or none: any free port)
// A file is sent precompressed when the build left FILE.br or FILE.gz beside it and the browser
// takes that encoding. Every answer carries a validator (ETag) and asks the browser to check it
// before reuse ("no-cache"), so a browser that has a file gets "304 Not Modified" and no body;
// the page's service worker spares even that on later visits.
import { createReadStream, statSync } from 'node:fs';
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

function accepts(req, encoding) {
  return (req.headers['accept-encoding'] || '').split(',')
    .some((part) => part.trim().split(';')[0] === encoding);
}

// Resolves with { server, url, traffic } once listening; `index` is the page "/" shows.
// `traffic` counts what was sent: { requests, bodyBytes, notModified, bodies }, reset by
// traffic.reset(); `bodies` counts the answers with a body for each address asked for.
export function serve(folder, port = 0, index = 'tirachinas.html') {
  const root = resolve(folder);
  const traffic = {
    requests: 0, bodyBytes: 0, notModified: 0, bodies: {},
    reset() { this.requests = 0; this.bodyBytes = 0; this.notModified = 0; this.bodies = {}; },
  };
  const sockets = new Set();
  const server = createServer((req, res) => {
    traffic.requests++;
    const asked = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const path = asked === '/' ? '/' + index : asked;
    const file = normalize(join(root, path));
    const plain = file.startsWith(root + '/') ? fileSize(file) : null;
    if (!plain) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found\n');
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
    const etag = `"${sent.size.toString(36)}-${Math.round(sent.mtime).toString(36)}${sent.encoding ? '-' + sent.encoding : ''}"`;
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
      done({ server, url: `http://127.0.0.1:${server.address().port}/`, traffic, stop });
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
