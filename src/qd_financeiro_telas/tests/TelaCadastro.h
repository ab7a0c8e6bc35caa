// The registry screens' fixture: the program key with a user holding every
// right on it, the screen opened and activated, its save run through the
// toolbar with the boxes scripted, and rows read back as text.
#pragma once

#include "../../qd_telas_base/tests/BancoTelas.h"

#include <Forms.h>
#include <QdTelas.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

class TTelaCadastro : public TBancoTelas {
protected:
    explicit TTelaCadastro(std::initializer_list<const char*> Programas) {
        for (const char* p : Programas)
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(9, QStringLiteral("SUPERVISOR"));
        Direitos("TTTTTT", 9);
    }
    ~TTelaCadastro() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class TTela>
    TTela* Abrir() {
        auto* f = TForm::Create<TTela>();
        FForm = f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }
    // The toolbar's save: the box it showed, or "<0 caixas>".
    template <class TTela>
    QString Gravar(TTela* f) {
        f->AtualizarAcoes();
        return QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); });
    }
    // The first column of each row, ";"-joined.
    QString Linhas(const QString& Sql) {
        QStringList r;
        for (const auto& l : Consultar(Sql)) r << l[0].toString();
        return r.join(u';');
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QPointer<TForm> FForm;
};
