// The fixture of the money core's tests: the orders' database (company "1",
// its settings as Config, user 7 logged on, a session the objects under test
// write in) and helpers for customers, financial and ledger accounts.
#pragma once

#include "../../qd_pedidos/tests/BancoPedidos.h"

#include <QString>
#include <QVariant>

class TBancoFinanceiro : public TBancoPedidos {
protected:
    // A customer of company "1" with its CPF and CNPJ columns (empty: NULL).
    void NovoTitular(int Codigo, const QString& Cpf, const QString& Cnpj = QString()) {
        NovoCliente(Codigo, QStringLiteral("CLIENTE %1").arg(Codigo),
                    {{QStringLiteral("acpf"), Cpf.isEmpty() ? QVariant() : QVariant(Cpf)},
                     {QStringLiteral("acgc"), Cnpj.isEmpty() ? QVariant() : QVariant(Cnpj)}});
    }
    // A financial account of company "1": a debit ("D") or credit ("C") one.
    void NovaConta(int Id, const QString& Nome, Currency Saldo, const QString& Tipo = QStringLiteral("D"),
                   const QString& Bloqueada = QStringLiteral("F")) {
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, saldoinicial, datacriacao, data_ult_mov, "
                                "tipo, permite_saldo_negat, limite, check_limite, bloqueada, motivo, acodempresa) "
                                "values (:i, :n, '', :s, :s, '2026-01-01', '2026-01-01', :t, 'T', 0, 'F', :b, "
                                "'CONFERENCIA', '1')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), Nome},
                  {QStringLiteral("s"), Saldo.ToDouble()},
                  {QStringLiteral("t"), Tipo},
                  {QStringLiteral("b"), Bloqueada}});
    }
    QString SaldoConta(int Id) {
        return NaSessao(QStringLiteral("select saldo from contas where id = :i"), {{QStringLiteral("i"), Id}});
    }
    // The ledger account with row id Id and code "1.<Id>", analytic.
    void NovaContaContabil(int Id) {
        Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, classificacao) values (:i, :c, "
                                "'CONTA ' || :i, 'A')"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("c"), QStringLiteral("1.%1").arg(Id)}});
    }
    // A statement with parameters in the objects' transaction.
    void NaSessaoExecutar(const QString& Sql, const QVariantMap& Parametros) {
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) q->ParamByName(it.key()).SetValue(*it);
        q->Execute();
    }
    // Every row of Sql in the objects' transaction, columns joined by "|".
    QStringList LinhasNaSessao(const QString& Sql) {
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        q->Open();
        QStringList linhas;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList campos;
            for (int i = 0; i < q->Fields().Count(); ++i) campos << q->Fields()[i].AsString().trimmed();
            linhas << campos.join(u'|');
        }
        return linhas;
    }
};
