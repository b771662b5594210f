// Checks that each folder of src/ uses only those below it, and that Qt, OpenAL and SQL stay in their places.
import fs from 'node:fs';
import path from 'node:path';
import { filesUnder, root } from './pictures.mjs';

// From the top down. Folders on one floor know nothing of each other; a subfolder is part of its folder.
const floors = [
  ['app'],
  ['shell', 'custom', 'tools'],
  ['quizzes/personality', 'quizzes/knowledge', 'quizzes/pictures'],
  ['games/timed', 'games/capitals', 'games/riddles', 'games/puzzles', 'varied'],
  ['games/frame'],
  ['gameplay'],
  ['widgets'],
  ['services'],
  ['engine'],
  ['text'],
  ['platform'],
  ['theme'],
];
const libraryHeader = /^(Q[A-Zt]|q\w+\.h|private\/|AL\/|alc?\.h|sqlite)/;
const libraryUsers = /^(src\/platform\/\w+\/|src\/app\/main\.cpp|tests\/support\/)/;
const implementation = /^src\/platform\/\w+(\/|\.cpp$)/;

const folderOf = (file) => floors.flat().find((folder) => `${file}/`.startsWith(`src/${folder}/`));
const floorOf = (folder) => floors.findIndex((floor) => floor.includes(folder));

function faultOfUsing(file, used) {
  const [from, to] = [folderOf(file), folderOf(used)];
  if (implementation.test(used) && !implementation.test(file)) return `${used} is private to the platform layer`;
  if (from === to) return null;
  if (!to) return `${used} is on no floor of src/`;
  return floorOf(to) > floorOf(from) ? null : `${to}/ is not below ${from}/`;
}

function faultOf(file, line) {
  const header = line.match(/^\s*#\s*include\s*[<"](.+?)[>"]/)?.[1];
  if (header && libraryHeader.test(header)) {
    return libraryUsers.test(file) ? null : `${header} belongs behind the platform layer`;
  }
  if (!file.startsWith('src/')) return null;

  const imported = line.match(/^\s*import\s+"(.+?)"/)?.[1];
  if (imported) return faultOfUsing(file, path.join(path.dirname(file), imported));
  if (!header) return null;
  const included = [path.dirname(file), 'src', 'tests']
    .map((base) => path.join(base, header))
    .find((candidate) => fs.statSync(candidate, { throwIfNoEntry: false })?.isFile());
  return included ? faultOfUsing(file, included) : null;
}

function faultsIn(file) {
  if (file.startsWith('src/') && !folderOf(file)) return [`${file}: give its folder a floor in tools/layers.mjs`];
  return fs.readFileSync(file, 'utf8').split('\n').flatMap((line, index) => {
    const fault = faultOf(file, line);
    return fault ? [`${file}:${index + 1}: ${fault}`] : [];
  });
}

process.chdir(root);
const faults = ['src', 'tests'].flatMap(filesUnder).filter((file) => /\.(h|cpp|qml)$/.test(file)).flatMap(faultsIn);
for (const fault of faults) console.error(fault);
process.exitCode = faults.length > 0 ? 1 : 0;
