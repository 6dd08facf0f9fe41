/*
 * Puts the road picture on the street layer.
 */
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"

namespace com::Vantrel {

void BuildStreet(SceneBuilder& scene) { scene.kit.AddPicture(scene.layers.street, "street/road"); }

}  // namespace com::Vantrel
