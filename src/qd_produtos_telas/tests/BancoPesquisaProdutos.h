// The product screens' tests on the screens' fixture database: company "1"
// with codes of 4 digits, identified by code, no packing slips; products
// written straight into the tables with stock in the store (sector 1) and
// its fiscal twin (1001).
#pragma once

#include "../../qd_telas_base/tests/PesquisaTelas.h"

#include <QdTelas.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>

#include <QVariantMap>

class TBancoPesquisaProdutos : public TBancoPesquisa {
protected:
    TBancoPesquisaProdutos() {
        Parametro(QStringLiteral("qtdedigcodproduto = 4, lreferenciaoucodigo = 'F', permite_emissao_romaneio = 'F', "
                                 "cod_cliente = 0, exibir_precos_ab = 'T', exibir_precos_atacado = 'T'"));
        GetLocalConfig().SetUsarCodBarras(false);
        // The program's clock on the database's today: prices are aged by both.
        const fb::Row hoje = Consultar(QStringLiteral("select extract(year from current_date), extract(month from "
                                                      "current_date), extract(day from current_date) from "
                                                      "rdb$database"))[0];
        QdTeste::Relogio().Definir(EncodeDate(hoje[0].toInt(), hoje[1].toInt(), hoje[2].toInt()) + 0.5);
    }
    // Company "1"'s settings, reloaded into Config.
    void Parametro(const QString& Atribuicao) {
        Executar(QStringLiteral("update tabparam set ") + Atribuicao + QStringLiteral(" where acodempresa = '1'"));
        Config = nullptr;
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
    }
    // A saleable, active product in the price list, priced 10 (A 9, B 8),
    // with Estoque in the store and its twin; Outros sets other columns.
    void NovoProduto(const QString& Codigo, const QString& Descricao, double Estoque = 5,
                     const QVariantMap& Outros = {}) {
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, "
                                "alegendaaliquota, aposicaoaliquota, lbalanco, linativo, lsainalistadeprecos, "
                                "acodbarras, areferencia, nestoqatual, nprecovenda, nprecovendaliq, npreco_a, npreco_b) "
                                "values (:id, '1', :c, :d, '1', 'F', '00', 'F', 'F', 'T', :b, :r, :e, 10, 9.5, 9, 8)"),
                 {{QStringLiteral("id"), ++FUltimoId},
                  {QStringLiteral("c"), Codigo},
                  {QStringLiteral("d"), Descricao},
                  {QStringLiteral("b"), QStringLiteral("789") + Codigo},
                  {QStringLiteral("r"), QStringLiteral("REF-") + Codigo},
                  {QStringLiteral("e"), Estoque}});
        for (auto it = Outros.cbegin(); it != Outros.cend(); ++it)
            Executar(QStringLiteral("update produtos set %1 = :v where acodproduto = :c").arg(it.key()),
                     {{QStringLiteral("v"), it.value()}, {QStringLiteral("c"), Codigo}});
        for (int setor : {1, 1001})
            Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) "
                                    "values ('1', :c, :s, :e)"),
                     {{QStringLiteral("c"), Codigo}, {QStringLiteral("s"), setor}, {QStringLiteral("e"), Estoque}});
    }
    // Similar both ways.
    void Semelhantes(const QString& A, const QString& B) {
        Executar(QStringLiteral("insert into produtos_semelhantes values (:a, :b, 'B')"),
                 {{QStringLiteral("a"), A}, {QStringLiteral("b"), B}});
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
    int FUltimoId = 0;
};
