/*
 * Declares the solver's types without including its headers, and gives them one deleter whose
 * overloads let `OdeHandle` own any of these kinds.
 */
#pragma once

#include <memory>

struct dxBody;
struct dxGeom;
struct dxJoint;
struct dxJointGroup;
struct dxSpace;
struct dxWorld;

struct OdeDeleter {
    void operator()(dxBody* body) const;
    void operator()(dxGeom* geom) const;
    void operator()(dxJoint* joint) const;
    void operator()(dxJointGroup* group) const;
    void operator()(dxSpace* space) const;
    void operator()(dxWorld* world) const;
};

/// Owns one object of the solver library.
template <class T>
using OdeHandle = std::unique_ptr<T, OdeDeleter>;
