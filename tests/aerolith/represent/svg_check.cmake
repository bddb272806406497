# The pictures the sessions wrote: each omission end drawn as its break symbol and the member
# drawn only up to it, a hidden part left out of the member behind (and dashed in the
# hidden-line style), a duct drawn single-line as its centre line.
function(count file pattern want what)
  file(READ ${DIR}/out/${file} svg)
  string(REGEX MATCHALL "${pattern}" found "${svg}")
  list(LENGTH found n)
  if(NOT n EQUAL ${want})
    message(FATAL_ERROR "${file}: ${what}: ${n} drawn, ${want} expected")
  endif()
endfunction()
count(bomit_place.svg "class=\"omission\" data-id=\"[0-9]+\" points=" 2 "omission-end symbols")
count(bomit_bulk.svg "class=\"omission\" data-id=\"[0-9]+\" points=" 2 "omission-end symbols")
count(btrim_cross.svg "class=\"hidden-gap\"" 2 "gaps of hidden parts")
# (the legend's sample is one more dashed line)
count(btrim_cross.svg "class=\"hidden-line\" points" 1 "dashed hidden parts outside the hidden-line mode")
count(btrim_style.svg "class=\"hidden-line\" points" 3 "stretches in the hidden-line style")
# Those of a new drawing keep the member's colour; the settings' hidden-line colour 4 (cyan) is
# drawn on the stretch it was given to.
count(btrim_style.svg "class=\"hidden-line\" points=\"[^\"]*\" style=" 0 "stretches with a colour of their own")
count(btrim_style_settings.svg "class=\"hidden-line\" points=\"[^\"]*\" style=\"stroke:#009a9a" 1 "the stretch in the settings' colour")
count(bsdbl_single.svg "<polyline class=\"member\" data-id=\"(1|13)\"" 2 "straights drawn single-line")
count(bsdbl_single.svg "<g data-id=\"(3|5|11)\" data-width" 3 "straights drawn double-line")
# The pipe cut short at x 3000 (towards 4000 left out) and the duct at x 2000 (towards 0 left
# out), both shifted by the sheet's place in the picture (200).
count(bomit_place.svg "class=\"pipe\" data-id=\"1\" points=\"200.00,0.00 3200.00,0.00\"" 1 "the pipe up to its omission end")
count(bomit_place.svg "<polygon class=\"duct\" points=\"2200.00,2600.00 3840.00,2600.00" 1 "the duct from its omission end")
count(btrim_cross_lines.svg "class=\"hidden-line\" points" 3 "hidden parts dashed in the hidden-line mode")
