#pragma once

// The folders the desktop's file indexer keeps private, which libraries that
// leave private folders out pass over (Variables::settings().PrivateFolders).
namespace movarn::Variables {

// Asks the system again for its private folders. No desktop indexer here
// keeps such a list, so the list stays as the preferences file gave it; no
// rights are asked for and nothing is written or run.
void UpdatePrivateFolders();

}
