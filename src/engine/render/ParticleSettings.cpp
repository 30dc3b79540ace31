/*
 * Reads one named entry of the particles file over the built-in defaults and rejects members it
 * doesn't list. A new member needs both a place in that list and a read below it.
 */
#include "engine/render/ParticleSettings.h"

#include "core/json/ContentNode.h"

ParticleSettings ParticleSettings::Load(std::string_view name) {
    const ContentNode node = ContentNode::Load("particles.json")[name];
    node.AllowOnly({"volume", "spread", "speed", "lifetime", "size", "color", "otherColor", "gravityModifier", "drag",
                    "endScale", "fadeShare", "burstCount"});
    ParticleSettings settings;
    // The field's present value is the fallback, so a member that is left out keeps its default.
    const auto read = [&node](std::string_view key, auto& field) { field = node.Get(key, field); };
    read("volume", settings.volume);
    read("spread", settings.spread);
    read("speed", settings.speed);
    read("lifetime", settings.lifetime);
    read("size", settings.size);
    read("color", settings.color);
    // Has to follow the reading of "color", its fallback: an entry that gives only "color" gets
    // particles of a single colour.
    settings.otherColor = node.Get("otherColor", settings.color);
    read("gravityModifier", settings.gravityModifier);
    read("drag", settings.drag);
    read("endScale", settings.endScale);
    read("fadeShare", settings.fadeShare);
    read("burstCount", settings.burstCount);
    return settings;
}
