# The layers, from the bottom up. A module may use only modules that stand above it in this file, and may include
# only what it uses, directly or through them. tools/check_layers.py reads this list and holds the code to it.

velmora_module(core FUZZED LIBS fmt spdlog icu openssl)
velmora_module(core/image FUZZED USES core LIBS webp spng jpeg)

# Records shared with the server
velmora_module(scene/level FUZZED USES core)
velmora_module(cosmetics/model FUZZED USES core scene/level)
velmora_module(online/protocol FUZZED USES scene/level cosmetics/model LIBS icu)
velmora_module(backend/dto FUZZED USES scene/level cosmetics/model online/protocol core/image)

velmora_module(server USES backend/dto core/image LIBS microhttpd sqlite openssl icu)

velmora_module(platform USES core core/image LIBS sdl epoxy curl)

velmora_module(engine/objects USES core)
velmora_module(engine/input USES engine/objects platform)
velmora_module(engine/audio USES engine/objects LIBS openal sndfile)
velmora_module(engine/physics USES engine/objects LIBS ode)
velmora_module(engine/render USES engine/objects platform LIBS epoxy)
velmora_module(engine/text USES engine/objects platform LIBS pango icu)
velmora_module(engine/ui USES engine/input engine/render engine/text LIBS epoxy)
velmora_module(engine USES engine/audio engine/physics engine/ui)

velmora_module(storage FUZZED USES engine backend/dto)
velmora_module(backend/feedback USES storage)
velmora_module(scene/holders USES storage)
velmora_module(cosmetics/stores USES storage)
velmora_module(cosmetics/builder USES cosmetics/stores)
velmora_module(cosmetics/colors USES engine cosmetics/model)
velmora_module(cosmetics/ads USES cosmetics/stores)
velmora_module(storage/sync USES scene/holders cosmetics/stores)

velmora_module(gymnast USES storage cosmetics/builder)
velmora_module(backend USES storage/sync backend/feedback)

velmora_module(online USES gymnast backend)

velmora_module(scene USES online cosmetics/colors)

velmora_module(legacy FUZZED USES storage/sync backend/feedback)
velmora_module(seasons USES scene)
velmora_module(menu USES scene legacy)
velmora_module(cosmetics/screens USES menu cosmetics/ads)

velmora_module(app USES cosmetics/screens seasons)
