// The registries of sectors, remote users, coupons and customer groups on the
// screens' fixture database: their programs in the catalogue and user 9
// holding every right on them, logged on.
#pragma once

#include "BancoCadastros.h"

#include <Forms.h>
#include <fmDlgPesquisa.h>
#include <ztButton.h>

#include <QStringList>

#include <functional>

class TBancoRegistrosAuxiliares : public TBancoCadastros {
protected:
    TBancoRegistrosAuxiliares() {
        for (const char* programa : {"SETORES", "USUARIO_REMOTO", "CUPONSDESCONTO", "CAD_GRUPOS_CLI"})
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
        NovoUsuario(9, QStringLiteral("SUPERVISOR"));
        Direitos("TTTTTT", 9);
    }

    void NovoCliente(int Codigo, const QString& Nome, const QVariant& Vendedor = QVariant()) {
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, vendedor_id) "
                                "values (:c, '1', :n, :v)"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("n"), Nome}, {QStringLiteral("v"), Vendedor}});
    }

    // The first column of every row Sql gives, as text.
    QStringList Coluna(const QString& Sql) {
        QStringList r;
        for (const auto& l : Consultar(Sql)) r << l[0].toString();
        return r;
    }

    // The first column of the rows a search dialog lists after Preparar set
    // its field and text; the dialog is then cancelled.
    QStringList Pesquisados(const std::function<void(TfrmDlgPesquisa&)>& Preparar, const std::function<void()>& Abrir) {
        QStringList listados;
        Modais.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
            Preparar(f);
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next()) listados << f.Query1.Fields()[0].AsString();
            return int(mrCancel);
        });
        Abrir();
        return listados;
    }

    QdTeste::TModalRoteirizado Modais;
};
