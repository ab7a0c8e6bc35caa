// A chart of accounts holding every role of the income statement, with the
// reference codes the indicators read (customers, suppliers, stock, the
// costs of sales), on the template database; Lancar posts one entry.
#pragma once

#include "../../qd_negocio/tests/BancoNegocio.h"

#include <QDate>

class TBancoDemonstrativos : public TBancoNegocio {
protected:
    // Account ids of the roles the tests post to.
    enum : int {
        Caixa = 1,
        Clientes = 2,
        Fornecedores = 3,
        Estoque = 4,
        ReceitaMercadorias = 13,
        ReceitaProdutos = 12,
        ImpostosVendas = 18,
        DevolucoesVendas = 16,
        CustoProdutos = 21,
        CustoMercadorias = 22,
        DespesasGerais = 27,
        DespesasVendas = 26,
    };

    TBancoDemonstrativos() {
        const struct {
            int Id;
            const char* Codigo;
            const char* Tipo;
            const char* Cicc;
            const char* Uid;
        } contas[] = {
            {Caixa, "1.1.01", "D", nullptr, nullptr},
            {Clientes, "1.1.02", "D", "1.1.02", nullptr},
            {Fornecedores, "2.1.01", "C", "2.1.01", nullptr},
            {Estoque, "1.1.03", "D", "1.1.03", nullptr},
            {12, "4.1", "C", nullptr, "{8977721F-E338-4F9E-8A60-ED8DB393C844}"},
            {13, "4.2", "C", nullptr, "{5B7CCE1B-16D6-4CCF-ABC7-16ADC0FBBE4A}"},
            {14, "4.3", "C", nullptr, "{B8AA9669-120C-44B0-9B39-F808BF1A3433}"},
            {16, "3.3.1", "D", nullptr, "{381B05DE-E177-4DC9-A290-F34C823DA63C}"},
            {17, "3.3.2", "D", nullptr, "{F738F3FC-C9A0-41CD-BA47-F204F40FFBAD}"},
            {18, "3.3.3", "D", nullptr, "{F01E9F47-48EC-47BD-BBB8-CDFF962C3856}"},
            {21, "3.4.1", "D", "3.1", "{757E414E-EDCC-4F3C-BF22-BA53C65FCF42}"},
            {22, "3.4.2", "D", "3.2", "{CF49F3C0-F9D5-431B-B947-AB31C76A55EC}"},
            {23, "3.4.3", "D", nullptr, "{32CAEBCA-99BB-4A62-A013-B3BC07764CCC}"},
            {26, "3.5.1", "D", nullptr, "{9C8DD302-7822-463B-952A-5BF959F8E467}"},
            {27, "3.5.2", "D", nullptr, "{5F88F21F-F340-47B0-BE63-43140B41459C}"},
            {28, "3.5.3", "D", nullptr, "{1FB593AA-4A95-40E9-A1CD-B8BEA8348312}"},
            {30, "3.6.1", "D", nullptr, "{CAC69C46-36D9-477A-9671-59526001A656}"},
            {31, "4.6.2", "C", nullptr, "{EB2CE1DD-E7A8-45E9-B9DF-D3CC96CA112C}"},
            {33, "4.7.1", "C", nullptr, "{6A7664AF-41F7-4F58-B67D-3E493FA36C1C}"},
            {34, "3.7.2", "D", nullptr, "{CB9DC4A6-EC89-4687-8A48-F006C779BECB}"},
            {36, "4.8.1", "C", nullptr, "{FD75F4E6-778F-4C4E-A774-28388433AC78}"},
            {37, "3.8.2", "D", nullptr, "{7C16F72F-7FCE-4A77-B922-2EA87F7474FA}"},
            {39, "3.9", "D", nullptr, "{3A12F3B7-9CE8-4195-A539-54E3D7FA1233}"},
            {41, "3.10", "D", nullptr, "{DEB5E772-C535-4189-831D-BCFDF4CF75C1}"},
        };
        for (const auto& c : contas)
            Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, "
                                    "codigo_cicc, uid, dt_abertura) values (:i, :c, :c, :t, 'A', :k, :u, '2025-01-01')"),
                     {{QStringLiteral("i"), c.Id},
                      {QStringLiteral("c"), QString::fromLatin1(c.Codigo)},
                      {QStringLiteral("t"), QString::fromLatin1(c.Tipo)},
                      {QStringLiteral("k"), c.Cicc ? QVariant(QString::fromLatin1(c.Cicc)) : QVariant()},
                      {QStringLiteral("u"), c.Uid ? QVariant(QString::fromLatin1(c.Uid)) : QVariant()}});
    }

    // One entry of Valor from Credito to Debito on Dia, of Empresa.
    void Lancar(const QDate& Dia, int Debito, int Credito, double Valor, int Empresa = 1) {
        const qint64 id = ++FUltimo;
        Executar(QStringLiteral("insert into contas_contabeis_trans (row_id, descricao, dt_ocorrencia, empresa_id) "
                                "values (:i, :t, :d, :e)"),
                 {{QStringLiteral("i"), id},
                  {QStringLiteral("t"), QStringLiteral("LANCAMENTO %1").arg(id)},
                  {QStringLiteral("d"), QDateTime(Dia, QTime(10, 0))},
                  {QStringLiteral("e"), Empresa}});
        Executar(QStringLiteral("insert into contas_contabeis_lanc (row_id, codempresa, data, valor, conta_deb_id, "
                                "conta_cred_id, transacao_id) values (:i, :e, :d, :v, :db, :cr, :i)"),
                 {{QStringLiteral("i"), id},
                  {QStringLiteral("e"), Empresa},
                  {QStringLiteral("d"), Dia},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("db"), Debito},
                  {QStringLiteral("cr"), Credito}});
    }

private:
    qint64 FUltimo = 0;
};
