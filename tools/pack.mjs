// pack.mjs FOLDER: gathers everything that the program embeds into FOLDER and lists it in FOLDER/pack.qrc.
import fs from 'node:fs';
import path from 'node:path';
import { buildPictures, filesUnder, root } from './pictures.mjs';
import { buildSounds } from './sounds.mjs';

const out = path.resolve(process.argv[2]);
const entries = [];

function include(alias, file, { compress = true } = {}) {
  entries.push(`<file alias="${alias}"${compress ? '' : ' compression-algorithm="none"'}>${file}</file>`);
}

function generate(alias, content, options) {
  const file = path.join(out, alias);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, content);
  include(alias, file, options);
}

function packPictures() {
  const pictures = buildPictures();
  for (const [name, { svg }] of pictures) generate(`pictures/${name}.svg`, svg);
  generate('pictures/index', [...pictures].map(([name, { size }]) => `${name} ${size.join(' ')}\n`).join(''));
}

function packSounds() {
  for (const [name, wav] of buildSounds()) generate(`audio/${name}.wav`, wav, { compress: false });
}

function packLayouts() {
  const layouts = filesUnder(path.join(root, 'src')).filter((file) => file.endsWith('.qml'));
  const theme = layouts.filter((file) => path.basename(path.dirname(file)) === 'theme');
  for (const file of layouts) {
    include(theme.includes(file) ? `qml/Sondara/${path.basename(file)}` : path.relative(root, file), file);
  }
  const types = theme.map((file) => {
    const singleton = fs.readFileSync(file, 'utf8').includes('pragma Singleton') ? 'singleton ' : '';
    return `${singleton}${path.parse(file).name} 1.0 ${path.basename(file)}\n`;
  });
  generate('qml/Sondara/qmldir', `module Sondara\nimport Sondara.Native\n${types.join('')}`);
}

function packFonts() {
  for (const weight of ['600SemiBold', '800ExtraBold']) {
    const file = path.join(root, 'node_modules/@expo-google-fonts/nunito', weight, `Nunito_${weight}.ttf`);
    include(`fonts/${weight}.ttf`, file, { compress: false });
  }
}

try {
  fs.rmSync(out, { recursive: true, force: true });
  packPictures();
  packSounds();
  packLayouts();
  packFonts();
  include('settings.json', path.join(root, 'assets/settings.json'));
  fs.writeFileSync(path.join(out, 'pack.qrc'), `<RCC><qresource>\n${entries.join('\n')}\n</qresource></RCC>\n`);
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
