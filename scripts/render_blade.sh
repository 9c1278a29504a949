#!/usr/bin/env bash
# Renders the solid of a STEP file into a PNG picture without a display: gmsh
# meshes its surfaces and prints the shaded view under a virtual X server.
#
#   scripts/render_blade.sh out/blade.step docs/blade_loft.png
set -euo pipefail
step=$(realpath "$1")
png=$(realpath -m "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/render.geo" <<GEO
General.Trackball = 0;
General.RotationX = -35;
General.RotationY = 0;
General.RotationZ = -70;
General.SmallAxes = 0;
General.BackgroundGradient = 0;
General.Color.Background = {255, 255, 255};
General.Color.Foreground = {0, 0, 0};
General.Color.Text = {0, 0, 0};
Merge "$step";
Geometry.Points = 0;
Geometry.Curves = 0;
Mesh.SurfaceFaces = 1;
Mesh.SurfaceEdges = 0;
Mesh.Light = 1;
Mesh.ColorCarousel = 0;
Mesh.Color.Triangles = {120, 150, 200};
Mesh.MeshSizeFactor = 0.5;
Mesh 2;
General.ScaleX = 0.38;
General.ScaleY = 0.38;
General.ScaleZ = 0.38;
Draw;
Print "$png";
Exit;
GEO
xvfb-run -a -s "-screen 0 1280x1024x24" gmsh "$work/render.geo" >"$work/gmsh.log" 2>&1 ||
  { cat "$work/gmsh.log" >&2; exit 1; }
echo "wrote $png"
