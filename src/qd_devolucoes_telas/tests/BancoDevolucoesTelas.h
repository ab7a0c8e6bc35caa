// The returns screens on the screens' fixture database: their programs in the
// catalogue, a user holding every right on them, logged on, customers,
// products and a sale to put RMAs and requests on.
#pragma once

#include "../../qd_telas_base/tests/BancoTelas.h"

#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <uEventos.h>

#include <QCoreApplication>
#include <QPointer>

class TBancoDevolucoesTelas : public TBancoTelas {
protected:
    TBancoDevolucoesTelas() {
        for (const char* programa : {"RMA", "RMA_MOTIVOS", "CAD_MOTIVO_DEV", "LAN_SOLIC_TROCA", "CLIENTES",
                                     "PRODUTOS", "REL_ACMP_PD_RMA", "NOTASSAIDA", "NOTASCOMPRA"})
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
        NovoUsuario(8, QStringLiteral("GERENTE"));
        Direitos("TTTTTT", 8);
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, atipo, acpf) values "
                                "(10, '1', 'MARIA DA SILVA', 'F', '52998224725')"));
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, atipo, acgc) values "
                                "(11, '1', 'FERRAGENS JOSE LTDA', 'J', '11222333000181')"));
        for (const char* p : {"0010", "0020"})
            Executar(QStringLiteral("insert into produtos (acodproduto, acodempresa, adescricao, aunidade) values "
                                    "(:p, '1', :d, 'UN')"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)},
                      {QStringLiteral("d"), QStringLiteral("FURADEIRA ") + QString::fromLatin1(p)}});
        Executar(QStringLiteral("set generator gen_rma_motivos_id to 100"));
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 8; };
    }
    ~TBancoDevolucoesTelas() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }

    // The screen T, created, shown and active, as its action leaves it.
    template <class T>
    T* Abrir() {
        delete FForm;
        auto* f = TForm::Create<T>();
        FForm = f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QPointer<TForm> FForm;
};
