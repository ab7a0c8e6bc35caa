// Primary keys and columns of relations, from the system tables.
#include "fbapi.h"

#include "fbinternal.h"

namespace fbMetadata_impl {

// System-table names are CHAR columns: padded with blanks.
QString Trimmed(const QVariant& V) {
    QString s = V.toString();
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

}  // namespace fbMetadata_impl

namespace fb {

const RelationMetadata::Column* RelationMetadata::FindColumn(const QString& ColumnName) const {
    for (const Column& c : Columns)
        if (c.Name == ColumnName) return &c;
    return nullptr;
}

const RelationMetadata& MetadataCache::Relation(Transaction& Tra, const QString& Name) {
    using fbMetadata_impl::Trimmed;
    if (auto it = FRelations.constFind(Name); it != FRelations.cend()) return **it;
    auto r = std::make_shared<RelationMetadata>();
    r->Name = Name;
    const ParamValues name{{QStringLiteral("name"), Name}};
    Row row;
    {
        auto columns = FOwner
                           .Prepare(Tra, QStringLiteral(R"(select rf.rdb$field_name,
       iif(coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0) = 1, 1, 0),
       iif(f.rdb$computed_blr is null, 0, 1)
  from rdb$relation_fields rf
  join rdb$fields f on f.rdb$field_name = rf.rdb$field_source
 where rf.rdb$relation_name = :name
 order by rf.rdb$field_position)"))
                           ->Open(Tra, name);
        while (columns->Fetch(row)) r->Columns.push_back({Trimmed(row[0]), row[1].toInt() == 1, row[2].toInt() == 1});
    }
    r->Exists = !r->Columns.empty();
    {
        auto key = FOwner
                       .Prepare(Tra, QStringLiteral(R"(select s.rdb$field_name
  from rdb$relation_constraints c
  join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name
 where c.rdb$relation_name = :name and c.rdb$constraint_type = 'PRIMARY KEY'
 order by s.rdb$field_position)"))
                       ->Open(Tra, name);
        while (key->Fetch(row)) r->PrimaryKey << Trimmed(row[0]);
    }
    return **FRelations.insert(Name, std::move(r));
}

}  // namespace fb
