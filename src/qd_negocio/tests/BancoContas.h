// Financial accounts, groups and grants in the domain's words, over any
// fixture database (Base): the business objects' one, the screens' one.
#pragma once

#include <DateUtils.h>
#include <QdFixtureBanco.h>
#include <Variants.h>

#include <QString>
#include <QVariant>

struct TNovaConta {
    QString Nome = QStringLiteral("CAIXA");
    QString Tipo = QStringLiteral("D");
    double Saldo = 0;
    bool PermiteNegativo = true;
    double Limite = 0;
    bool CheckLimite = false;
    bool Bloqueada = false;
    QVariant ClienteID{};
    QVariant GrupoID{};
    QString Empresa = QStringLiteral("1");
};

template <class Base>
class TContasFixture : public Base {
protected:
    using Base::Consultar;
    using Base::Executar;

    // Opened on 2 January 2026; blocked ones for "CHEQUE DEVOLVIDO".
    int NovaConta(const TNovaConta& C) {
        const int Id = ++FUltimoId;
        Executar(QStringLiteral(
                     "insert into contas (id, nome, numero, saldo, saldoinicial, datacriacao, data_ult_mov, tipo, "
                     "permite_saldo_negat, limite, check_limite, bloqueada, motivo, cliente_id, acodempresa, grupo_id) "
                     "values (:id, :nome, '1', :saldo, :saldo, :data, :data, :tipo, :neg, :limite, :check, :bloq, "
                     "'CHEQUE DEVOLVIDO', :cliente, :empresa, :grupo)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("nome"), C.Nome},
                  {QStringLiteral("saldo"), C.Saldo},
                  {QStringLiteral("data"), QVariant::fromValue(EncodeDate(2026, 1, 2))},
                  {QStringLiteral("tipo"), C.Tipo},
                  {QStringLiteral("neg"), C.PermiteNegativo ? QStringLiteral("T") : QStringLiteral("F")},
                  {QStringLiteral("limite"), C.Limite},
                  {QStringLiteral("check"), C.CheckLimite ? QStringLiteral("T") : QStringLiteral("F")},
                  {QStringLiteral("bloq"), C.Bloqueada ? QStringLiteral("T") : QStringLiteral("F")},
                  {QStringLiteral("cliente"), C.ClienteID},
                  {QStringLiteral("empresa"), C.Empresa},
                  {QStringLiteral("grupo"), C.GrupoID}});
        return Id;
    }
    int NovoGrupo(const QString& Nome, const QVariant& GrupoID = QVariant()) {
        return NovaConta({.Nome = Nome, .Tipo = QStringLiteral("G"), .GrupoID = GrupoID});
    }
    void Permissao(int Conta, int Usuario, bool Permite, bool Nega) {
        Executar(QStringLiteral("insert into contas_permissoes (conta_id, acodusuario, lpermite_acesso, lnega_acesso) "
                                "values (:c, :u, :p, :n)"),
                 {{QStringLiteral("c"), Conta},
                  {QStringLiteral("u"), Usuario},
                  {QStringLiteral("p"), Permite ? QStringLiteral("T") : QStringLiteral("F")},
                  {QStringLiteral("n"), Nega ? QStringLiteral("T") : QStringLiteral("F")}});
    }
    QString Valor(const QString& Sql, const fb::ParamValues& Params = {}) {
        const auto linhas = Consultar(Sql, Params);
        return linhas.isEmpty() ? QStringLiteral("<none>") : VarToStr(linhas[0][0]);
    }
    QString Saldo(int Id) {
        return Valor(QStringLiteral("select saldo from contas where id = :i"), {{QStringLiteral("i"), Id}});
    }

    int FUltimoId = 100;
};
