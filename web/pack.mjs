// Finishes the page after each link (web/CMakeLists.txt): packs the content into one download,
// lays the page's own files beside what emscripten wrote, tells the page its build and how much
// it will download, writes the service worker with this build's file list and version, and
// precompresses every file that shrinks (.br and .gz beside it, which web/serve.mjs sends to
// browsers that take them).
//   node web/pack.mjs PAGE_FOLDER ASSET_FOLDER PICTURE_FOLDER FONT_FILE FONT_PATH
// ASSET_FOLDER is the staged content (the game finds it at /assets), PICTURE_FOLDER the staged
// pictures of the page, FONT_FILE the text font, put where the game looks for it (FONT_PATH).
import { copyFileSync, existsSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { basename, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

const here = fileURLToPath(new URL('.', import.meta.url));
const [folder, assets, pictureFolder, font, fontPath] = process.argv.slice(2);
if (!fontPath) {
  console.error('usage: node pack.mjs PAGE_FOLDER ASSET_FOLDER PICTURE_FOLDER FONT_FILE FONT_PATH');
  process.exit(2);
}
const PAGE = 'tirachinas.html';
const CONTENT = 'tirachinas.data';
const GAME = ['tirachinas.js', 'tirachinas.wasm', CONTENT];
// The loading screen shows the game's title.
const PICTURES = [...readdirSync(pictureFolder).map((f) => join(pictureFolder, f)),
  join(assets, 'sprites/ui/title.png')];
// The page's line that the build goes into (written again on every pack).
const BUILD_LINE = /var TIRACHINAS_BUILD = [^;]*;/;
const brotli = promisify(zlib.brotliCompress);
const gzip = promisify(zlib.gzip);

function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  }).sort();
}

// The content as one file, read by page.js into the game's file system: a little-endian 32-bit
// length, that many bytes of JSON listing [path, size] for each file in order, then the files'
// bytes one after another. Written only when it changes, so that its validator stays the same.
function packContent(file) {
  const files = [...filesUnder(assets).map((f) => [`/assets/${relative(assets, f)}`, f]),
    [fontPath, font]];
  const bodies = files.map(([, source]) => readFileSync(source));
  const index = Buffer.from(JSON.stringify(files.map(([path], i) => [path, bodies[i].length])));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(index.length);
  const bytes = Buffer.concat([length, index, ...bodies]);
  if (!existsSync(file) || !readFileSync(file).equals(bytes)) writeFileSync(file, bytes);
  return files.length;
}

function compress(bytes) {
  return Promise.all([
    brotli(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_LGWIN]: 24, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
    gzip(bytes, { level: 9 }),
  ]);
}

// Writes FILE.br and FILE.gz when they are worth it (a twentieth smaller: below that the phone's
// work to unpack buys next to nothing), and removes stale ones. Pictures and sounds are
// compressed in their own formats already, so a file of them shrinks by what else it holds.
async function precompress(file) {
  const bytes = readFileSync(file);
  const [br, gz] = await compress(bytes);
  for (const [suffix, packed] of [['.br', br], ['.gz', gz]]) {
    if (packed.length < bytes.length * 0.95) writeFileSync(file + suffix, packed);
    else rmSync(file + suffix, { force: true });
  }
  const sent = existsSync(file + '.br') ? br.length : bytes.length;
  return { file: basename(file), bytes: bytes.length, sent };
}

for (const picture of PICTURES) copyFileSync(picture, join(folder, basename(picture)));
copyFileSync(join(here, 'manifest.webmanifest'), join(folder, 'manifest.webmanifest'));
const contentFiles = packContent(join(folder, CONTENT));

// The two big downloads, as the loading screen counts them: their size as the page reads them,
// and their share of the bar by what actually travels.
const packed = await Promise.all(GAME.map((f) => precompress(join(folder, f))));
const share = (name) => packed.find((p) => p.file === name);
const downloads = Object.fromEntries(['wasm', 'data'].map((kind) => {
  const p = share(`tirachinas.${kind}`);
  return [kind, { bytes: p.bytes, weight: p.sent }];
}));

// Everything the page loads; the version changes with any byte of it (the page counted without
// the line this fills in).
const shell = readFileSync(join(folder, PAGE), 'utf8');
if (!BUILD_LINE.test(shell)) {
  console.error(`pack.mjs: ${PAGE} has no line "var TIRACHINAS_BUILD = ...;" (see web/shell.html)`);
  process.exit(1);
}
const files = [PAGE, ...GAME, 'manifest.webmanifest', ...PICTURES.map((p) => basename(p))];
const hash = createHash('sha256');
for (const f of files) {
  const bytes = f === PAGE ? Buffer.from(shell.replace(BUILD_LINE, 'var TIRACHINAS_BUILD = {};'))
    : readFileSync(join(folder, f));
  hash.update(f).update(bytes);
}
const version = hash.digest('hex').slice(0, 16);
writeFileSync(join(folder, PAGE),
  shell.replace(BUILD_LINE, `var TIRACHINAS_BUILD = ${JSON.stringify({ version, downloads })};`));
const worker = readFileSync(join(here, 'sw.js'), 'utf8')
  .replace('__TIRACHINAS_VERSION__', version)
  .replace('__TIRACHINAS_FILES__', JSON.stringify(['./', ...files]));
writeFileSync(join(folder, 'sw.js'), worker);
await Promise.all([PAGE, 'sw.js', 'manifest.webmanifest'].map((f) => precompress(join(folder, f))));
console.log(`web page packed: version ${version}, ${files.length} files, ` +
  `${contentFiles} in the content`);
