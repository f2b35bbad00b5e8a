// What each page lets the browser call in the game: the player's page only its own hooks (the
// page being hidden, the safe-area insets, a copy of the progress to load, the replays arriving
// for a demonstration), never the browser test's probes; the test's page the same and the probes.
// Read from what each page ships: the calls its script binds to the compiled module (the
// module's own export names are shortened in the optimised build).
//   node web/test/page-exports.mjs PLAYER_PAGE_FOLDER TEST_PAGE_FOLDER
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const PRODUCT_HOOKS = ['tirachinas_page_hidden', 'tirachinas_set_safe_insets',
  'tirachinas_import_progress', 'tirachinas_replays_arrived'];
const PROBES = ['tirachinas_frame_count', 'tirachinas_state', 'tirachinas_object'];

const [playerFolder, testFolder] = process.argv.slice(2);
if (!testFolder) {
  console.error('usage: node page-exports.mjs PLAYER_PAGE_FOLDER TEST_PAGE_FOLDER');
  process.exit(2);
}

// The game's script, named by its content (tirachinas.HASH.js).
function gameScript(folder) {
  const names = readdirSync(folder).filter((n) => /^tirachinas\.[^.]+\.js$/.test(n));
  if (names.length !== 1) throw new Error(`${folder}: ${names.length} game scripts (tirachinas.HASH.js)`);
  return join(folder, names[0]);
}

function gameCalls(folder) {
  const script = readFileSync(gameScript(folder), 'utf8');
  return [...new Set([...script.matchAll(/Module\["_(tirachinas_\w+)"\]\s*=/g)].map((m) => m[1]))];
}

const player = gameCalls(playerFolder);
const test = gameCalls(testFolder);
const results = [
  ['the player\'s page exports its own hooks', PRODUCT_HOOKS.every((h) => player.includes(h))],
  ['and no test probe', player.every((n) => PRODUCT_HOOKS.includes(n)), player.join(', ')],
  ['the test\'s page exports the hook and the probes',
    [...PRODUCT_HOOKS, ...PROBES].every((h) => test.includes(h)), test.join(', ')],
];
for (const [name, ok, detail] of results) console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ` (${detail})` : ''}`);
process.exit(results.every(([, ok]) => ok) ? 0 : 1);
