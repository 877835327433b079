# cmake -DIN=DIR -DOUT=DIR -DSOX=PATH -P web-ogg.cmake: every IN/*.wav as OUT/*.ogg (Ogg
# Vorbis, which every browser decodes), then a stamp. The synthesized sounds hold up at the
# lowest quality setting on a phone's speaker.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(GLOB wavs "${IN}/*.wav")
foreach(wav ${wavs})
  get_filename_component(name "${wav}" NAME_WE)
  execute_process(COMMAND "${SOX}" "${wav}" -C 0 "${OUT}/${name}.ogg" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sox could not encode ${wav}")
  endif()
endforeach()
file(TOUCH "${OUT}/.stamp")
