# The web version, configured by scripts/build-web through emcmake: the same engine and game
# with the browser's devices (WebGL2, the browser's OpenAL, Fetch for HTTP, IDBFS for the
# store). The libraries come from WS_WEB_LIBS (built from Debian's sources), header-only
# ones from WS_WEB_HEADERS. No threads: nothing starts one that the game waits on.
set(WS_WEB_LIBS "" CACHE PATH "prefix of the libraries built for the web")
set(WS_WEB_HEADERS "" CACHE PATH "folder with the header-only libraries")
set(WS_WEB_CONTENT "" CACHE PATH "folder packed into the page's content file")

set(web_compat "${CMAKE_SOURCE_DIR}/src/platform/web/compat")
add_compile_options(-fexceptions -include "${web_compat}/prelude.h")
add_compile_definitions(GLM_ENABLE_EXPERIMENTAL FMT_HEADER_ONLY SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL
  SPDLOG_NO_THREAD_ID)
include_directories(BEFORE SYSTEM "${web_compat}")
# Before the toolchain's own SDL 1 headers.
include_directories(BEFORE "${WS_WEB_LIBS}/include/SDL2")
include_directories(SYSTEM "${WS_WEB_LIBS}/include" "${WS_WEB_LIBS}/include/freetype2"
  "${WS_WEB_LIBS}/include/bullet" "${WS_WEB_HEADERS}")

file(GLOB_RECURSE WS_PLATFORM_SRC CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER WS_PLATFORM_SRC EXCLUDE REGEX "/src/platform/(curl|web/compat)/")
add_library(ws_platform STATIC ${WS_PLATFORM_SRC})
target_include_directories(ws_platform PUBLIC src)

file(GLOB_RECURSE WS_GAME_SRC CONFIGURE_DEPENDS
  src/progress/*.cpp src/level/*.cpp src/weapons/*.cpp src/wildlife/*.cpp src/frontend/*.cpp
  src/winter/*.cpp src/online/*.cpp src/scenery/*.cpp src/content/*.cpp)
add_library(ws_game STATIC ${WS_GAME_SRC})
target_link_libraries(ws_game PUBLIC ws_platform)

file(GLOB_RECURSE WS_APP_SRC CONFIGURE_DEPENDS src/app/*.cpp tools/standin/*.cpp)
list(FILTER WS_APP_SRC EXCLUDE REGEX ".*/main\\.cpp$")
add_library(ws_app STATIC ${WS_APP_SRC})
target_link_libraries(ws_app PUBLIC ws_game)
target_include_directories(ws_app PUBLIC src tools)

add_executable(wildscope src/app/main.cpp)
set_target_properties(wildscope PROPERTIES SUFFIX ".js")
set(L "${WS_WEB_LIBS}/lib")
target_link_libraries(wildscope PRIVATE ws_app
  "${L}/libSDL2.a" "${L}/libfreetype.a" "${L}/libBulletDynamics.a" "${L}/libBulletCollision.a" "${L}/libLinearMath.a"
  "${L}/libsndfile.a" "${L}/libsqlite3.a")
target_link_options(wildscope PRIVATE -fexceptions -lopenal -lidbfs.js -sFETCH=1 -sMAX_WEBGL_VERSION=2
  -sMIN_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,ccall,cwrap
  -sEXPORTED_FUNCTIONS=_main,_ws_web_locate,_ws_web_scene,_ws_web_field_at,_ws_web_set_text,_ws_web_end_edit,_ws_web_add_sound,_malloc,_free,_ws_web_text,_ws_web_frames,_ws_web_yaw
  -sENVIRONMENT=web
  -sMODULARIZE=0 -sEXIT_RUNTIME=0)
if(WS_WEB_CONTENT)
  target_link_options(wildscope PRIVATE "--preload-file=${WS_WEB_CONTENT}@/content")
endif()

# Build steps that run the game's generators under node: the content pack (so the page
# generates nothing at start) and the home-screen icons.
find_program(WS_NODE node REQUIRED)
set(web_node_libs "${L}/libfreetype.a" "${L}/libsndfile.a")
set(web_node_options -fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sEXIT_RUNTIME=1)
foreach(tool contentpack webicon websounds)
  if(tool STREQUAL "contentpack")
    add_executable(${tool} tools/contentgen/pack.cpp)
  else()
    add_executable(${tool} tools/${tool}/main.cpp)
  endif()
  set_target_properties(${tool} PROPERTIES SUFFIX ".js")
  target_link_libraries(${tool} PRIVATE ws_game ${web_node_libs})
  target_link_options(${tool} PRIVATE ${web_node_options})
endforeach()
set(WS_WEB_PACK "${CMAKE_BINARY_DIR}/pack/content.pack")
add_custom_command(OUTPUT "${WS_WEB_PACK}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/pack"
  COMMAND ${WS_NODE} --no-experimental-fetch "$<TARGET_FILE:contentpack>" "${WS_WEB_PACK}"
  DEPENDS contentpack
  COMMENT "Generating the content pack"
  VERBATIM)
# The page ships the pack without its sounds, and the sounds as Ogg Vorbis beside it (a
# seventh of the size); the page decodes them before the game starts.
find_program(WS_SOX sox REQUIRED)
set(WS_WEB_SLIM_PACK "${CMAKE_BINARY_DIR}/pack/content-web.pack")
set(web_wavs "${CMAKE_BINARY_DIR}/sounds-wav")
set(web_oggs "${CMAKE_BINARY_DIR}/sounds-ogg")
add_custom_command(OUTPUT "${WS_WEB_SLIM_PACK}" "${web_oggs}/.stamp"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${web_wavs}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${web_wavs}"
  COMMAND ${WS_NODE} --no-experimental-fetch "$<TARGET_FILE:websounds>" "${WS_WEB_PACK}" "${WS_WEB_SLIM_PACK}" "${web_wavs}"
  COMMAND ${CMAKE_COMMAND} -DIN=${web_wavs} -DOUT=${web_oggs} -DSOX=${WS_SOX} -P "${CMAKE_SOURCE_DIR}/cmake/web-ogg.cmake"
  DEPENDS websounds "${WS_WEB_PACK}" "${CMAKE_SOURCE_DIR}/cmake/web-ogg.cmake"
  COMMENT "Encoding the sounds for the page"
  VERBATIM)
add_custom_target(ws_web_pack DEPENDS "${WS_WEB_SLIM_PACK}" "${web_oggs}/.stamp")
add_dependencies(wildscope ws_web_pack)
set_property(TARGET wildscope APPEND PROPERTY LINK_DEPENDS "${WS_WEB_SLIM_PACK}" "${web_oggs}/.stamp")
target_link_options(wildscope PRIVATE "--preload-file=${WS_WEB_SLIM_PACK}@/content/content.pack"
  "--preload-file=${web_oggs}@/content/sounds" "--exclude-file=*.stamp")
set(web_icons "${CMAKE_BINARY_DIR}/icons/icon-192.png" "${CMAKE_BINARY_DIR}/icons/icon-512.png")
add_custom_command(OUTPUT ${web_icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons"
  COMMAND ${WS_NODE} --no-experimental-fetch "$<TARGET_FILE:webicon>" "${CMAKE_BINARY_DIR}/icons"
  DEPENDS webicon
  COMMENT "Drawing the home-screen icons"
  VERBATIM)
add_custom_target(ws_web_icons ALL DEPENDS ${web_icons})
