# Build-time content: the spoken level numbers, and the content preview tool.

find_program(WS_ESPEAK_NG espeak-ng)
find_program(WS_SOX sox)
set(WS_VOICE_DIR "${CMAKE_BINARY_DIR}/assets/voice")

if(WS_ESPEAK_NG AND WS_SOX)
  set(WS_VOICE_FILES)
  foreach(n RANGE 1 20)
    set(raw "${WS_VOICE_DIR}/level_${n}.raw.wav")
    set(out "${WS_VOICE_DIR}/level_${n}.wav")
    # The plain cmn voice misreads these; the pinyin voice reads them right.
    # No DEPENDS: a file is only made when it is missing.
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${WS_VOICE_DIR}"
      COMMAND ${WS_ESPEAK_NG} -v cmn-latn-pinyin -w "${raw}" "第${n}关"
      COMMAND ${WS_SOX} "${raw}" "${out}" silence 1 0.05 0.5% reverse silence 1 0.05 0.5% reverse
      COMMAND ${CMAKE_COMMAND} -E rm -f "${raw}"
      COMMENT "Speaking level ${n}"
      VERBATIM)
    list(APPEND WS_VOICE_FILES "${out}")
  endforeach()
  add_custom_target(ws_voice ALL DEPENDS ${WS_VOICE_FILES})
else()
  message(WARNING "espeak-ng or sox not found: the spoken level numbers are not made (scripts/install-deps installs them)")
endif()

# Dumps generated images, meshes (as top views) and sounds for looking at them.
if(EXISTS "${CMAKE_SOURCE_DIR}/tools/contentgen/main.cpp")
  pkg_check_modules(STB IMPORTED_TARGET stb)
  add_executable(contentgen tools/contentgen/main.cpp)
  target_link_libraries(contentgen PRIVATE ws_game)
  if(STB_FOUND)
    target_link_libraries(contentgen PRIVATE PkgConfig::STB)
  endif()
endif()

# The generated sounds and images, made once here instead of at every start. The tool links
# the generators, so a changed generator relinks it and the pack is made again.
add_executable(contentpack tools/contentgen/pack.cpp)
target_link_libraries(contentpack PRIVATE ws_game)
set(WS_CONTENT_PACK "${CMAKE_BINARY_DIR}/assets/content.pack")
add_custom_command(OUTPUT "${WS_CONTENT_PACK}"
  COMMAND contentpack "${WS_CONTENT_PACK}"
  DEPENDS contentpack
  COMMENT "Generating the content pack"
  VERBATIM)
add_custom_target(ws_content_pack ALL DEPENDS "${WS_CONTENT_PACK}")
add_dependencies(wildscope ws_content_pack)
if(TARGET wildscope_tests)
  add_dependencies(wildscope_tests ws_content_pack)
endif()
