# Content that is made from its description at build time, into generated/ beside bin/.
set(GENERATED ${PROJECT_BINARY_DIR}/generated)

velmora_program(make-sounds SOURCES tools/sounds/MakeSounds.cpp tools/sounds/Track.cpp LIBS sndfile)
add_custom_command(OUTPUT ${GENERATED}/sounds/Music.wav
                   COMMAND make-sounds ${GENERATED}/sounds
                   DEPENDS make-sounds
                   COMMENT "Synthesising the music and the effects")
add_custom_target(sounds ALL DEPENDS ${GENERATED}/sounds/Music.wav)

# The demonstrations are recordings of the game as it is now, so they follow its code and what shapes a swing.
velmora_program(make-lessons SOURCES tools/lessons/MakeLessons.cpp USES app)
file(GLOB lesson_content CONFIGURE_DEPENDS assets/lessons/* assets/gymnast/* assets/palette/* assets/Maps/*)
add_custom_command(OUTPUT ${GENERATED}/lessons.stamp
                   COMMAND make-lessons ${GENERATED}/Tutorial
                   COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED}/lessons.stamp
                   DEPENDS make-lessons sounds ${lesson_content}
                   COMMENT "Recording the lessons' demonstrations")
add_custom_target(lessons ALL DEPENDS ${GENERATED}/lessons.stamp)
