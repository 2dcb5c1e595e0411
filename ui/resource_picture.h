#pragma once
// The program's pictures, read from the resources compiled into it.

#include <QPixmap>

// A PNG picture of the resources, read by Qt's own PNG reader without asking
// every image plugin whether it knows the file: that would load them all.
QPixmap resourcePicture(const char* path);
