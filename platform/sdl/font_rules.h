// font_rules.h: the program's own fontconfig rules: free stand-ins for the window's fonts.
#pragma once

namespace frost {

// Read on top of the system's configuration. SDL_ttf draws outlines, so bitmap strikes are
// left out, and so are the Type 1 copies of the URW faces whose OpenType twins we prefer.
// "Brush Script" has no alias anywhere in the system's rules; Z003 is the nearest script face.
inline constexpr const char* kFontRules = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="scalable"><bool>false</bool></patelt></pattern>
      <pattern><patelt name="fontformat"><string>Type 1</string></patelt></pattern>
    </rejectfont>
  </selectfont>
  <alias binding="strong">
    <family>MS Sans Serif</family>
    <prefer><family>Liberation Sans</family><family>DejaVu Sans</family></prefer>
  </alias>
  <alias binding="strong">
    <family>Comic Sans MS</family>
    <prefer><family>Comic Neue</family></prefer>
  </alias>
  <alias binding="strong">
    <family>Courier</family>
    <prefer><family>Nimbus Mono PS</family><family>Liberation Mono</family></prefer>
  </alias>
  <alias binding="strong">
    <family>Brush Script</family>
    <prefer><family>Z003</family></prefer>
  </alias>
</fontconfig>
)";

}  // namespace frost
