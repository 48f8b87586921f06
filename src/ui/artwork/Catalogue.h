#pragma once

#include "framework/gui/MouseCursor.h"
#include "framework/gui/Picture.h"
#include "ui/artwork/CatalogueTable.h"
#include "ui/artwork/ResourceFile.h"

#include <memory>
#include <vector>

namespace movarn::artwork {

// What the one-time masking of artwork keeps for the run: whether each of
// its routines has run, and the pictures it made for the round add and
// remove buttons.
struct PreparedArtwork {
    bool RedSelector_initialized { false };
    bool LibraryWidgets_initialized { false };
    bool RoundPlusMinusButton_initialized { false };
    bool IconPic64_initialized { false };
    fw::Picture PlusMinusDisabledButtonMask;
    fw::Picture PlusRoundButtonDisabled;
    fw::Picture MinusRoundButtonDisabled;
};

// The named pictures and cursors of the interface, each loaded from the
// resource file on its first request and kept for the run: every later
// request answers the same object, and no two names share one, so callers
// may recognise a picture by identity. Pictures are shared and mutable:
// what one user draws into a kept picture's mask, every later user sees.
//
// A picture whose resource is missing:
// - plain: none, without error; it is asked for again at the next request;
// - white transparent: NilObjectException, at every request;
// - masked: NilObjectException while its mask exists, none when the mask
//   is missing too.
// A missing mask leaves its picture unmasked for the run. Without a
// resource file every request raises NilObjectException. A missing cursor
// gives the desktop's arrow and is asked for again next time.
//
// The program's one lives in the program context (catalogue()); a test
// may also make its own.
class Catalogue {
public:
    // On the program's own resources.
    Catalogue();
    explicit Catalogue(std::shared_ptr<const ResourceFile> resources);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Where later loads come from; what is kept stays.
    void SetResourceFile(std::shared_ptr<const ResourceFile> resources);

    [[nodiscard]] fw::Picture picture(PictureName name);
    [[nodiscard]] fw::MouseCursor cursor(CursorName name);

    [[nodiscard]] PreparedArtwork& prepared() { return m_prepared; }

private:
    [[nodiscard]] const ResourceFile& resources() const;

    std::shared_ptr<const ResourceFile> m_resources;
    std::vector<fw::Picture> m_pictures;
    std::vector<std::optional<fw::MouseCursor>> m_cursors;
    PreparedArtwork m_prepared;
};

// The program's catalogue, the artwork layer's state in the program
// context. Main thread only.
[[nodiscard]] Catalogue& catalogue();

}
