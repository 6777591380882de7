# screen_regions.sh: sourced by the end-to-end tests: where the game's panels lie on a
# display of a given size, screenshots of the real screen, and the few measures the tests
# take of them (ImageMagick). Regions are "WxH+X+Y" geometries in screen pixels.
#   set_regions <display width> <display height>
#   take_shot <file>                    the whole screen
#   differing_pixels <a> <b> <region>
#   bright_pixels <file> <region> [percent]
#   shows_intro_picture <file>          the screenshot shows the intro picture
#   intro_drawn <file>                  a screenshot into <file> shows the intro
#   falling_box <file>                  the piece over the empty top rows, in cells

# The window fills the display and centres its panels: the playfield and the high-score panel
# (440 x 560) in the middle, the information panel (300 x 600) 30 pixels left of the
# playfield, the intro picture (1280 x 768) in the middle.
set_regions() {
  local w="$1" h="$2"
  field_left=$((w / 2 - 220))
  field_top=$((h / 2 - 280))
  field="440x560+${field_left}+${field_top}"
  high_panel="$field"
  info_left=$((field_left - 330))
  info_top=$((field_top + 2))
  info_panel="300x600+${info_left}+${info_top}"
  # Inside the information panel: the preview (or the bonus cloud over it) and the score.
  preview="300x217+${info_left}+${info_top}"
  score_box="102x44+$((info_left + 98))+$((info_top + 258))"
  intro_panel="1280x768+$((w / 2 - 640))+$((h / 2 - 384))"
  pause_label="103x24+120+$((h / 2 - 384 + 400))"
  # Inside the high-score panel: the list of the nine entries (without the rank numbers
  # beside it, whose highlight moves), the OK button's panel and the panel's title picture.
  high_list="160x146+$((field_left + 148))+$((field_top + 114))"
  ok_panel="155x38+$((field_left + 142))+$((field_top + 299))"
  high_title="300x70+$((field_left + 70))+$((field_top + 370))"
  # The top 14 rows of the playfield: empty in the first seconds of a new game but for the
  # falling piece (the markers that wander up start in row 24), and clear of the picture's
  # ornament lower down.
  top_rows="440x280+${field_left}+${field_top}"
}

take_shot() {
  import -window root "$1"
}

# Pixels of the region that differ by more than a tenth of the colour range: a tolerance for
# the scaler's rounding, none for a different picture.
differing_pixels() {
  local a="$1" b="$2" region="$3" scratch
  scratch="$(mktemp -d)"
  convert "$a" -crop "$region" +repage "$scratch/a.ppm"
  convert "$b" -crop "$region" +repage "$scratch/b.ppm"
  # compare prints the count on stderr and exits with 1 when the pictures differ.
  compare -metric AE -fuzz 10% "$scratch/a.ppm" "$scratch/b.ppm" null: 2>&1 | cut -d' ' -f1 || true
  rm -rf "$scratch"
}

# How many pixels of the region are brighter than the given share of white (mid-grey unless
# told).
bright_pixels() {
  convert "$1" -crop "$2" +repage -colorspace gray -threshold "${3:-50}%" \
    -format '%[fx:round(mean*w*h)]' info:
}

# The bounding box of whatever covers the top rows' background, as "left right top bottom"
# cell numbers (columns 0..21, rows 0..13), or "none". The background's stripes run across,
# so every pixel row of an empty row has one colour: the colour at the left edge (column 0,
# which no piece reaches here) stands for the whole row.
falling_box() {
  local file="$1" geometry
  geometry="$(convert "$file" -crop "$top_rows" +repage \
    \( +clone -crop 1x280+2+0 +repage -scale 440x280\! \) \
    -compose difference -composite -colorspace gray -threshold 12% -format '%@' info: 2>/dev/null)"
  # "WxH+X+Y" of the changed pixels; an empty picture gives a zero width.
  local bw bh bx by
  IFS='x+' read -r bw bh bx by <<<"$geometry"
  if [ -z "$bw" ] || [ "$bw" -eq 0 ]; then echo none; return; fi
  echo "$((bx / 20)) $(((bx + bw - 1) / 20)) $((by / 20)) $(((by + bh - 1) / 20))"
}

# Polls a command until it succeeds, every quarter second, for at most the given seconds.
#   wait_until <seconds> <command...>
wait_until() {
  local limit="$1"
  shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.25
  done
}

# The region's mean colour as "red green blue", each 0..255.
mean_colour() {
  convert "$1" -crop "$2" +repage -scale 1x1\! -format '%[fx:round(255*r)] %[fx:round(255*g)] %[fx:round(255*b)]' info:
}

# The intro's frosted orange picture with the key legend, not a black or blank window: true
# when the screenshot <file> shows it.
shows_intro_picture() {
  local red green blue
  read -r red green blue <<<"$(mean_colour "$1" "$intro_panel")"
  [ "$red" -gt 150 ] && [ "$red" -gt $((blue + 60)) ]
}

# The window opens black before the form is built: true once a screenshot into <file> shows
# the intro's first frame.
intro_drawn() { take_shot "$1" && shows_intro_picture "$1"; }
