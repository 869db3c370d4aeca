#pragma once
// The device aspect classes that the camera framing knows: the reference phone (Default), tall
// phones with a notch, and tablets.

namespace game {

enum class IphoneAspectRatios : int {
    Default = 0,
    IphoneXXsXrXsMax = 1,
    AllIpads = 2,
};

}  // namespace game
