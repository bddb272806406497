# The pictures of the damper session draw each damper where a click finds it: double-line, its
# band along the run's sides (the rectangular damper from x 2000 to 2500 between y 0 and 400, the
# round one from 2000 to 2600 between y 4875 and 5125; the sheet placed 200 along in that picture,
# y drawn downwards) and its blade across the run at its middle; single-line, its axis and its
# blade, as wide as the duct.
function(drawn file text what)
  file(READ ${DIR}/out/${file} svg)
  string(FIND "${svg}" "${text}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${file}: ${what} not drawn (${text})")
  endif()
endfunction()
drawn(bedit_delete_damper_double.svg "<g class=\"fitting\" data-id=\"5\"><polyline points=\"2200.00,0.00 2700.00,0.00 2700.00,-400.00 2200.00,-400.00 2200.00,0.00\"/>"
      "the rectangular damper's band")
drawn(bedit_delete_damper_double.svg "<polyline points=\"2450.00,0.00 2450.00,-400.00\"/></g>" "the rectangular damper's blade")
drawn(bedit_delete_damper_double.svg "<g class=\"fitting\" data-id=\"9\"><polyline points=\"2200.00,-4875.00 2800.00,-4875.00 2800.00,-5125.00 2200.00,-5125.00 2200.00,-4875.00\"/>"
      "the round damper's band")
drawn(bedit_delete_damper_single.svg "<g class=\"fitting\" data-id=\"13\"><polyline points=\"2000.00,-200.00 2500.00,-200.00\"/><polyline points=\"2250.00,0.00 2250.00,-400.00\"/></g>"
      "the single-line rectangular damper")
drawn(bedit_delete_damper_single.svg "<g class=\"fitting\" data-id=\"17\"><polyline points=\"2000.00,-5000.00 2600.00,-5000.00\"/><polyline points=\"2300.00,-4875.00 2300.00,-5125.00\"/></g>"
      "the single-line round damper")
