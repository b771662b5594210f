// Synthesises the recipes in assets/sounds as WAV files. assets/README.md describes the recipes.
import fs from 'node:fs';
import path from 'node:path';
import { filesUnder, root } from './pictures.mjs';

const RATE = 44100;
const TURN = 2 * Math.PI;
// Root mean square of a sound's loudest tenth of a second. Loops are quieter, as several play at once.
const LOUDNESS = { once: 0.18, loop: 0.12 };
const PEAK = 0.9;
const SHORTEST_FADE = 0.002;

const harmonics = (count, level) => Array.from({ length: count }, (_, i) => [i + 1, level(i + 1)]);
// Partials, each as [multiple of the pitch, level, decays per second of its own].
const TIMBRES = {
  sine: [[1, 1]],
  flute: [[1, 1], [2, 0.2], [3, 0.12], [5, 0.03]],
  reed: harmonics(7, (n) => n ** -1.4),
  voice: harmonics(10, (n) => 1 / n),
  mallet: [[1, 1], [4, 0.3, 30], [9.2, 0.06, 70]],
  bell: [[1, 1], [2, 0.35, 4], [2.76, 0.2, 9], [5.4, 0.05, 20]],
  wood: [[1, 1], [1.6, 0.7, 15], [2.45, 0.5, 30], [3.9, 0.3, 60]],
};
const DEFAULTS = {
  at: [0], for: [0.2], gain: [1], attack: [0.004], release: [0.03], decay: [0], vibrato: [0, 0], tremolo: [0, 0],
  formants: [], q: [1], scatter: [0], spread: [0],
};

/** The same numbers from 0 to 1 on every build. */
function randomNumbers() {
  let state = 20260314;
  return () => (state = (state * 48271) % 2147483647) / 2147483647;
}

function number(text) {
  if (!/^\d*\.?\d+$/.test(text)) throw new Error(`"${text}" is not a number`);
  return Number(text);
}

function hertz(pitch) {
  const [, letter, sharp, octave] = pitch.match(/^([A-G])(#?)(\d)$/) ?? [];
  if (!letter) return number(pitch);
  return 440 * 2 ** (octave - 4 + ('C D EF G A B'.indexOf(letter) + sharp.length - 9) / 12);
}

function parseLayer([timbre, pitches = '', ...options]) {
  if (timbre !== 'noise' && !TIMBRES[timbre]) throw new Error(`there is no timbre "${timbre}"`);
  const layer = { ...DEFAULTS, timbre, glides: pitches.split(',').map((glide) => glide.split('>').map(hertz)) };
  for (const [name, values = ''] of options.map((option) => option.split('='))) {
    if (!DEFAULTS[name]) throw new Error(`there is no option "${name}"`);
    layer[name] = values.split(',').map(number);
  }
  return layer;
}

function pitchAt(glide, progress) {
  const position = progress * (glide.length - 1);
  const [from, to = from] = glide.slice(Math.floor(position));
  return from * (to / from) ** (position % 1);
}

/** Oscillators give the next sample for a pitch and the seconds since the note began. */
function toneOscillator({ timbre, formants }) {
  const resonance = (frequency) =>
    formants.reduce((sum, centre) => sum + 1 / (1 + (5 * (frequency / centre - 1)) ** 2), formants.length ? 0.1 : 1);
  let phase = 0;
  return (pitch, time) => {
    phase += (TURN * pitch) / RATE;
    let sum = 0;
    for (const [multiple, level, decay = 0] of TIMBRES[timbre]) {
      if (pitch * multiple > RATE / 4) break;
      sum += level * resonance(pitch * multiple) * Math.exp(-decay * time) * Math.sin(phase * multiple);
    }
    return sum;
  };
}

function noiseOscillator({ q: [q] }, random) {
  let [low, band, smooth] = [0, 0, 0];
  return (pitch) => {
    // A state-variable band-pass filter, then a gentle low-pass one against hiss.
    const step = 2 * Math.sin((Math.PI * pitch) / RATE);
    low += step * band;
    band += step * (2 * random() - 1 - low - band / q);
    smooth += Math.min(1, 2 * step) * (band - smooth);
    return smooth / Math.sqrt(step * q);
  };
}

const wave = ([rate, depth], time) => depth * Math.sin(TURN * rate * time);
const fade = (time, length) => Math.sin((Math.PI / 2) * Math.min(1, time / Math.max(length, SHORTEST_FADE)));

function notesOf(layer, loop, random) {
  const [count] = layer.scatter;
  if (count && !loop) throw new Error('only a loop can scatter notes');
  const starts = count ? Array.from({ length: count }, () => random() * loop) : layer.at;
  return starts.map((start, i) => {
    const nth = (list) => list[i % list.length];
    const shift = 2 ** (layer.spread[0] * (2 * random() - 1));
    const gain = nth(layer.gain) * (count ? 0.3 + 0.7 * random() : 1);
    return { layer, start, length: nth(layer.for), gain, glide: nth(layer.glides).map((pitch) => pitch * shift) };
  });
}

function mix({ layer, start, length, gain, glide }, samples, random) {
  const oscillator = (layer.timbre === 'noise' ? noiseOscillator : toneOscillator)(layer, random);
  const first = Math.round(start * RATE);
  for (let i = 0; i < length * RATE; i++) {
    const time = i / RATE;
    const pitch = pitchAt(glide, time / length) * (1 + wave(layer.vibrato, time));
    const envelope = fade(time, layer.attack[0]) * fade(length - time, layer.release[0]) *
      Math.exp(-layer.decay[0] * time) * (1 + wave(layer.tremolo, time));
    // What rings past the end of a loop is heard at its start, so there is no seam.
    samples[(first + i) % samples.length] += gain * envelope * oscillator(pitch, time);
  }
}

function level(samples, loudness) {
  const window = RATE / 10;
  let [energy, loudest, peak] = [0, 0, 0];
  samples.forEach((sample, i) => {
    energy += sample ** 2 - (i < window ? 0 : samples[i - window] ** 2);
    loudest = Math.max(loudest, energy);
    peak = Math.max(peak, Math.abs(sample));
  });
  if (!(peak > 0 && Number.isFinite(peak))) throw new Error('the recipe makes no sound');
  const gain = Math.min(loudness / Math.sqrt(loudest / window), PEAK / peak);
  return samples.map((sample) => sample * gain);
}

function synthesise(recipe) {
  const lines = recipe.split('\n').map((line) => line.trim().split(/\s+/)).filter(([word]) => word && word !== '#');
  const loop = lines[0]?.[0] === 'loop' ? number(lines.shift()[1]) : 0;
  const random = randomNumbers();
  const notes = lines.flatMap((line) => notesOf(parseLayer(line), loop, random));
  const seconds = loop || Math.max(0, ...notes.map(({ start, length }) => start + length)) + SHORTEST_FADE;
  const samples = new Float64Array(Math.round(seconds * RATE));
  for (const note of notes) mix(note, samples, random);
  return level(samples, loop ? LOUDNESS.loop : LOUDNESS.once);
}

/** One channel of 16-bit samples. */
function wav(samples) {
  const file = Buffer.alloc(44 + 2 * samples.length);
  file.write('RIFF....WAVEfmt ', 0);
  file.write('data', 36);
  for (const [at, value] of [[4, file.length - 8], [16, 16], [24, RATE], [28, 2 * RATE], [40, file.length - 44]]) {
    file.writeUInt32LE(value, at);
  }
  for (const [at, value] of [[20, 1], [22, 1], [32, 2], [34, 16]]) file.writeUInt16LE(value, at);
  samples.forEach((sample, i) => file.writeInt16LE(Math.round(sample * 32767), 44 + 2 * i));
  return file;
}

/** Every sound's WAV file, by its name under assets/sounds. */
export function buildSounds() {
  const folder = path.join(root, 'assets/sounds');
  return new Map(filesUnder(folder).map((file) => {
    try {
      return [path.relative(folder, file).replace(/\.sound$/, ''), wav(synthesise(fs.readFileSync(file, 'utf8')))];
    } catch (error) {
      throw new Error(`${path.relative(root, file)}: ${error.message}`);
    }
  }));
}
