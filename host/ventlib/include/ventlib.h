// ventlib: the command library of the air-conditioning product that the plug-ins call
// (member annotation drawing and link checks).
#pragma once
