#include <QdTesting.h>
#include <fbIdentifier.h>

#include <QString>

namespace tst_fbIdentifier_impl {

TEST(IsPlainIdentifier, AcceptsOnlyNamesTheEngineTakesUnquoted) {
    struct {
        const char* Nome;
        bool Esperado;
    } const casos[] = {
        {"USUARIOS_IDGEN", true},
        {"rdb$database", true},
        {"_x1", true},
        {"A234567890123456789012345678901", true},    // 31 characters: Firebird 3's longest
        {"A2345678901234567890123456789012", false},  // 32: the engine refuses it
        {"", false},
        {"1abc", false},
        {"$abc", false},
        {"c.row_id", false},
        {"nome campo", false},
        {"\"Quoted\"", false},
        {"gen;drop table x", false},
        {"GEN\n", false},  // a "$" anchor would let a final line break through
        {"ação", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(fb::IsPlainIdentifier(QString::fromUtf8(c.Nome)), c.Esperado);
    }
}

}  // namespace tst_fbIdentifier_impl
