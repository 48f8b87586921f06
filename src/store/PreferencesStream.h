#pragma once

#include "core/HierarchyStream.h"
#include "store/PreferencesValues.h"

#include <cstdint>

namespace movarn::store {

// The preferences file "Movarn Settings": one 'pref' chunk holding the file
// header 'head' and the chunks 'main', 'play', 'brnm', 'xprt', 'warn',
// 'shre', 'updt' and 'priv', in that order; older files may also hold
// 'glbv'. The reader takes the chunks in any order, passes over unknown
// ones and reads fields that later versions appended only while its chunk
// has bytes left.
//
// The stream only converts between the file and PreferencesValues; putting
// the values into effect is apply_preferences' work. The password field is
// always written empty: the sharing password goes to the keychain, which
// save_preferences_file looks after.
class PreferencesStream final : public core::HierarchyStream {
public:
    using core::HierarchyStream::HierarchyStream;

    // The format version that every file of this writer carries: the lowest
    // program version that can read it.
    static constexpr double kFormatVersion = 6.3;

    // Reads the whole file into values, which hold the current settings
    // beforehand. True when the root is 'pref' and the tree was read to its
    // end; false when it is not or a read failed, keeping what was read
    // before the failure. Raises nothing.
    bool load_preferences(PreferencesValues& values);
    // Writes the whole tree at the start of a freshly created file. Raises
    // the stream's failures.
    void save_preferences(const PreferencesValues& values);
    // The format version of the file; 7.02 when the file has no 'pref'
    // root, no root 'head' or cannot be read. Raises nothing.
    double load_version_number();

private:
    void read_file_header(PreferencesValues& values);
    void read_main(std::int32_t count, PreferencesValues& values);
    void read_main_head(PreferencesValues& values);
    void read_legacy_view(std::int32_t count, LegacyViewValues& legacy);
    void read_playback(std::int32_t count, PreferencesValues& values);
    void read_playback_settings(PreferencesValues& values);
    void read_batch_rename(Variables::Settings& settings);
    void read_export_window(std::int32_t count, Variables::Settings& settings);
    void read_warnings(Variables::Settings& settings);
    void read_sharing(std::int32_t count, PreferencesValues& values);
    void read_sharing_head(PreferencesValues& values);
    void read_software_update(Variables::Settings& settings);
    void read_private_folders(Variables::Settings& settings);

    void write_main(const PreferencesValues& values);
    void write_playback(const PreferencesValues& values);
    void write_batch_rename(const Variables::Settings& settings);
    void write_export_window(const Variables::Settings& settings);
    void write_warnings(const Variables::Settings& settings);
    void write_sharing(const PreferencesValues& values);
    void write_software_update(const Variables::Settings& settings);
    void write_private_folders(const Variables::Settings& settings);

};

}
