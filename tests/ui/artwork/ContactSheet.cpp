#include "ui/artwork/ContactSheet.h"

#include "framework/gui/Graphics.h"
#include "ui/artwork/ArtworkPairs.h"

#include <algorithm>

namespace movarn::test {

namespace {

constexpr int margin = 12;
constexpr int label_height = 13;
constexpr int cell_width = 230;
constexpr int zoom = 3;
constexpr int checker = 6;

bool enlarged(const fw::Picture& picture)
{
    return picture.Width() * zoom <= cell_width - picture.Width() - 3 * margin && picture.Height() * zoom <= 160;
}

// Wide pictures take the room of several cells.
int cells_across(const fw::Picture& picture)
{
    const int width = picture ? picture.Width() + 4 + (enlarged(picture) ? picture.Width() * zoom + margin : 0) : 0;
    return std::max(1, (width + margin + cell_width - 1) / cell_width);
}

int cell_height(const fw::Picture& picture)
{
    const int shown = enlarged(picture) ? picture.Height() * zoom : picture.Height();
    return label_height + shown + margin;
}

void checkerboard(fw::Graphics& g, int x, int y, int width, int height)
{
    for (int row = 0; row * checker < height; ++row) {
        for (int column = 0; column * checker < width; ++column) {
            g.SetForeColor((row + column) % 2 == 0 ? fw::grey(168) : fw::grey(192));
            g.FillRect(x + column * checker, y + row * checker, std::min(checker, width - column * checker), std::min(checker, height - row * checker));
        }
    }
}

}

ContactSheet::ContactSheet(std::string title, int width)
    : m_title(std::move(title))
    , m_width(width)
{
}

void ContactSheet::add_section(const std::string& heading)
{
    m_cells.push_back({ heading, {}, true });
}

void ContactSheet::add(const std::string& name, const fw::Picture& picture)
{
    m_cells.push_back({ name, picture, false });
}

fw::Picture ContactSheet::picture() const
{
    const int columns = std::max(1, (m_width - margin) / cell_width);
    // First lay the cells out in rows, then draw.
    struct Placed {
        const Cell* cell;
        int x;
        int y;
    };
    std::vector<Placed> placed;
    int y = margin + 24;
    int column = 0;
    int row_height = 0;
    for (const Cell& cell : m_cells) {
        const int span = cell.heading ? 0 : std::min(columns, cells_across(cell.picture));
        if (cell.heading || column + span > columns) {
            y += row_height;
            column = 0;
            row_height = 0;
        }
        if (cell.heading) {
            placed.push_back({ &cell, margin, y + 6 });
            y += 26;
            continue;
        }
        placed.push_back({ &cell, margin + column * cell_width, y });
        row_height = std::max(row_height, cell_height(cell.picture));
        column += span;
    }
    const int height = y + row_height + margin;

    fw::Picture sheet(m_width, height);
    fw::Graphics& g = sheet.Graphics();
    g.SetForeColor(fw::grey(250));
    g.FillRect(0, 0, m_width, height);
    g.SetTextFont("DejaVu Sans");
    g.SetForeColor(fw::grey(20));
    g.SetTextSize(15);
    g.SetBold(true);
    g.DrawString(m_title, margin, margin + 12);
    for (const Placed& p : placed) {
        if (p.cell->heading) {
            g.SetTextSize(13);
            g.SetBold(true);
            g.SetForeColor(fw::grey(20));
            g.DrawString(p.cell->name, p.x, p.y + 12);
            continue;
        }
        g.SetTextSize(9);
        g.SetBold(false);
        g.SetForeColor(fw::grey(60));
        g.DrawString(p.cell->name, p.x, p.y + 9);
        const fw::Picture& picture = p.cell->picture;
        const int top = p.y + label_height;
        if (!picture) {
            g.SetForeColor(fw::RGB(200, 0, 0));
            g.DrawString("(none)", p.x, top + 10);
            continue;
        }
        checkerboard(g, p.x, top, picture.Width() + 4, picture.Height() + 4);
        g.DrawPicture(picture, p.x + 2, top + 2);
        if (enlarged(picture)) {
            const int left = p.x + picture.Width() + 4 + margin;
            const int w = picture.Width() * zoom;
            const int h = picture.Height() * zoom;
            checkerboard(g, left, top, w, h);
            g.DrawPicture(picture, left, top, w, h, 0, 0, picture.Width(), picture.Height());
        }
    }
    return sheet;
}

SheetLook sheet_look(std::string_view name)
{
    auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    if (has("raphite"))
        return SheetLook::Graphite;
    if (has("isabled") || has("nactive"))
        return SheetLook::Inactive;
    return SheetLook::Active;
}

fw::Picture as_shown(artwork::Catalogue& catalogue, artwork::PictureName name)
{
    const fw::Picture picture = catalogue.picture(name);
    for (const MaskedBy& pair : masks_drawn_by_users()) {
        // The first mask listed for a picture is the one its look uses.
        if (std::find(pair.pictures.begin(), pair.pictures.end(), name) == pair.pictures.end())
            continue;
        const std::string_view mask_name = artwork::entry(pair.mask).name;
        if (mask_name.find("isabled") != std::string_view::npos && sheet_look(artwork::entry(name).name) != SheetLook::Inactive)
            continue;
        fw::Picture shown(picture.Width(), picture.Height());
        shown.Graphics().DrawPicture(picture, 0, 0);
        shown.Mask().Graphics().DrawPicture(catalogue.picture(pair.mask), 0, 0);
        return shown;
    }
    return picture;
}

fw::Picture cursor_picture(const fw::MouseCursor& cursor)
{
    if (cursor.shape() == fw::MouseCursor::Shape::Picture)
        return cursor.picture();
    const char* shape = cursor.shape() == fw::MouseCursor::Shape::SizeHorizontal ? "desktop: horizontal size"
        : cursor.shape() == fw::MouseCursor::Shape::SizeVertical                  ? "desktop: vertical size"
        : cursor.shape() == fw::MouseCursor::Shape::ClosedHand                    ? "desktop: closed hand"
                                                                                   : "desktop: arrow";
    fw::Picture note(150, 16);
    note.Graphics().SetTextFont("DejaVu Sans");
    note.Graphics().SetTextSize(10);
    note.Graphics().SetForeColor(fw::grey(30));
    note.Graphics().DrawString(shape, 2, 12);
    return note;
}

}
