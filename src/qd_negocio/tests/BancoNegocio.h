// The fixture the business objects' tests start from: the settings library's
// (a copy of the template database as the process-wide connection, the data
// services, a current company), plus a session for objects that write.
#pragma once

#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <dmConnection.h>

class TBancoNegocio : public TBancoConfiguracoes {
protected:
    using TBancoConfiguracoes::TBancoConfiguracoes;

    // A session with its transaction started; the test commits it.
    IConnectionSessionPtr NovaSessaoIniciada() {
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        return sessao;
    }

    // A state with its IBGE code (Null: none).
    void NovaRegiao(const QString& UF, const QVariant& CodUF) {
        Executar(QStringLiteral("insert into regioes (auf, anomeuf, acoduf) values (:u, :u, :c)"),
                 {{QStringLiteral("u"), UF}, {QStringLiteral("c"), CodUF}});
    }
    void NovaCidade(int Id, const QString& Nome, const QString& CodIBGE, int CodUF) {
        Executar(QStringLiteral("insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                                "values (:i, :n, :c, :u)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), Nome},
                  {QStringLiteral("c"), CodIBGE},
                  {QStringLiteral("u"), CodUF}});
    }
};
