#include "store/internal/SmartRuleChunks.h"

#include "core/HierarchyStream.h"
#include "framework/base/Exceptions.h"
#include "store/internal/ChunkTags.h"
#include "store/internal/PlaylistIdMapping.h"
#include "store/internal/StoredCounts.h"

namespace movarn::store {

namespace {

fw::BinaryStream& binary(core::HierarchyStream& stream)
{
    if (!stream.stream)
        throw fw::NilObjectException("rule chunks without a file");
    return *stream.stream;
}

void save_rule(core::HierarchyStream& stream, const model::SmartDataClass& rule, double value)
{
    fw::BinaryStream& out = binary(stream);
    stream.pushHierarchy(tag::spco);
    out.WriteInt16(static_cast<std::int16_t>(rule.act));
    out.WriteInt16(static_cast<std::int16_t>(rule.crit));
    stream.writeBooleanByte(rule.bool_);
    static constexpr char reserved[3] {};
    out.Write(std::string_view(reserved, sizeof reserved));
    out.WriteInt32(0);   // where older versions kept num as a whole number
    stream.writeString(rule.dat);
    out.WriteInt32(0);   // the same for num2
    stream.writeString(rule.dat2);
    out.WriteDouble(value);
    out.WriteDouble(rule.num2);
    stream.writeMemoryBlock(rule.alias);
    stream.popHierarchy();
}

model::SmartDataClass load_rule(core::HierarchyStream& stream)
{
    fw::BinaryStream& in = binary(stream);
    model::SmartDataClass rule;
    rule.act = in.ReadInt16();
    rule.crit = in.ReadInt16();
    rule.bool_ = stream.readBooleanByte();
    in.SetPosition(in.Position() + 3);
    rule.num = in.ReadInt32();
    rule.dat = stream.readString();
    rule.num2 = in.ReadInt32();
    rule.dat2 = stream.readString();
    if (!stream.endOfHierarchy()) {
        rule.num = in.ReadDouble();
        rule.num2 = in.ReadDouble();
        if (!stream.endOfHierarchy())
            rule.alias = stream.readMemoryBlock();
    }
    return rule;
}

}

void save_smart_rules(core::HierarchyStream& stream, const std::vector<model::SmartDataClass>& rules,
    const std::vector<std::int32_t>* playlist_id_mapping)
{
    stream.pushHierarchy(tag::spca);
    for (const model::SmartDataClass& rule : rules) {
        const bool refers_to_row = playlist_id_mapping && rule.act == kPlaylistRuleAttribute;
        save_rule(stream, rule, refers_to_row ? position_of_row_id(*playlist_id_mapping, rule.num) : rule.num);
    }
    stream.popHierarchy();
}

std::vector<model::SmartDataClass> load_smart_rules(core::HierarchyStream& stream, std::int32_t count)
{
    std::vector<model::SmartDataClass> rules;
    rules.reserve(bounded_count(stream, count, kChunkHeaderBytes));
    for_each_stored_child(stream, count, [&](std::uint32_t, std::int32_t) {
        rules.push_back(load_rule(stream));
    });
    return rules;
}

}
