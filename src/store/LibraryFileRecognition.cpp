#include "store/LibraryFileRecognition.h"

#include "library/FileNames.h"

namespace movarn::store {

std::string LibraryFileRecognition::GetFileName(std::string_view name) const
{
    return Variables::GetFileName(name);
}

}
