#!/bin/sh
# Runs a compile that builds a precompiled header after deleting the old one. With the old one
# beside the header list, the compiler cache would key the build by that old file and not by the
# headers it is built from, and hand a checkout whose headers changed a header built from another
# text.
out=
prev=
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
case $out in
  *.gch) rm -f "$out" ;;
esac
exec "$@"
