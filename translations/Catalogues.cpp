// The catalogues themselves are resources of this library (CMakeLists.txt);
// it has no code of its own.
