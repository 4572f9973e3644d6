# Checks that every bar of an ABC tune has the length that its metre asks for, and prints
# "LINE: reason" for the first bar that does not. A loop (-v loop=1) must be made of whole bars;
# other tunes may start with a pick-up and end on a short bar. Knows the ABC that our tunes use:
# notes, rests, chords, ties, tuplets, broken rhythm, repeats and endings, chord names, decorations,
# grace notes, inline fields and comments.

function frac(s,   a, b) { split(s, a, "/"); return (a[2] == "") ? a[1] + 0 : a[1] / a[2] }

# The length that the suffix at the current position gives a note: digits, then slashes with digits.
function suffix(   num, den, d) {
  num = ""
  while (pos <= n && substr(line, pos, 1) ~ /[0-9]/) { num = num substr(line, pos, 1); pos++ }
  num = (num == "") ? 1 : num + 0
  den = 1
  while (pos <= n && substr(line, pos, 1) == "/") {
    pos++
    d = ""
    while (pos <= n && substr(line, pos, 1) ~ /[0-9]/) { d = d substr(line, pos, 1); pos++ }
    den *= (d == "") ? 2 : d + 0
  }
  return num / den
}

# Moves past the next ch after the current position, or to the end of the line.
function skip_past(ch,   e) { e = index(substr(line, pos + 1), ch); pos = e ? pos + e + 1 : n + 1 }

# Skips accidentals, the letter and octave marks; returns 1 when a note or rest was there.
function pitch(   c) {
  while (pos <= n && substr(line, pos, 1) ~ /[\^_=]/) pos++
  c = substr(line, pos, 1)
  if (c !~ /[A-Ga-gzx]/) return 0
  pos++
  while (pos <= n && substr(line, pos, 1) ~ /[,']/) pos++
  return 1
}

function add(len) {
  if (tup_left > 0) { len *= tup_factor; tup_left-- }
  if (broken != 0) { len *= broken; broken = 0 }
  bar += len
  last = len
}

function close_bar() {
  if (bar > 1e-9) {
    nb++
    blen[nb] = bar; bline[nb] = lineno
  }
  bar = 0
}

function check_voice(   i, ok) {
  close_bar()
  for (i = 1; i <= nb; i++) {
    ok = (blen[i] - barlen < 1e-6 && barlen - blen[i] < 1e-6)
    if (!ok && !loop && (i == 1 || i == nb) && blen[i] < barlen) ok = 1
    if (!ok && !failed) {
      printf "%d: bar %d of voice %s lasts %g units of 1/%d, not %g\n", bline[i], i, voice, blen[i], unit_den, barlen
      failed = 1
    }
  }
  nb = 0
}

function set_barlen() { barlen = meter / unit }

BEGIN { meter = 1; unit = 1 / 8; unit_den = 8; voice = "1"; set_barlen() }

{
  lineno = NR
  line = $0
}

/^%/ { next }
/^[A-Za-z]:/ {
  field = substr(line, 1, 1); value = substr(line, 3)
  sub(/%.*/, "", value); gsub(/^[ \t]+|[ \t]+$/, "", value)
  if (field == "M") {
    if (value == "C") value = "4/4"
    if (value == "C|") value = "2/2"
    if (value ~ /^[0-9]+\/[0-9]+$/) meter = frac(value)
    set_barlen()
  } else if (field == "L") {
    unit = frac(value); split(value, u, "/"); unit_den = u[2]; set_barlen()
  } else if (field == "K") {
    inbody = 1
  } else if (field == "V" && inbody) {
    if (started) check_voice()
    split(value, vv, " "); voice = vv[1]
  }
  next
}
!inbody { next }

{
  started = 1
  n = length(line); pos = 1
  while (pos <= n) {
    c = substr(line, pos, 1)
    if (c == "%") break
    if (c == "\"" || c == "!" || c == "+") { skip_past(c); continue }  # chord names, decorations
    if (c == "{") { skip_past("}"); continue }                          # grace notes
    if (c == "|" || c == ":") {
      close_bar(); pos++
      while (pos <= n && substr(line, pos, 1) ~ /[0-9]/) pos++
      continue
    }
    if (c == "[") {
      c2 = substr(line, pos + 1, 1)
      if (c2 ~ /[0-9]/) { pos += 2; continue }
      if (c2 ~ /[A-Za-z]/ && substr(line, pos + 2, 1) == ":") { skip_past("]"); continue }  # [K:...]
      # a chord: the length of its first note, times the suffix after the bracket
      pos++; first = -1
      while (pos <= n && substr(line, pos, 1) != "]") {
        if (pitch()) { l = suffix(); if (first < 0) first = l } else pos++
      }
      pos++
      add((first < 0 ? 1 : first) * suffix())
      continue
    }
    if (c == "(" && substr(line, pos + 1, 1) ~ /[2-9]/) {
      p = substr(line, pos + 1, 1) + 0; pos += 2
      q = (p == 2 || p == 4 || p == 8) ? 3 : 2
      tup_factor = q / p; tup_left = p
      continue
    }
    if (c == ">" || c == "<") {
      k = 0; while (pos <= n && substr(line, pos, 1) == c) { k++; pos++ }
      f = 1; for (j = 0; j < k; j++) f /= 2
      if (c == ">") { bar += last * (1 - f); broken = f } else { bar -= last * (1 - f); broken = 2 - f }
      continue
    }
    if (pitch()) { add(suffix()); continue }
    pos++
  }
}

END { if (started) check_voice(); exit failed }
