// Finishes the page after each link (web/CMakeLists.txt): lays every file of the page into its
// own folder, each big file named by its content, so that a browser which has a file never
// fetches it again and a new build sends only what changed:
// - the game's script and wasm as emscripten wrote them (tirachinas.HASH.js, tirachinas.HASH.wasm);
// - the content split into content sets (CONTENT_SETS), each packed into one download
//   (content-SET.HASH.data): a change to one level sends the levels' set, not the music;
// - the page's pictures (title.HASH.png, ...);
// - under fixed names, the page (tirachinas.html, told its build, its files and how much it will
//   download), the manifest and the service worker (sw.js, with this build's file lists).
// Every file that shrinks is precompressed beside it (.br and .gz, which web/serve.mjs sends to
// browsers that take them). Files of earlier builds are removed from the folder.
//   node web/pack.mjs GAME_FOLDER ASSET_FOLDER PICTURE_FOLDER FONT_FILE FONT_PATH PAGE_FOLDER
// GAME_FOLDER holds what emscripten wrote (left as it is), ASSET_FOLDER the staged content (the
// game finds it at /assets), PICTURE_FOLDER the staged pictures of the page, FONT_FILE the text
// font, put where the game looks for it (FONT_PATH). The inputs are also written beside the
// page folder (PAGE_FOLDER.json), so that a test can pack the page again with one file changed.
//
// Another set of files that the page fetches only when it needs them (rather than at start) is a
// content set with `demand: true`: the service worker keeps each of its files once fetched and
// carries it over to later builds while its name (its content) stays the same.
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync,
  writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { basename, extname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

const here = fileURLToPath(new URL('.', import.meta.url));
const PAGE = 'tirachinas.html';
const MANIFEST = 'manifest.webmanifest';
const WORKER = 'sw.js';
// The content sets, each one download: a file goes to the first set whose test takes its path
// (relative to the content folder; the font is "font"). The sets are cut by how they change:
// levels and the catalogue with every level edit, the pictures, sounds and music with the art.
export const CONTENT_SETS = [
  // The levels' replays are what a demonstration ("Mira cómo") plays: fetched the first time one
  // is asked for, never on a first visit.
  { name: 'replays', takes: (path) => /^levels\/\d+\.replay\.json$/.test(path), demand: true },
  { name: 'levels', takes: (path) => path === 'catalogue.json' || path.startsWith('levels/') },
  { name: 'sprites', takes: (path) => path.startsWith('sprites/') },
  { name: 'sounds', takes: (path) => path.startsWith('sounds/') },
  { name: 'music', takes: (path) => path.startsWith('music/') },
  { name: 'font', takes: (path) => path === 'font' },
  { name: 'other', takes: () => true },
];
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

const contentHash = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 16);

// "stem.HASH.ext" for a file's bytes.
function contentName(name, bytes) {
  const ext = extname(name);
  return `${basename(name, ext)}.${contentHash(bytes)}${ext}`;
}

// One content set as one file, read by page.js into the game's file system: a little-endian
// 32-bit length, that many bytes of JSON listing [path, size] for each file in order, then the
// files' bytes one after another.
function packSet(files) {
  const bodies = files.map(([, source]) => readFileSync(source));
  const index = Buffer.from(JSON.stringify(files.map(([path], i) => [path, bodies[i].length])));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(index.length);
  return Buffer.concat([length, index, ...bodies]);
}

function contentSets(assets, font, fontPath) {
  const files = [...filesUnder(assets).map((f) => [relative(assets, f), `/assets/${relative(assets, f)}`, f]),
    ['font', fontPath, font]];
  const setOf = (path) => CONTENT_SETS.find((set) => set.takes(path));
  return CONTENT_SETS.map((set) => ({ set,
    files: files.filter(([path]) => setOf(path) === set).map(([, target, source]) => [target, source]) }))
    .filter(({ files: mine }) => mine.length > 0);
}

function compress(bytes) {
  return Promise.all([
    brotli(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_LGWIN]: 24, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
    gzip(bytes, { level: 9 }),
  ]);
}

// Writes FILE with FILE.br and FILE.gz beside it when they are worth it (a twentieth smaller, or
// 32 KB: below that the phone's work to unpack buys next to nothing). A content-named file that
// is there already is the same file: it is left as it is, unless this script changed since (it is
// written after its compressed copies, so that it stands only when they do). Returns its size and
// what travels of it.
const packedBy = statSync(fileURLToPath(import.meta.url)).mtimeMs;
async function put(folder, name, bytes, named) {
  const file = join(folder, name);
  const sentOf = () => (existsSync(file + '.br') ? statSync(file + '.br').size : bytes.length);
  if (named && existsSync(file) && statSync(file).mtimeMs >= packedBy) {
    return { name, bytes: bytes.length, sent: sentOf() };
  }
  const [br, gz] = await compress(bytes);
  for (const [suffix, packed] of [['.br', br], ['.gz', gz]]) {
    if (packed.length < Math.max(bytes.length * 0.95, bytes.length - 32768)) writeFileSync(file + suffix, packed);
    else rmSync(file + suffix, { force: true });
  }
  writeFileSync(file, bytes);
  return { name, bytes: bytes.length, sent: sentOf() };
}

// Whatever the folder holds that is not a file of this build (nor a compressed copy of one).
function removeOthers(folder, names) {
  const keep = new Set(names.flatMap((n) => [n, n + '.br', n + '.gz']));
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    if (entry.isFile() && !keep.has(entry.name)) rmSync(join(folder, entry.name));
  }
}

// Replaces every quoted plain name of `renamed` in `text` by its content name.
function rename(text, renamed) {
  return Object.entries(renamed).reduce(
    (t, [plain, named]) => t.split(`"${plain}"`).join(`"${named}"`), text);
}

export async function packPage({ game, assets, pictures, font, fontPath, out }) {
  mkdirSync(out, { recursive: true });
  const renamed = {};  // plain name -> content name
  const written = [];
  const named = async (plain, bytes) => {
    renamed[plain] = contentName(plain, bytes);
    const p = await put(out, renamed[plain], bytes, true);
    written.push(p);
    return p;
  };

  // The loading screen shows the game's title. The screenshots (screens/) are the manifest's, for
  // the browser's install dialog: the page never loads them, so they are not kept for offline.
  const pictureFiles = [...readdirSync(pictures, { withFileTypes: true })
    .filter((e) => e.isFile()).map((e) => join(pictures, e.name)), join(assets, 'sprites/ui/title.png')];
  const screens = join(pictures, 'screens');
  const screenFiles = existsSync(screens) ? readdirSync(screens).map((f) => join(screens, f)) : [];
  for (const picture of [...pictureFiles, ...screenFiles]) {
    await named(basename(picture), readFileSync(picture));
  }
  const [script, wasm] = await Promise.all(['tirachinas.js', 'tirachinas.wasm']
    .map((f) => named(f, readFileSync(join(game, f)))));
  const sets = [];
  for (const { set, files } of contentSets(assets, font, fontPath)) {
    const p = await named(`content-${set.name}.data`, packSet(files));
    sets.push({ name: set.name, file: p.name, bytes: p.bytes, weight: p.sent, demand: !!set.demand });
  }

  // The manifest names the icons (and any other picture) by their content names.
  const manifest = await put(out, MANIFEST,
    Buffer.from(rename(readFileSync(join(here, MANIFEST), 'utf8'), renamed)), false);

  const shell = readFileSync(join(game, PAGE), 'utf8');
  if (!BUILD_LINE.test(shell)) {
    throw new Error(`pack.mjs: ${PAGE} has no line "var TIRACHINAS_BUILD = ...;" (see web/shell.html)`);
  }
  const page = rename(shell, renamed);
  // The version changes with any byte of the page's files: every other file's name is its
  // content, and the page itself is counted without the line this fills in.
  const version = contentHash(JSON.stringify([written.map((w) => w.name).sort(),
    contentHash(Buffer.from(page.replace(BUILD_LINE, ''))), manifest.name,
    contentHash(readFileSync(join(out, MANIFEST)))]));
  const build = {
    version,
    wasm: { file: wasm.name, bytes: wasm.bytes, weight: wasm.sent },
    content: sets.filter((s) => !s.demand),
    onDemand: Object.fromEntries(sets.filter((s) => s.demand).map((s) => [s.name, s.file])),
  };
  await put(out, PAGE, Buffer.from(
    page.replace(BUILD_LINE, `var TIRACHINAS_BUILD = ${JSON.stringify(build)};`)), false);

  // The worker keeps what the page loads at start, and the on-demand files once fetched.
  const atStart = ['./', PAGE, MANIFEST, script.name, wasm.name,
    ...pictureFiles.map((p) => renamed[basename(p)]), ...build.content.map((s) => s.file)];
  const onDemand = sets.filter((s) => s.demand).map((s) => s.file);
  const worker = readFileSync(join(here, WORKER), 'utf8')
    .replace('__TIRACHINAS_VERSION__', version)
    .replace('__TIRACHINAS_FILES__', JSON.stringify(atStart))
    .replace('__TIRACHINAS_ON_DEMAND__', JSON.stringify(onDemand));
  await put(out, WORKER, Buffer.from(worker), false);
  removeOthers(out, [PAGE, MANIFEST, WORKER, ...written.map((w) => w.name)]);
  return { version, files: atStart.length - 1, sets, wasm: build.wasm };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [game, assets, pictures, font, fontPath, out] = process.argv.slice(2);
  if (!out) {
    console.error('usage: node pack.mjs GAME_FOLDER ASSET_FOLDER PICTURE_FOLDER FONT_FILE FONT_PATH PAGE_FOLDER');
    process.exit(2);
  }
  const inputs = { game, assets, pictures, font, fontPath, out };
  for (const key of ['game', 'assets', 'pictures', 'font', 'out']) inputs[key] = resolve(inputs[key]);
  try {
    const packed = await packPage(inputs);
    writeFileSync(`${inputs.out}.json`, JSON.stringify(inputs, null, 1) + '\n');
    console.log(`web page packed: version ${packed.version}, ${packed.files} files, content in ` +
      packed.sets.map((s) => `${s.name} ${s.bytes}`).join(', '));
  } catch (e) {
    console.error(e.message || e);
    process.exit(1);
  }
}
