#!/usr/bin/env bash
# The hint and answer views and the guide before and after the pages became pictures of the game:
# plays tests/walkthrough/hint.txt in the window (SDL's offscreen driver, 540 x 960) with screenshot
# lines after the hint and the two answer pages, and opens the guide, once with the catalogue of
# git revision BEFORE (default 71163c9, caption cards) and once with today's, and writes 270 x 480
# JPEGs beside this file. Usage: docs/screens/pages/shots.sh [BUILD_DIR] [BEFORE]
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build="$(cd "${1:-$root/build/dev}" && pwd)"
before="${2:-71163c9}"
out="$root/docs/screens/pages"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/content" "$work/before"
git -C "$root" show "$before:content/pictures.json" >"$work/before/pictures.json"
sed -e 's|^expect picture HintImage WKeyCardA0$|&\nscreenshot SHOT-hint.png|;t' \
    -e 's|^expect active Circle true$|&\nscreenshot SHOT-answer1.png|;t' \
    -e 's|^expect picture AnswerImage WKeyCardA1$|&\nscreenshot SHOT-answer2.png|' \
    "$root/tests/walkthrough/hint.txt" | awk '!(/screenshot SHOT-hint/ && seen++)' >"$work/hint.txt"
printf 'wait 1\npress HowToPlayButton\nwait 0.3\nscreenshot SHOT-guide1.png\npress HowToPlayPageButton\nwait 0.3\nscreenshot SHOT-guide2.png\n' \
  >"$work/guide.txt"
for look in before after; do
  content="$root/content"
  [ "$look" = before ] && content="$work/before"
  for script in hint guide; do
    for lang in en ja; do
      [ "$script" = hint ] && [ "$lang" = ja ] && continue
      sed "s|SHOT-|$work/$look-$lang-|" "$work/$script.txt" >"$work/run.txt"
      rm -rf "$work/data"
      SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null FF_WINDOW=540x960 FF_DRAW_SHOTS_ONLY=1 \
        "$build/fivefloors" --fast --ads fill --lang "$lang" --content "$content" --data-dir "$work/data" \
        --script "$work/run.txt" | tail -1
    done
  done
done
for f in "$work"/*-*.png; do
  convert "$f" -resize 270x480 -quality 82 "$out/$(basename "${f%.png}").jpg"
done
echo "Wrote $(ls "$work"/*-*.png | wc -l) pictures to $out"
