// The fixture of the delivery screens: the delivery rules' fixture, the
// screens' program codes with every right for user 10 (logged on), message
// boxes and modal dialogs scripted.
#pragma once

#include "../../qd_entregas/tests_sem_tela/BancoEntregas.h"

#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

class TBancoTelasEntregas : public TBancoEntregas {
protected:
    TBancoTelasEntregas() {
        for (const char* programa : {"LAN_ORD_ENT", "CADROTAS", "MOTORISTAS", "PEDIDOS", "ENTREGADORES", "S_CAD_VEICULO", "VEIC_TIPOS"})
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
        NovoUsuario(10, QStringLiteral("GERENTE"));
        Direitos("TTTTTT", 10);
        // The station's store of screen settings, in the test's own folder.
        FConfigAnterior = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", Pasta.Arquivo(QStringLiteral("config")).toLocal8Bit());
    }
    ~TBancoTelasEntregas() override {
        if (FConfigAnterior.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", FConfigAnterior);
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T>
    T* Abrir() {
        delete FForm;
        auto* f = TForm::Create<T>();
        FForm = f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }
    static void Digitar(QLineEdit* E, const QString& Texto, bool Sair = true) {
        E->setFocus();
        E->selectAll();
        QTest::keyClick(E, Qt::Key_Delete);
        QTest::keyClicks(E, Texto);
        if (Sair) QTest::keyClick(E, Qt::Key_Tab);
    }
    QString Mensagem() {
        const QString texto = Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto;
        Caixas.Limpar();
        return texto;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
    QPointer<TForm> FForm;
    QByteArray FConfigAnterior;
};
