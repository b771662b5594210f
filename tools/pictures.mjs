// Turns assets/pictures into self-contained SVG that Qt can draw. assets/README.md describes the sources.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = fileURLToPath(new URL('..', import.meta.url));
const SETS = { flat: 'fluent-emoji-flat', line: 'fluent-emoji-high-contrast' };
const UNSUPPORTED = /<(clipPath|mask|filter|pattern|image|style|symbol|foreignObject)\b/;
// Some pictures of the sets are clipped to their own frame, which changes nothing and can go.
const FRAME_CLIP = /<defs><clipPath id="(\w+)"><path fill="#fff" d="M0 0h32v32H0z"\/><\/clipPath><\/defs>/;
const sets = {};

export function filesUnder(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs.readdirSync(folder, { withFileTypes: true })
    .flatMap((e) => (e.isDirectory() ? filesUnder(path.join(folder, e.name)) : [path.join(folder, e.name)]))
    .sort();
}

function attributes(tag) {
  return Object.fromEntries([...tag.matchAll(/([\w:-]+)="([^"]*)"/g)].map((m) => [m[1], m[2]]));
}

function fromSet(prefix, name) {
  const file = path.join(root, 'node_modules/@iconify-json', SETS[prefix], 'icons.json');
  const set = (sets[prefix] ??= JSON.parse(fs.readFileSync(file, 'utf8')));
  const icon = set.icons[set.aliases?.[name]?.parent ?? name];
  if (!icon) throw new Error(`the set "${prefix}" has no picture "${name}"`);
  const [clip, id] = icon.body.match(FRAME_CLIP) ?? [];
  const body = clip ? icon.body.replace(clip, '').replaceAll(` clip-path="url(#${id})"`, '') : icon.body;
  return { box: [0, 0, icon.width ?? set.width, icon.height ?? set.height], body };
}

function fromFile(file) {
  const match = fs.readFileSync(file, 'utf8').match(/<svg\b([^>]*)>([\s\S]*)<\/svg>/);
  const { viewBox, width, height, ...rest } = attributes(match?.[1] ?? '');
  if (!viewBox) throw new Error(`${path.basename(file)} needs an <svg> element with a viewBox`);
  const box = viewBox.split(/[\s,]+/).map(Number);
  const inherited = Object.entries(rest).filter(([key]) => !key.startsWith('xmlns'));
  const body = expand(match[2].replace(/<!--[\s\S]*?-->/g, ''));
  return {
    box,
    size: [Number(width ?? box[2]), Number(height ?? box[3])],
    body: `<g ${inherited.map(([key, value]) => `${key}="${value}"`).join(' ')}>${body}</g>`,
  };
}

function source(reference) {
  const [prefix, name] = reference.split(':');
  if (prefix in SETS) return fromSet(prefix, name);
  if (prefix === 'part') return fromFile(path.join(root, 'assets/parts', `${name}.svg`));
  if (prefix === 'picture') return fromFile(path.join(root, 'assets/pictures', `${name}.svg`));
  throw new Error(`"${reference}" names no source`);
}

let instances = 0;

// Draws another picture, centred and with its proportions kept, inside the given rectangle.
function place({ href, x = 0, y = 0, width, height, color, transform = '', opacity }) {
  let { box, body } = source(href);
  const w = Number(width ?? box[2]);
  const h = Number(height ?? (w * box[3]) / box[2]);
  const scale = Math.min(w / box[2], h / box[3]);
  const left = Number(x) + (w - box[2] * scale) / 2 - box[0] * scale;
  const top = Number(y) + (h - box[3] * scale) / 2 - box[1] * scale;
  const suffix = `_${instances++}`;
  body = body.replace(/(\bid="|url\(#|href="#)([^")]+)/g, `$1$2${suffix}`);
  if (color) body = body.replaceAll('currentColor', color);
  const fade = opacity ? ` opacity="${opacity}"` : '';
  return `<g transform="${transform} translate(${left} ${top}) scale(${scale})"${fade}>${body}</g>`;
}

function expand(body) {
  return body.replace(/<use\b[^>]*\bhref="\w+:[^>]*\/>/g, (tag) => place(attributes(tag)));
}

// "name 128x128 = part:tile #F3D200 + flat:cat 20,20,88"
function fromLine(line) {
  const match = line.match(/^(\S+)\s+(\d+)x(\d+)\s*=\s*(.+)$/);
  if (!match) throw new Error('expected "name WxH = layer + layer"');
  const size = [Number(match[2]), Number(match[3])];
  const layers = match[4].split(/\s\+\s/).map((layer) => {
    const [href, ...words] = layer.trim().split(/\s+/);
    const color = words.find((word) => word.startsWith('#'));
    const frame = words.find((word) => word.includes(','))?.split(',') ?? [0, 0, ...size];
    return place({ href, color, x: frame[0], y: frame[1], width: frame[2], height: frame[3] ?? frame[2] });
  });
  return { name: match[1], box: [0, 0, ...size], size, body: layers.join('') };
}

function finish({ box, size, body }) {
  const unsupported = body.match(UNSUPPORTED);
  if (unsupported) throw new Error(`uses <${unsupported[1]}>, which Qt cannot draw`);
  // What no colour was given for is white, so that a tint shows as it is.
  const drawing = body.replaceAll('currentColor', '#fff').replace(/(?<!xlink:)href=/g, 'xlink:href=');
  const svg = '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
    + `width="${size[0]}" height="${size[1]}" viewBox="${box.join(' ')}">${drawing.replace(/\s+/g, ' ')}</svg>`;
  return { size, svg };
}

/** The pictures whose resource path starts with `prefix`, as a map from path to { size, svg }. */
export function buildPictures(prefix = '') {
  const base = path.join(root, 'assets/pictures');
  const pictures = new Map();
  const add = (where, folder, make) => {
    try {
      instances = 0;
      const picture = make();
      const name = path.join(folder, picture.name);
      if (pictures.has(name)) throw new Error(`"${name}" is defined twice`);
      if (name.startsWith(prefix)) pictures.set(name, finish(picture));
    } catch (error) {
      throw new Error(`${where}: ${error.message}`);
    }
  };
  for (const file of filesUnder(base)) {
    const { dir, name, ext } = path.parse(path.relative(base, file));
    if (ext === '.svg') add(file, dir, () => ({ ...fromFile(file), name }));
    if (ext !== '.map') continue;
    fs.readFileSync(file, 'utf8').split('\n').forEach((line, index) => {
      if (line.trim() && !line.startsWith('#')) add(`${file}:${index + 1}`, dir, () => fromLine(line.trim()));
    });
  }
  return pictures;
}
