#!/usr/bin/env bash
# Renders the game's music and sound effects into .ogg files.
#
#   content/sound/render.sh [-j JOBS] [-q] [-l LIST] OUTDIR [PLACE...]
#
# Reads sounds.txt beside this script (or LIST, whose sources lie below the folder above its own),
# renders every place it lists (or only the PLACEs given) into OUTDIR/FILE, writes OUTDIR/snd.txt
# (the sound list in the form that the game reads) when every place was rendered, and prints one
# line of measurements a file. A bad source stops the run with "FILE:LINE: reason" and a non-zero
# exit; nothing half-written is left in OUTDIR.
#
# Music is ABC notation (content/music/*.abc): abc2midi makes MIDI, FluidSynth plays it through the
# General MIDI sound font, sox cuts and levels it, oggenc encodes it. A loop is played three times and
# the middle pass is cut out, so that its start carries the ring of its own end and the join does not
# click. Effects (content/sound/*.sfx) are sox synthesis recipes. Every clip is levelled to the same
# loudness, with its peaks kept below full scale.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
list="$here/sounds.txt"
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
rate=48000

# Loudness: the loudest 0.4 s of every clip is brought to this RMS level (dBFS), unless that would
# lift its peak above the ceiling; a clip whose peak decides is quieter. Vorbis can overshoot peaks a
# little, so the ceiling leaves room and the encoded file is checked again.
target_rms=-16
ceiling=-1.5
clip_limit=-0.5
# A jingle keeps this much of its ring after its last note, fading out over it.
jingle_tail=1.2

jobs=$(nproc 2>/dev/null || echo 4)
quiet=0

usage() {
  echo "usage: $0 [-j JOBS] [-q] [-l LIST] OUTDIR [PLACE...]" >&2
  exit 2
}

while getopts "j:l:q" opt; do
  case $opt in
  j) jobs=$OPTARG ;;
  l) list=$OPTARG ;;
  q) quiet=1 ;;
  *) usage ;;
  esac
done
shift $((OPTIND - 1))
(($# >= 1)) || usage
out=$1
shift
[[ $jobs =~ ^[1-9][0-9]*$ ]] || usage
[[ -f $list ]] || {
  echo "$0: no list $list" >&2
  exit 2
}
list=$(cd "$(dirname "$list")" && pwd)/$(basename "$list")
content=$(dirname "$(dirname "$list")")

for tool in abc2midi midistats mftext fluidsynth sox oggenc; do
  command -v "$tool" >/dev/null || {
    echo "$0: $tool is missing (packages abcmidi, fluidsynth, sox, vorbis-tools)" >&2
    exit 1
  }
done
[[ -r $soundfont ]] || {
  echo "$0: the sound font $soundfont is missing (package timgm6mb-soundfont)" >&2
  exit 1
}

fail() { # file line reason
  if [[ -n $2 ]]; then
    echo "$1:$2: $3" >&2
  else
    echo "$1: $3" >&2
  fi
  exit 1
}

# The RMS level (dBFS) of the loudest 0.4 s of a clip, in steps of 0.05 s, measured on a mono mix
# at 24 kHz; a clip shorter than that is measured whole.
loudest() { # file
  sox "$1" -t raw -e floating-point -b 32 -c 1 -r 24000 - 2>/dev/null | od -An -v -f -w4 | awk '
    { s += $1 * $1; n++; all++; if (n == 1200) { b[nb++] = s; s = 0; n = 0 } }
    END {
      if (n) b[nb++] = s
      k = (all < 9600) ? nb : 8
      for (i = 0; i + k <= nb; i++) {
        w = 0; for (j = i; j < i + k; j++) w += b[j]
        if (w > m) m = w
      }
      len = (all < 9600) ? all : 9600
      if (m <= 0) print "-inf"; else printf "%.2f\n", 10 * log(m / len) / log(10)
    }'
}

# One field of "sox FILE -n stats": the overall value of the line that starts with LABEL.
stat() { # file label
  sox "$1" -n stats 2>&1 | awk -v label="$2" 'index($0, label) == 1 {
    rest = substr($0, length(label) + 1); split(rest, f, " "); print f[1]; exit }'
}

# ---------------------------------------------------------------------------------------------
# The list

declare -a places=() files=() sources=() plays=() lines=()
declare -A seen_place=() seen_file=()
lineno=0
while IFS= read -r line || [[ -n $line ]]; do
  lineno=$((lineno + 1))
  line=${line%%#*}
  read -ra f <<<"$line" || true
  ((${#f[@]})) || continue
  ((${#f[@]} == 4)) || fail "$list" $lineno "expected place, file, source and play, found ${#f[@]} fields"
  [[ ${f[0]} =~ ^(0|[1-9][0-9]?)$ ]] && ((f[0] < 52)) || fail "$list" $lineno "place '${f[0]}' is not 0 to 51"
  [[ ${f[1]} =~ ^[a-z0-9_]+\.ogg$ ]] || fail "$list" $lineno "file '${f[1]}' is not a lower-case NAME.ogg"
  [[ ${f[2]} =~ ^(music/[a-z0-9_]+\.abc|sound/[a-z0-9_]+\.sfx)$ ]] ||
    fail "$list" $lineno "source '${f[2]}' is neither music/NAME.abc nor sound/NAME.sfx"
  [[ -f $content/${f[2]} ]] || fail "$list" $lineno "source '${f[2]}' does not exist"
  case ${f[3]} in
  loop | lead | once) ;;
  *) fail "$list" $lineno "play '${f[3]}' is not loop, lead or once" ;;
  esac
  [[ ${f[2]} == *.abc || ${f[3]} == once ]] || fail "$list" $lineno "an effect can only play once"
  [[ -z ${seen_place[${f[0]}]:-} ]] || fail "$list" $lineno "place ${f[0]} is listed twice"
  [[ -z ${seen_file[${f[1]}]:-} ]] || fail "$list" $lineno "file ${f[1]} is listed twice"
  seen_place[${f[0]}]=1
  seen_file[${f[1]}]=1
  places+=("${f[0]}")
  files+=("${f[1]}")
  sources+=("${f[2]}")
  plays+=("${f[3]}")
  lines+=("$lineno")
done <"$list"

declare -a chosen=()
if (($#)); then
  for want in "$@"; do
    found=
    for i in "${!places[@]}"; do
      [[ ${places[$i]} == "$want" ]] && found=$i
    done
    [[ -n $found ]] || fail "$list" "" "place '$want' is not listed"
    chosen+=("$found")
  done
else
  chosen=("${!places[@]}")
fi

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ---------------------------------------------------------------------------------------------
# Music

# Checks an ABC source: every bar of the length of its metre (abc_bars.awk), then any error or warning
# of abc2midi; either fails with the source line.
abc_check() { # source(relative) midi loop(0|1)
  local src=$1 mid=$2 msg bars
  local twice
  twice=$(grep -nE "^%%MIDI program +[0-9]+ +[0-9]+" "$content/$src" | head -1 | cut -d: -f1) || true
  [[ -z $twice ]] || fail "$content/$src" "$twice" "write %%MIDI program with the instrument alone; a channel before it sets another voice"
  if ! bars=$(awk -v loop="$3" -f "$here/abc_bars.awk" "$content/$src"); then
    fail "$content/$src" "${bars%%:*}" "${bars#*: }"
  fi
  msg=$(cd "$work" && abc2midi "$content/$src" 1 -o "$mid" 2>&1) || true
  local bad
  bad=$(grep -E '^(Error|Warning)' <<<"$msg" | head -1) || true
  if [[ -n $bad ]]; then
    local at
    at=$(sed -nE 's/^[A-Za-z]+ in line-char ([0-9]+)-.*/\1/p' <<<"$bad")
    fail "$content/$src" "$at" "${bad#*: }"
  fi
  [[ -s $mid ]] || fail "$content/$src" "" "abc2midi wrote no MIDI: $(tail -1 <<<"$msg")"
}

# Writes the tune with the music of every voice repeated N times; the header and each voice's
# set-up lines (V:, %% and comment lines right after it) stay once.
abc_repeat() { # source n target
  awk -v n="$2" '
    function flush(  i) { for (i = 0; i < n; i++) printf "%s", body; body = "" }
    !inbody { print; if ($0 ~ /^K:/) inbody = 1; next }
    /^V:/ { flush(); print; setup = 1; next }
    setup && /^(%|[A-Z]:)/ { print; next }
    { setup = 0; body = body $0 "\n" }
    END { flush() }
  ' "$content/$1" >"$3"
}

midi_ticks() { midistats "$1" | awk '$1 == "npulses" { print $2 }'; }

# Microseconds a quarter note; a tune must keep one tempo.
midi_tempo() { # midi source
  local tempos
  tempos=$(mftext "$1" | sed -nE 's/.*microseconds-per-MIDI-quarter-note=([0-9]+).*/\1/p' | sort -u)
  [[ -n $tempos ]] || fail "$content/$2" "" "the tune sets no tempo (Q:)"
  [[ $(wc -l <<<"$tempos") == 1 ]] || fail "$content/$2" "" "the tune changes its tempo"
  echo "$tempos"
}

ticks_to_samples() { # ticks tempo division
  awk -v t="$1" -v us="$2" -v d="$3" -v r=$rate 'BEGIN { printf "%d\n", t * us * r / (d * 1000000) + 0.5 }'
}

midi_division() { mftext "$1" | sed -nE 's/.*division=([0-9]+).*/\1/p' | head -1; }

# Whether a loop runs on from its last sample into its first as smoothly as its music moves: the
# step across the join may be at most half the largest step within 20 ms of it. With "report",
# prints the two steps.
loop_joins() { # clip [report]
  local n k=$((rate / 50))
  n=$(sox --i -s "$1")
  { sox "$1" -t dat - trim "$((n - k))s" 2>/dev/null; sox "$1" -t dat - trim 0 "${k}s" 2>/dev/null; } |
    awk -v k=$k -v report="${2:-}" '
      /^;/ { next }
      {
        for (c = 2; c <= NF; c++) {
          if (row) {
            d = $c - p[c]; if (d < 0) d = -d
            if (row == k) { if (d > j) j = d } else if (d > m) m = d
          }
          p[c] = $c
        }
        row++
      }
      END { if (report != "") printf "a step of %.5f where the music around it steps at most %.5f\n", j, m
            exit !(j <= m / 2 || j < 0.0001) }'
}

synth() { # midi raw
  fluidsynth -ni -q -C0 -R1 -g 0.4 -r $rate -O float -T raw -F "$2" "$soundfont" "$1" >/dev/null 2>&1 ||
    fail "$1" "" "fluidsynth failed"
}

raw_in() { echo -t raw -e floating-point -b 32 -r $rate -c 2; }

render_music() { # index tmpwav
  local i=$1 dst=$2 src=${sources[$1]} play=${plays[$1]} base
  base="$work/$i"
  local loop=0
  [[ $play == loop ]] && loop=1
  abc_check "$src" "$base.1.mid" $loop
  local tempo div end
  tempo=$(midi_tempo "$base.1.mid" "$src")
  div=$(midi_division "$base.1.mid")
  end=$(midi_ticks "$base.1.mid")
  case $play in
  loop)
    abc_repeat "$src" 2 "$base.2.abc"
    abc_repeat "$src" 3 "$base.3.abc"
    (cd "$work" && abc2midi "$base.2.abc" 1 -o "$base.2.mid" >/dev/null 2>&1 &&
      abc2midi "$base.3.abc" 1 -o "$base.3.mid" >/dev/null 2>&1) ||
      fail "$content/$src" "" "abc2midi failed on the repeated tune"
    local period start len
    period=$(($(midi_ticks "$base.2.mid") - end))
    ((period > 0)) || fail "$content/$src" "" "the tune has no length"
    # The synthesiser places notes on whole samples: a loop must last a whole number of them.
    ((period * tempo * rate % (div * 1000000) == 0)) ||
      fail "$content/$src" "" "the loop lasts no whole number of samples at $rate Hz;\
 choose a tempo such as Q:1/4=120, 100, 150 or Q:3/8=80"
    start=$(ticks_to_samples "$period" "$tempo" "$div")
    len=$start
    synth "$base.3.mid" "$base.raw"
    # The clip is the middle pass. The synthesiser may start a note a block of samples earlier or
    # later in one pass than in the next, so over its last 50 ms the clip fades from its own end into
    # the end of the first pass, which is what leads into its start.
    local fade=$((rate / 20))
    # shellcheck disable=SC2046
    sox -R $(raw_in) "$base.raw" -e floating-point -b 32 "$base.body.wav" trim "${start}s" "$((len - fade))s"
    # shellcheck disable=SC2046
    sox -R $(raw_in) "$base.raw" -e floating-point -b 32 "$base.out_.wav" \
      trim "$((2 * start - fade))s" "${fade}s" fade t 0 "${fade}s" "${fade}s"
    # shellcheck disable=SC2046
    sox -R $(raw_in) "$base.raw" -e floating-point -b 32 "$base.in_.wav" \
      trim "$((start - fade))s" "${fade}s" fade t "${fade}s"
    sox -R -m -v 1 "$base.out_.wav" -v 1 "$base.in_.wav" "$base.join.wav"
    sox -R "$base.body.wav" "$base.join.wav" "$dst"
    rm -f "$base.raw" "$base.body.wav" "$base.join.wav" "$base.out_.wav" "$base.in_.wav"
    loop_joins "$dst" || fail "$content/$src" "" "the loop clicks where it joins: $(loop_joins "$dst" report)"
    ;;
  lead)
    # Ends on its last beat, so that the next tune follows at once.
    len=$(ticks_to_samples "$end" "$tempo" "$div")
    synth "$base.1.mid" "$base.raw"
    # shellcheck disable=SC2046
    sox -R $(raw_in) "$base.raw" -e floating-point -b 32 "$dst" trim 0 "${len}s" fade 0 "${len}s" 0.02
    ;;
  once)
    len=$(ticks_to_samples "$end" "$tempo" "$div")
    len=$(awk -v l="$len" -v t=$jingle_tail -v r=$rate 'BEGIN { printf "%d\n", l + t * r }')
    synth "$base.1.mid" "$base.raw"
    # shellcheck disable=SC2046
    sox -R $(raw_in) "$base.raw" -e floating-point -b 32 "$dst" trim 0 "${len}s" fade 0 "${len}s" $jingle_tail
    ;;
  esac
}

# ---------------------------------------------------------------------------------------------
# Effects

# A recipe: "layer ARGS" renders sox's effect chain ARGS from silence (mono, 44.1 kHz), usually
# starting with synth; the layers are summed; "post ARGS" runs a chain over the sum; "level DB" sets
# the clip this many dB off the common loudness. Arguments are words of letters, digits and . , : % + - _ =
render_effect() { # index tmpwav
  local i=$1 dst=$2 src=$content/${sources[$1]} base=$work/$1
  local n=0 ln=0 level=0 line word
  local -a mix=() post=() f=()
  while IFS= read -r line || [[ -n $line ]]; do
    ln=$((ln + 1))
    line=${line%%#*}
    read -ra f <<<"$line" || true
    ((${#f[@]})) || continue
    for word in "${f[@]:1}"; do
      [[ $word =~ ^[A-Za-z0-9.,:%+_=-]+$ ]] || fail "$src" $ln "'$word' is not a plain sox argument"
    done
    case ${f[0]} in
    layer)
      ((${#f[@]} > 1)) || fail "$src" $ln "a layer needs a sox chain"
      local msg
      msg=$(sox -R -n -r $rate -c 1 -e floating-point -b 32 "$base.l$n.wav" "${f[@]:1}" 2>&1) ||
        fail "$src" $ln "sox: $(head -1 <<<"${msg##*sox FAIL }")"
      mix+=(-v 1 "$base.l$n.wav")
      n=$((n + 1))
      ;;
    post)
      ((${#f[@]} > 1)) || fail "$src" $ln "post needs a sox chain"
      post+=("${f[@]:1}")
      ;;
    level)
      [[ ${#f[@]} == 2 && ${f[1]} =~ ^-?[0-9]+(\.[0-9]+)?$ ]] ||
        fail "$src" $ln "level takes one number of dB"
      level=${f[1]}
      ;;
    *) fail "$src" $ln "unknown word '${f[0]}': expected layer, post or level" ;;
    esac
  done <"$src"
  ((n)) || fail "$src" "" "the recipe has no layer"
  local msg
  if ((n == 1)); then
    msg=$(sox -R "$base.l0.wav" "$dst" "${post[@]}" 2>&1) ||
      fail "$src" "" "sox post: $(head -1 <<<"${msg##*sox FAIL }")"
  else
    msg=$(sox -R -m "${mix[@]}" "$dst" "${post[@]}" 2>&1) ||
      fail "$src" "" "sox post: $(head -1 <<<"${msg##*sox FAIL }")"
  fi
  echo "$level" >"$base.level"
}

# ---------------------------------------------------------------------------------------------
# Levelling and encoding

render_one() { # index
  local i=$1 src=${sources[$1]} file=${files[$1]} base=$work/$1
  local raw=$base.wav level=0
  if [[ $src == *.abc ]]; then
    render_music "$i" "$raw"
  else
    render_effect "$i" "$raw"
    level=$(cat "$base.level")
  fi
  local pk rms gain
  pk=$(stat "$raw" "Pk lev dB")
  rms=$(loudest "$raw")
  [[ $pk != -inf && -n $pk ]] || fail "$content/$src" "" "the clip is silent"
  gain=$(awk -v p="$pk" -v r="$rms" -v t=$target_rms -v c=$ceiling -v l="$level" \
    'BEGIN { g = t + l - r; if (p + g > c) g = c - p; printf "%.3f\n", g }')
  local channels=2
  [[ $src == *.sfx ]] && channels=1
  # Vorbis may lift a peak past full scale: then the clip is encoded again a little quieter.
  local opk orms dur try
  for try in 1 2 3 4; do
    sox -R "$raw" -e signed-integer -b 16 -c $channels "$base.out.wav" gain "$gain" dither -s 2>/dev/null ||
      fail "$content/$src" "" "sox could not level the clip"
    oggenc -Q -s $((1000 + places[i])) -q 4 -o "$base.ogg" "$base.out.wav" ||
      fail "$content/$src" "" "oggenc failed"
    opk=$(stat "$base.ogg" "Pk lev dB")
    awk -v p="$opk" -v c=$clip_limit 'BEGIN { exit !(p <= c) }' && break
    ((try < 4)) || fail "$content/$src" "" "the encoded clip still peaks at $opk dBFS"
    gain=$(awk -v g="$gain" -v p="$opk" -v c=$clip_limit 'BEGIN { printf "%.3f\n", g - (p - c) - 0.3 }')
  done
  orms=$(loudest "$base.ogg")
  dur=$(sox --i -D "$base.ogg")
  mv "$base.ogg" "$out/$file"
  rm -f "$base".*
  ((quiet)) || printf '%2d %-22s %-5s %7.2fs  peak %6s dB  loudest %6s dB\n' \
    "${places[$i]}" "$file" "${plays[$i]}" "$dur" "$opk" "$orms"
}

# ---------------------------------------------------------------------------------------------
# Run, JOBS at a time

failed=0
running=0
for i in "${chosen[@]}"; do
  if ((running >= jobs)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
  (render_one "$i") &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
((failed == 0)) || exit 1

# The game's list: "place TAB file" a line, every line numbered, no final line feed.
if (($# == 0)); then
  for i in "${!places[@]}"; do
    printf '%s\t%s\n' "${places[$i]}" "${files[$i]}"
  done | sort -n | awk 'NR > 1 { printf "\n" } { printf "%s", $0 }' >"$out/snd.txt"
fi
