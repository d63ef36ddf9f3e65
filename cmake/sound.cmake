# Renders the scores and recipes of data/sound/ into ${CONTENT_DIR}/sound/.
foreach(tool abc2midi mftext fluidsynth sox)
  find_program(${tool}_PROGRAM ${tool} REQUIRED)
endforeach()
find_file(SOUND_FONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

function(render_sounds folder extension)
  set(render ${PROJECT_SOURCE_DIR}/tools/sound/render)
  set(data ${PROJECT_SOURCE_DIR}/data/sound)
  file(GLOB sources CONFIGURE_DEPENDS ${data}/${folder}/*.abc ${data}/${folder}/*.sox)
  foreach(source ${sources})
    cmake_path(GET source STEM name)
    set(output ${CONTENT_DIR}/sound/${folder}/${name}.${extension})
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${render} ${source} ${output} ${SOUND_FONT}
      DEPENDS ${source} ${render} ${PROJECT_SOURCE_DIR}/tools/sound/common.sh ${data}/master.yaml
      COMMENT "Rendering ${folder}/${name}"
      VERBATIM)
    list(APPEND rendered_sounds ${output})
  endforeach()
  return(PROPAGATE rendered_sounds)
endfunction()

render_sounds(music ogg)
render_sounds(effects wav)
add_custom_target(sounds ALL DEPENDS ${rendered_sounds})
