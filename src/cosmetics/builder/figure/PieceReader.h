#pragma once

#include "engine/render/model/PartReader.h"

/// Makes the rigged triangles of a list of pieces, as PartLibrary.h describes them. `sources` are the lists that a
/// piece may use.
void ReadPieces(const ContentNode& pieces, const ModelSources& sources, float tolerance, const ShapeReceiver& receive);
