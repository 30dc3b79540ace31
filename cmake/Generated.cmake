# Content that is made from its description at build time, into generated/ beside bin/.
set(GENERATED ${PROJECT_BINARY_DIR}/generated)

velmora_program(make-sounds SOURCES tools/sounds/MakeSounds.cpp tools/sounds/Track.cpp LIBS sndfile)
add_custom_command(OUTPUT ${GENERATED}/sounds/Music.wav
                   COMMAND make-sounds ${GENERATED}/sounds
                   DEPENDS make-sounds
                   COMMENT "Synthesising the music and the effects")
add_custom_target(sounds ALL DEPENDS ${GENERATED}/sounds/Music.wav)
