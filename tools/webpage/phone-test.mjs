// Plays the web build in Debian's chromium, headless, as a phone would: a 360 x 640 screen at twice
// the pixels, touch only. Every tap and press of a game script is a real touch on the canvas at the
// point the game names; waits follow the game's clock; "expect" lines are checked in the game.
//   node phone-test.mjs BUILD_DIR SCREENS_DIR [--full]
// Without --full: the title, floor 1 by touch, the pictures checked, a reload and Continue, the back
// gesture and Quit. With --full: the whole walkthrough from a new game to the end.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, mkdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';

const [buildDir, screensDir] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const full = process.argv.includes('--full');
const source = resolve(new URL('../..', import.meta.url).pathname);
if (!buildDir || !screensDir) throw new Error('usage: phone-test.mjs BUILD_DIR SCREENS_DIR [--full]');

// The page, served as any static host would.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = createServer((request, response) => {
  const path = join(buildDir, new URL(request.url, 'http://x').pathname.replace(/^\/$/, '/fivefloors.html'));
  try {
    const body = readFileSync(path);
    response.writeHead(200, { 'Content-Type': types[extname(path)] || 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const url = `http://127.0.0.1:${server.address().port}/`;

const profile = mkdtempSync(join(tmpdir(), 'fivefloors-chromium-'));
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const context = await chromium.launchPersistentContext(profile, {
  executablePath,
  headless: true,
  args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
  viewport: { width: 360, height: 640 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
  // Playwright lets pages play sound without a touch; a phone does not.
  ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
});
const page = context.pages()[0] || (await context.newPage());
const problems = [];
const pageLines = [];
page.on('console', (m) => {
  pageLines.push(m.text());
  if (m.type() === 'error' || /fivefloors:/.test(m.text())) console.log('page:', m.text());
});
page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) ++passed;
  else { ++failed; console.log(`FAILED: ${what}`); }
}

// Waits for the game's first frame after a (re)load; the milliseconds from the navigation to it.
async function gameShown() {
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.firstFrameAt > 0, null, { timeout: 120000 });
  return page.evaluate(() => Module.firstFrameAt);
}
const gameTime = () => page.evaluate(() => Module._ff_web_time());
const frames = (n) => page.evaluate((count) => new Promise((done) => {
  const next = () => (count-- > 0 ? requestAnimationFrame(next) : done());
  next();
}), n);

// The page's frame rate over 120 frames (the game draws one frame in each).
const framesPerSecond = () => page.evaluate(() => new Promise((done) => {
  let n = 0, t0 = 0;
  const tick = (t) => {
    if (n++ === 0) t0 = t;
    if (n <= 120) requestAnimationFrame(tick);
    else done(120000 / (t - t0));
  };
  requestAnimationFrame(tick);
}));

// A touch where the game shows NAME (`element`: a user-interface element's centre).
async function touch(name, element, settle = true) {
  const point = await page.evaluate(([n, e]) => Module.ccall('ff_web_touch_point', 'string', ['string', 'number'], [n, e]), [name, element ? 1 : 0]);
  if (!point) throw new Error(`nothing named "${name}" is shown`);
  const [x, y] = point.split(' ').map(Number);
  const box = await page.evaluate(() => {
    const c = Module.canvas, r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, w: c.width, h: c.height };
  });
  await page.touchscreen.tap(box.left + (x / box.w) * box.width, box.top + (1 - y / box.h) * box.height);
  if (settle) await frames(3);
}
async function expectLine(line) {
  const failure = await page.evaluate((l) => Module.ccall('ff_web_expect', 'string', ['string'], [l]), line);
  check(failure === '', `${line}: ${failure.trim()}`);
}
async function wait(seconds) {
  const until = (await gameTime()) + seconds;
  await page.waitForFunction((t) => Module._ff_web_time() >= t, until, { timeout: 60000 + seconds * 20000, polling: 'raf' });
}

// Plays a game script by touch.
async function play(file) {
  const lines = readFileSync(join(source, file), 'utf8').split('\n');
  for (const [index, raw] of lines.entries()) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [command, ...rest] = line.split(/\s+/);
    const argument = line.slice(command.length).trim();
    try {
      if (command === 'tap' || command === 'press') await touch(argument, command === 'press');
      else if (command === 'wait') await wait(Number(argument));
      else if (command === 'expect') await expectLine(line);
      else if (command === 'key' && rest[0] === 'escape') { await page.keyboard.press('Escape'); await frames(2); }
      else throw new Error(`this test cannot play "${line}"`);
    } catch (error) {
      check(false, `${file}:${index + 1}: ${line}: ${error.message}`);
      throw error;
    }
  }
}

// A picture of the page; its variety tells a drawn frame from a blank or one-colour canvas, and the
// share of its pixels that differ from `previous` tells that the view changed.
async function picture(name, previous) {
  const file = join(screensDir, `${name}.png`);
  const png = await page.screenshot({ path: file });
  const stats = await page.evaluate(async ([data, before]) => {
    const load = async (b64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${b64}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, image.width, image.height).data;
    };
    const px = await load(data);
    const old = before ? await load(before) : null;
    const colours = new Set();
    let changed = 0;
    for (let i = 0; i < px.length; i += 4) {
      colours.add((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | (px[i + 2] >> 4));
      if (old && Math.abs(px[i] - old[i]) + Math.abs(px[i + 1] - old[i + 1]) + Math.abs(px[i + 2] - old[i + 2]) > 48) ++changed;
    }
    return { colours: colours.size, changed: old ? changed / (px.length / 4) : 1 };
  }, [png.toString('base64'), previous ? previous.toString('base64') : null]);
  check(stats.colours >= 24, `${name}: the picture has ${stats.colours} colours: is anything drawn?`);
  check(stats.changed >= 0.05, `${name}: only ${(stats.changed * 100).toFixed(1)}% of the picture changed`);
  return png;
}

let exitCode = 1;
try {
  mkdirSync(screensDir, { recursive: true });
  const started = Date.now();
  await page.goto(url);
  const firstFrame = await gameShown();
  console.log(`first title frame ${firstFrame.toFixed(0)} ms after the navigation`);
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height, innerWidth, innerHeight]);
  check(size[0] === 720 && size[1] === 1280, `the canvas is ${size[0]} x ${size[1]} pixels, not the screen's 720 x 1280`);
  await wait(1);
  const title = await picture('title');
  await expectLine('expect active Title true');
  // A phone starts the page's sound suspended (headless chromium does not: the test suspends it).
  const sound = () => page.evaluate(() => audioContexts.map((c) => c.state).join(','));
  const suspend = () => page.evaluate(() => Promise.all(audioContexts.map((c) => c.suspend())));
  check((await page.evaluate(() => audioContexts.length)) === 1, 'the game made one audio context');
  await suspend();
  check((await sound()) === 'suspended', `sound before the first touch: ${await sound()}`);

  if (full) {
    await play('tests/walkthrough/new-game.txt');
  } else {
    await play('tests/walkthrough/parts/01-start.txt');
    check((await sound()) === 'running', `sound after the first touch: ${await sound()}`);
    // Suspended again (the browser does it when the page was hidden): the next touch resumes it.
    await suspend();
    await touch('RightButton', true);
    await wait(0.3);
    check((await sound()) === 'running', `sound after a later touch: ${await sound()}`);
    await touch('LeftButton', true);
    await wait(0.3);
    const room = await picture('room-view', title);
    console.log(`${(await framesPerSecond()).toFixed(1)} frames a second in the room view`);
    // A close-up: the notice board on the wall to the left, then back to the doors.
    await touch('LeftButton', true);
    await wait(0.3);
    await touch('CarNoticeBoard', false);
    await wait(0.5);
    await expectLine('expect active Main Camera false');
    await picture('close-up', room);
    await touch('BackButton', true);
    await wait(0.3);
    await touch('RightButton', true);
    await wait(0.3);
    await play('tests/walkthrough/parts/03-floor1.txt');

    // The progress survives a reload, even one right after a save, while its copy to IndexedDB may
    // still run: Continue resumes in the car on floor 1, the panel's button lit, from a whole record.
    await page.waitForFunction(() => Module.savesStored > 0);
    console.log('floor 1 played; a save and at once a reload');
    await touch('MenuButton', true);
    await touch('VolumeButton', true, false);
    await page.reload();
    await gameShown();
    await wait(0.5);
    await expectLine('expect active ContinueButton true');
    await touch('ContinueButton', true);
    await wait(1);
    for (const line of ['expect active Main Camera true', 'expect C_Push25 true', 'expect floorNumber 1', 'expect active FloorButton2 true'])
      await expectLine(line);
    const damaged = pageLines.filter((l) => /damaged|cannot read the saves/.test(l));
    check(damaged.length === 0, `the reload found damaged saves: ${damaged.join(' / ')}`);

    // The back gesture is the back key: at the title it opens the quit dialog; Quit reloads the title.
    await page.reload();
    await gameShown();
    await wait(0.5);
    console.log('continue checked; the back gesture');
    await page.goBack();
    await frames(3);
    await expectLine('expect active QuitCanvas true');
    const before = await page.evaluate(() => performance.timeOrigin);
    await touch('QuitYesButton', true, false);  // the page reloads
    await page.waitForFunction((t) => performance.timeOrigin !== t && typeof Module !== 'undefined' && Module.firstFrameAt > 0, before, { timeout: 60000 });
    await wait(0.5);
    await expectLine('expect active Title true');
  }
  console.log(`${((Date.now() - started) / 1000).toFixed(0)} s in all`);
  for (const p of problems) check(false, p);
  exitCode = failed === 0 ? 0 : 1;
} catch (error) {
  console.log(`stopped: ${error.message}`);
} finally {
  console.log(`${passed} passed, ${failed} failed`);
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(exitCode);
