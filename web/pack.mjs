// Finishes the page after each link (web/CMakeLists.txt): lays the page's own files beside what
// emscripten wrote, tells the loading screen how much it will download, writes the service
// worker with this build's file list and version, and precompresses every file that shrinks
// (.br and .gz beside it, which web/serve.mjs sends to browsers that take them).
//   node web/pack.mjs PAGE_FOLDER ASSET_FOLDER
import { copyFileSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

const here = fileURLToPath(new URL('.', import.meta.url));
const [folder, assets] = process.argv.slice(2);
if (!folder || !assets) {
  console.error('usage: node pack.mjs PAGE_FOLDER ASSET_FOLDER');
  process.exit(2);
}
const PAGE = 'tirachinas.html';
const GAME = ['tirachinas.js', 'tirachinas.wasm', 'tirachinas.data'];
// The loading screen shows the game's title.
const PICTURES = [...readdirSync(join(here, 'page')).map((f) => join(here, 'page', f)),
  join(assets, 'sprites/ui/title.png')];
// The page's line that the sizes go into (written again on every pack).
const DOWNLOADS_LINE = /var TIRACHINAS_DOWNLOADS = [^;]*;/;
const brotli = promisify(zlib.brotliCompress);
const gzip = promisify(zlib.gzip);

function compress(bytes) {
  return Promise.all([
    brotli(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_LGWIN]: 24, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
    gzip(bytes, { level: 9 }),
  ]);
}

// Writes FILE.br and FILE.gz when they are worth it (a tenth smaller), and removes stale ones.
async function precompress(file) {
  const bytes = readFileSync(file);
  const [br, gz] = await compress(bytes);
  for (const [suffix, packed] of [['.br', br], ['.gz', gz]]) {
    if (packed.length < bytes.length * 0.9) writeFileSync(file + suffix, packed);
    else rmSync(file + suffix, { force: true });
  }
  return { file: basename(file), bytes: bytes.length, br: br.length };
}

for (const picture of PICTURES) copyFileSync(picture, join(folder, basename(picture)));
copyFileSync(join(here, 'manifest.webmanifest'), join(folder, 'manifest.webmanifest'));

// The two big downloads, as the loading screen counts them: their size as the game reads them,
// and their share of the bar by what actually travels (compressed).
const packed = await Promise.all(GAME.map((f) => precompress(join(folder, f))));
const share = (name) => packed.find((p) => p.file === name);
const downloads = Object.fromEntries(['wasm', 'data'].map((kind) => {
  const p = share(`tirachinas.${kind}`);
  return [kind, { bytes: p.bytes, weight: p.br }];
}));
const html = readFileSync(join(folder, PAGE), 'utf8');
if (!DOWNLOADS_LINE.test(html)) {
  console.error(`pack.mjs: ${PAGE} has no line "var TIRACHINAS_DOWNLOADS = ...;" (see web/shell.html)`);
  process.exit(1);
}
writeFileSync(join(folder, PAGE),
  html.replace(DOWNLOADS_LINE, `var TIRACHINAS_DOWNLOADS = ${JSON.stringify(downloads)};`));

// Everything the page loads; the version changes with any byte of it.
const files = [PAGE, ...GAME, 'manifest.webmanifest', ...PICTURES.map((p) => basename(p))];
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(readFileSync(join(folder, f)));
const version = hash.digest('hex').slice(0, 16);
const worker = readFileSync(join(here, 'sw.js'), 'utf8')
  .replace('__TIRACHINAS_VERSION__', version)
  .replace('__TIRACHINAS_FILES__', JSON.stringify(['./', ...files]));
writeFileSync(join(folder, 'sw.js'), worker);
await Promise.all([PAGE, 'sw.js', 'manifest.webmanifest'].map((f) => precompress(join(folder, f))));
console.log(`web page packed: version ${version}, ${files.length} files`);
