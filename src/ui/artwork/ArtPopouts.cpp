#include "ui/artwork/StandIn.h"

#include <algorithm>
#include <cmath>

// Popouts: a light balloon with a one-pixel rim and a soft shadow, cut into
// nine pieces that its users stretch, and an arrow for each side. The
// window keeps a 20-pixel margin round the balloon, which holds the
// shadow and the arrow; the arrow's tip lies 5 pixels inside the window's
// edge. Also the row icons of the private-locations popout.
namespace movarn::artwork::stand_in {

namespace {

constexpr int margin = 20;
constexpr double radius = 7;
// Corners hold the round and one straight column (and row) after it.
constexpr int corner = margin + 8;
// The whole balloon the pieces are cut from: two corners and the one
// column (and row) between them that the edges and the body stretch.
constexpr int whole = 2 * corner + 1;
const Outline balloon { margin, margin, whole - 2 * margin, whole - 2 * margin, radius };

fw::Color rim() { return colors::grey_2; }
fw::Color body() { return fw::RGB(0xfa, 0xfa, 0xfa); }

// The shadow beneath the balloon, one row lower and fading over 7 pixels.
double shadow(double x, double y)
{
    const double half = (whole - 2 * margin) / 2.0;
    const double cx = whole / 2.0;
    const double cy = whole / 2.0 + 1;
    const double qx = std::max(std::abs(x - cx) - (half - radius), 0.0);
    const double qy = std::max(std::abs(y - cy) - (half - radius), 0.0);
    const double distance = std::hypot(qx, qy) - radius;
    const double fade = std::clamp(1 - distance / 7, 0.0, 1.0);
    return 0.14 * fade * fade;
}

fw::Picture piece_picture(int x, int y, int width, int height)
{
    Svg svg(width, height);
    svg.begin_transform("translate(" + svg_number(-x) + "," + svg_number(-y) + ")");
    draw_face(svg, balloon, FaceColors { rim(), body() });
    svg.end_group();
    return opaque(svg, colors::black);
}

fw::Picture piece_mask(int x, int y, int width, int height)
{
    Svg svg(width, height);
    svg.begin_transform("translate(" + svg_number(-x) + "," + svg_number(-y) + ")");
    draw_silhouette(svg, balloon);
    svg.end_group();
    const fw::Picture outline = mask_of(svg);
    return mask_by_pixel(width, height, [&](int px, int py) {
        const double shown = 1 - outline.Pixel(px, py).red / 255.0;
        return 1 - (1 - shown) * (1 - shadow(x + px + 0.5, y + py + 0.5));
    });
}

struct Piece {
    PictureName image;
    PictureName mask;
    int x;
    int y;
    int width;
    int height;
};

// The arrow pointing left, in the 22 by 30 picture at the window's left
// edge: its tip at column 5, its base over the balloon's rim (column 20),
// which it hides where it joins the body. The other three are the same
// turned.
constexpr int arrow_depth = 22;
constexpr int arrow_span = 30;
constexpr double tip = 5;
constexpr double slope = 11.0 / 15.0;

Path arrow_outline(double inset, double base)
{
    const double t = tip + inset * std::sqrt(1 + slope * slope) / slope;
    const double middle = arrow_span / 2.0;
    const double reach = (base - t) * slope;
    return polygon_path({ t, middle, base, middle - reach, base, middle + reach });
}

void arrow(Svg& svg, bool silhouette)
{
    const Path outer = arrow_outline(0, margin + 1);
    const Path inner = arrow_outline(1, arrow_depth + 1);
    svg.fill(outer, silhouette ? colors::black : rim());
    svg.fill(inner, silhouette ? colors::black : body());
}

// How each arrow is the left one turned, as an SVG transform.
struct Arrow {
    PictureName image;
    PictureName mask;
    bool across;
    const char* transform;
};

Svg arrow_drawing(const Arrow& a, bool silhouette)
{
    Svg svg(a.across ? arrow_span : arrow_depth, a.across ? arrow_depth : arrow_span);
    svg.begin_transform(a.transform);
    arrow(svg, silhouette);
    svg.end_group();
    return svg;
}

}

void add_popouts(ResourceFile& file)
{
    using enum PictureName;
    const int far = corner + 1;
    const Piece pieces[] = {
        { PopoutContentTopLeftImage, PopoutContentTopLeftMask, 0, 0, corner, corner },
        { PopoutContentTopImage, PopoutContentTopMask, corner, 0, 1, corner },
        { PopoutContentTopRightImage, PopoutContentTopRightMask, far, 0, corner, corner },
        { PopoutContentLeftImage, PopoutContentLeftMask, 0, corner, corner, 1 },
        { PopoutContentMiddleImage, PopoutContentMiddleMask, corner, corner, 1, 1 },
        { PopoutContentRightImage, PopoutContentRightMask, far, corner, corner, 1 },
        { PopoutContentBottomLeftImage, PopoutContentBottomLeftMask, 0, far, corner, corner },
        { PopoutContentBottomImage, PopoutContentBottomMask, corner, far, 1, corner },
        { PopoutContentBottomRightImage, PopoutContentBottomRightMask, far, far, corner, corner },
    };
    for (const Piece& p : pieces) {
        add(file, p.image, [p] { return piece_picture(p.x, p.y, p.width, p.height); });
        add(file, p.mask, [p] { return piece_mask(p.x, p.y, p.width, p.height); });
    }

    const Arrow arrows[] = {
        { PopoutTriangleLeftImage, PopoutTriangleLeftMask, false, "matrix(1,0,0,1,0,0)" },
        { PopoutTriangleRightImage, PopoutTriangleRightMask, false, "matrix(-1,0,0,1,22,0)" },
        { PopoutTriangleUpImage, PopoutTriangleUpMask, true, "matrix(0,1,1,0,0,0)" },
        { PopoutTriangleDownImage, PopoutTriangleDownMask, true, "matrix(0,-1,1,0,0,22)" },
    };
    for (const Arrow& a : arrows) {
        add(file, a.image, [a] { return opaque(arrow_drawing(a, false), rim()); });
        add(file, a.mask, [a] { return mask_of(arrow_drawing(a, true)); });
    }

    add(file, NetworkDriveIcon, [] { return tile_picture(colors::tint_sharing, Glyph::NetworkDrive); });
    add(file, NetworkDriveMask, tile_mask);
    add(file, LocationFolderIcon, [] { return tile_picture(colors::tint_folder, Glyph::Folder); });
    add(file, LocationFolderMask, tile_mask);
}

}
