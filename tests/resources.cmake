# Tests of the pictures, the desktop files and the version resource.
