// The invoices' fixture: customer 7 with its own account (507) and a credit
// account (607), sale notes to group and an open title.
#pragma once

#include "BancoReceber.h"

#include <uContaItemGen.h>

class TBancoFaturas : public TBancoReceber {
protected:
    TBancoFaturas() {
        ContaDoCliente(7);
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, bloqueada, acodempresa) values "
                                "(607, 'CREDITO 7', '607', 500, 'C', 'F', '1')"));
        Executar(QStringLiteral("update cliente set conta_credito_id = 607 where acodcliente = 7"));
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro) "
                                "values (8, 'JOSE DA SILVA', '1', 'N')"));
    }
    // An issued sale note of customer Cliente (astatus "E" unless told).
    void Nota(int Id, double Valor, double Iss = 0, const char* Especie = "N", int Cliente = 7,
              const char* Status = "E") {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, especie, documento, astatus, dvenda, "
                                "acodcliente, valor_contabil, vr_iss) values (:id, '1', 'S', '55', :e, :id, :s, "
                                "'2026-12-01 10:00', :c, :v, :i)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Especie)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("i"), Iss}});
    }
    // An open title of customer 7 in situation "O", issued on 01/12/2026.
    void Titulo(int Id, double Valor) {
        Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, "
                                "data_emissao, data_vencto, status, situacao, valor_nominal, valor_original, "
                                "acodempresa) values (:id, :doc, 'A', 'D', 7, '2026-12-01', '2026-12-31', 'A', 'O', "
                                ":v, :v, '1')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("doc"), QStringLiteral("CR%1").arg(Id)},
                  {QStringLiteral("v"), Valor}});
    }
    static TContaItemGen Linha(const char* Tipo, TDateTime Vencto, double Valor) {
        TContaItemGen l;
        l.TipoDoc = QLatin1String(Tipo);
        l.DataEmissao = EncodeDate(2026, 12, 10);
        l.DataVencimento = Vencto;
        l.Valor = Currency(Valor);
        return l;
    }
    // The invoice's instalments as "document|letter|due|real due|value|kind".
    QStringList Parcelas(int Fatura) {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select documento, desdobramento, data_vencto, data_vencto_real, "
                                                      "valor_nominal, especie from contasreceber where fatura_id = :f "
                                                      "order by especie, desdobramento"),
                                       {{QStringLiteral("f"), Fatura}}))
            linhas << QStringLiteral("%1|%2|%3|%4|%5|%6")
                          .arg(VarToStr(l[0]), VarToStr(l[1]),
                               FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(l[2])),
                               FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(l[3])),
                               FormatFloat(QStringLiteral("0.00"), VarToFloat(l[4])), VarToStr(l[5]));
        return linhas;
    }
};
