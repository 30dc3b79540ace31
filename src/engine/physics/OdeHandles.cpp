/*
 * Destroys each kind of solver object with the library's own call for it; the pointer's type
 * selects the overload when an `OdeHandle` lets go.
 */
#include "engine/physics/OdeHandles.h"

#include <ode/ode.h>

void OdeDeleter::operator()(dxBody* body) const {
    dBodyDestroy(body);
}

void OdeDeleter::operator()(dxGeom* geom) const {
    dGeomDestroy(geom);
}

void OdeDeleter::operator()(dxJoint* joint) const {
    dJointDestroy(joint);
}

void OdeDeleter::operator()(dxJointGroup* group) const {
    dJointGroupDestroy(group);
}

void OdeDeleter::operator()(dxSpace* space) const {
    dSpaceDestroy(space);
}

void OdeDeleter::operator()(dxWorld* world) const {
    dWorldDestroy(world);
}
