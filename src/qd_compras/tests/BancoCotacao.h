// The fixture of the quotation tests: the purchasing fixture with the
// company's row, two suppliers that have a tax number and an e-mail, three
// products with a purchase unit, and a supervisor logged on (deleting
// quotation rows needs one).
#pragma once

#include "BancoCompras.h"

#include <uEventos.h>

class TBancoCotacao : public TBancoCompras {
protected:
    TBancoCotacao() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc) values ('1', "
                                "'LOJA UM LTDA', 'LOJA UM', '12345678000195')"));
        NovoFornecedor(1, QStringLiteral("ACME LTDA"),
                       {{QStringLiteral("acgc"), QStringLiteral("11222333000181")},
                        {QStringLiteral("aemail"), QStringLiteral("vendas@acme.com.br")},
                        {QStringLiteral("afantasia"), QStringLiteral("ACME")}});
        NovoFornecedor(2, QStringLiteral("BETA DISTRIBUIDORA"),
                       {{QStringLiteral("acgc"), QStringLiteral("44555666000172")},
                        {QStringLiteral("aemail"), QStringLiteral("compras@beta.com.br")},
                        {QStringLiteral("afantasia"), QStringLiteral("BETA")}});
        for (const char* codigo : {"0001", "0002", "0003"})
            NovoProduto(QLatin1String(codigo), {{QStringLiteral("aunidade"), QStringLiteral("UN")}});
        NovoUsuario(7, QStringLiteral("MARIA"));
        Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 7"));
        Logar(7);
        // What the start-up gives the event logger.
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 7; };
    }
    ~TBancoCotacao() override {
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }

    // Offers as the portal writes them, straight into the table: (item's
    // product, supplier) -> price and quantity available.
    void Oferta(int CotacaoId, const QString& Produto, int Fornecedor, const QVariant& Preco,
                const QVariant& Disponivel = QVariant()) {
        Executar(QStringLiteral("update cotacao_forn cf set vr_unit = :v, qtde_disponivel = :d where cod_fornecedor = "
                                ":f and cotacao_item_id = (select row_id from cotacao_itens where cotacao_id = :c and "
                                "acodproduto = :p)"),
                 {{QStringLiteral("v"), Preco},
                  {QStringLiteral("d"), Disponivel},
                  {QStringLiteral("f"), Fornecedor},
                  {QStringLiteral("c"), CotacaoId},
                  {QStringLiteral("p"), Produto}});
    }
};
