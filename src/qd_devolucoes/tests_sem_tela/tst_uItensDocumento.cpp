// The lines of a sale the RMA screen offers: found by the note's key, within
// the current company, by the product's description.
#include "BancoDevolucoes.h"

#include <uItensDocumento.h>

#include <gtest/gtest.h>

namespace tst_uItensDocumento_impl {

const char* const ChaveDaVenda = "35261211222333000181550010000001231000001230";
const char* const ChaveDaFilial = "35261211222333000181550010000009991000009990";

class ItensDocumentoTeste : public TBancoDevolucoes {
protected:
    ItensDocumentoTeste() {
        Executar(QStringLiteral("update notas_items set descr_servico = 'FURADEIRA DE IMPACTO' where id = 1"));
        Executar(QStringLiteral("update notas_items set descr_servico = 'FURADEIRA SEM FIO' where id = 2"));
        // The description orders the list, not the code.
        Executar(
            QStringLiteral("update produtos set adescricao = 'A FURADEIRA', areferencia = 'REF-20', acodbarras = "
                           "'7891000000020' where acodproduto = '0020'"));
        // The same product code in another company's note.
        Executar(
            QStringLiteral("insert into produtos (acodproduto, acodempresa, adescricao, aunidade) values "
                           "('0010', '2', 'OUTRA', 'UN')"));
        Executar(
            QStringLiteral("insert into notas (id, acodempresa, documento, chave_acesso, modelo) values (600, '2', "
                           "'000999', :k, '55')"),
            {{QStringLiteral("k"), QLatin1String(ChaveDaFilial)}});
        Executar(
            QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde) values (3, 600, '0010', 1)"));
    }

    static QString Linhas(const TItensDocumento& I) {
        QStringList l;
        for (const TItemDocumento& i : I.Itens)
            l << QStringList{i.Codigo, i.Descricao, i.Referencia, i.CodBarras}.join(u':');
        return l.join(u';');
    }
};

}  // namespace tst_uItensDocumento_impl

using namespace tst_uItensDocumento_impl;

TEST_F(ItensDocumentoTeste, NotaPelaChaveDaEmpresa) {
    const struct {
        const char* Chave;
        int Nota;
    } casos[] = {
        {ChaveDaVenda, 500},
        {"  35261211222333000181550010000001231000001230 ", 500},
        {ChaveDaFilial, 0},  // another company's note
        {"35261211222333000181550010000000001000000000", 0},
        {"", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        EXPECT_EQ(uItensDocumento::NotaPorChave(QLatin1String(c.Chave), Ctx), c.Nota);
    }
}

TEST_F(ItensDocumentoTeste, LinhasDaNotaPelaDescricaoDoProduto) {
    const TItensDocumento itens = uItensDocumento::Listar(500, Ctx);
    EXPECT_EQ(itens.ChaveAcesso, QLatin1String(ChaveDaVenda));
    EXPECT_EQ(Linhas(itens), QStringLiteral("0020:FURADEIRA SEM FIO:REF-20:7891000000020;"
                                            "0010:FURADEIRA DE IMPACTO::"));
    EXPECT_TRUE(uItensDocumento::Listar(600, Ctx).Itens.isEmpty());  // not the current company's
    EXPECT_TRUE(uItensDocumento::Listar(12345, Ctx).Itens.isEmpty());
}
