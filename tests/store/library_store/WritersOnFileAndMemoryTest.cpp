#include "framework/time/Clock.h"
#include "library/LibraryClass.h"
#include "store/DatabaseStream.h"
#include "store/LibraryStream.h"
#include "store/PreferencesStream.h"
#include "store/fakes/LibraryStoreTest.h"
#include "store/library_store/FixedRows.h"
#include "store/library_store/NewLibraryRows.h"

#include <functional>
#include <string>

namespace movarn::test {
namespace {

// Every writer of the library files writes the same bytes to a file and to
// a stream over memory (as the sharing messenger and the fuzz seeds do).
class WritersOnFileAndMemoryTest : public LibraryStoreTest {
protected:
    template<typename Stream>
    [[nodiscard]] std::string written_to_file(const std::function<void(Stream&)>& write) const
    {
        const fw::FolderItem file = home_item("written");
        {
            Stream stream(file, Stream::Create);
            write(stream);
            stream.close();
            EXPECT_TRUE(stream.write_complete());
        }
        return read_file(file.NativePath());
    }

    template<typename Stream>
    [[nodiscard]] static std::string written_to_memory(const std::function<void(Stream&)>& write)
    {
        Stream stream { std::string_view() };
        write(stream);
        EXPECT_TRUE(stream.write_complete());
        return stream.stream->memory_contents();
    }

    template<typename Stream>
    void expect_same_bytes(const char* name, const std::function<void(Stream&)>& write) const
    {
        const std::string on_file = written_to_file(write);
        const std::string in_memory = written_to_memory(write);
        EXPECT_FALSE(on_file.empty()) << name;
        EXPECT_TRUE(in_memory == on_file) << name << ": " << in_memory.size() << " bytes in memory, "
                                          << on_file.size() << " on file";
    }

    // Dates written (the lists' change times) are the same in both.
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> clock_scope { fw::clock_in_use, clock };
};

TEST_F(WritersOnFileAndMemoryTest, EachWriterWritesTheSameBytesToBoth)
{
    // Values full of empty strings, the case a memory stream once failed.
    store::PreferencesValues preferences;
    expect_same_bytes<store::PreferencesStream>("preferences",
        [&](store::PreferencesStream& s) { s.save_preferences(preferences); });

    store::LibraryList list;
    list.LibraryData = { std::make_shared<library::LibraryClass>() };
    expect_same_bytes<store::LibraryStream>("list of libraries",
        [&](store::LibraryStream& s) { s.save_library_data(list); });

    store::start_empty_library();
    store::add_default_rows();
    (void)store::recognise_fixed_rows();
    store::make_missing_fixed_rows(false);
    store::finish_sidebar(nullptr);
    rows().front()->itemMovs = { video("") };
    rows().front()->itemNums = { 0 };
    expect_same_bytes<store::DatabaseStream>("library database with its fixed rows",
        [](store::DatabaseStream& s) { s.save_database(); });
    expect_same_bytes<store::DatabaseStream>("video record",
        [](store::DatabaseStream& s) { s.save_movie_object(*rows().front()->itemMovs[0], true); });
}

}
}
