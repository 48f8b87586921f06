#include "store/PrivateFolders.h"

namespace movarn::Variables {

void UpdatePrivateFolders()
{
}

}
