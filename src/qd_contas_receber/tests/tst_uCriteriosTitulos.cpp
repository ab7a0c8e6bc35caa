#include "BancoReceber.h"

#include <IBQuery.h>
#include <dmConnection.h>
#include <uCriteriosTitulos.h>
#include <ztIBQuery.h>

#include <gtest/gtest.h>

namespace tst_uCriteriosTitulos_impl {

class TCriteriosTitulosTest : public TBancoReceber {
protected:
    TCriteriosTitulosTest() {
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa) values (8, 'D''AVILA & CIA', '1')"));
        int id = 0;
        for (int cliente : {7, 8, 8})
            Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, "
                                    "cliente_id, status, valor_nominal, data_emissao, data_vencto, data_vencto_real) "
                                    "values (:id, '1', :doc, 'A', 'D', :c, 'A', 10, '2026-12-01', '2026-12-20', "
                                    "'2026-12-20')"),
                     {{QStringLiteral("id"), ++id},
                      {QStringLiteral("doc"), QStringLiteral("D%1").arg(id)},
                      {QStringLiteral("c"), cliente}});
    }
};

}  // namespace tst_uCriteriosTitulos_impl

using namespace tst_uCriteriosTitulos_impl;

// The search's conditions on a join of its own (the customer's name, a quote
// in the value) reach another statement through the ids it selects, bound.
TEST_F(TCriteriosTitulosTest, TheSearchsBoundConditionsSelectTheSameTitlesElsewhere) {
    TztIBQuery busca;
    busca.SetDatabase(&Connection->Database1);
    busca.Campos = QStringLiteral("cr.id");
    busca.Tabelas = QStringLiteral("contasreceber cr left join cliente c on (cr.cliente_id = c.acodcliente)");
    busca.Condicoes.Add(QStringLiteral("c.anome like :nome"));
    busca.MontarSQL();
    busca.ParamByName(QStringLiteral("nome")).SetAsString(QStringLiteral("D'AVILA%"));
    const TCriteriosTitulos criterios = TCriteriosTitulos::DaConsulta(busca);

    TIBQuery relatorio;
    relatorio.SetDatabase(&Connection->Database1);
    relatorio.SQL().SetText(QStringLiteral("select documento from contasreceber t where ") +
                            criterios.SelecaoIds(QStringLiteral("t")) + QStringLiteral(" order by documento"));
    criterios.AtribuirParametros(relatorio);
    relatorio.Open();
    QStringList docs;
    for (relatorio.First(); !relatorio.Eof(); relatorio.Next()) docs << relatorio.Fields()[0].AsString();
    EXPECT_EQ(docs, (QStringList{"D2", "D3"}));
}

// The console's order as a report can take it: terms on the report's own
// aliases, in their order, direction kept.
TEST(OrdemDosAliases, KeepsOnlyPlainColumnsOfTheGivenAliases) {
    const QStringList aliases{"cr", "c", "ct"};
    const struct {
        const char* Ordem;
        const char* Esperada;
    } casos[] = {
        {"cr.documento, cr.desdobramento", "cr.documento, cr.desdobramento"},
        {"c.anome desc", "c.anome desc"},
        {"cnt.motivo", ""},
        {"p.numero, cr.data_vencto", "cr.data_vencto"},
        {"documento", "documento"},
        {"cr.documento; delete from contasreceber", ""},
        {"1", ""},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(OrdemDosAliases(QString::fromLatin1(c.Ordem), aliases), QString::fromLatin1(c.Esperada)) << c.Ordem;
}
