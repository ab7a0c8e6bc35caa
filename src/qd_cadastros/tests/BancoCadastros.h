// The financial registries' screens on the screens' fixture database: the
// programs of these screens in the catalogue, a user holding every right on
// them, logged on, and the company settings these screens read.
#pragma once

#include "../../qd_interface/tests/BancoTelas.h"

#include <Forms.h>
#include <QdTelas.h>

#include <QCoreApplication>
#include <QPointer>

class TBancoCadastros : public TBancoTelas {
protected:
    TBancoCadastros() {
        for (const char* programa : {"BANCOS", "CATEGORIAS", "DESC_PADRAO"})
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
        NovoUsuario(8, QStringLiteral("GERENTE"));
        Direitos("TTTTTT", 8);
    }
    ~TBancoCadastros() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A company setting of tabparam, and Config read again.
    void Ajustar(const QString& Coluna, const QVariant& Valor) {
        Executar(QStringLiteral("update tabparam set %1 = :v where acodempresa = '1'").arg(Coluna),
                 {{QStringLiteral("v"), Valor}});
        Config = nullptr;
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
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
