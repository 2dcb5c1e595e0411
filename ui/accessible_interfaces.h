#pragma once
// What screen readers see of our own widgets where Qt's defaults say the wrong
// thing: a masked field reads its characters without the mask's blanks, the
// triangle is a picture with a description, an announcement is an alert.

// Installs the interfaces' factory once; later calls do nothing.
void installAccessibleInterfaces();
