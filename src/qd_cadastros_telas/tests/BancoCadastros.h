// The financial registries' screens on the screens' fixture database: the
// programs of these screens in the catalogue, a user holding every right on
// them, logged on, and the company settings these screens read.
#pragma once

#include "../../qd_telas_base/tests/BancoTelas.h"

#include <Forms.h>
#include <dmConfig.h>
#include <uQD_Proc.h>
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

    // The address tables of the customer screens: São Paulo with Campinas,
    // its district CENTRO, the street type RUA, the postal code 13015001 and
    // Brazil; the web look-up of codes switched off.
    void Campinas() {
        for (const char* sql : {
                 "insert into regioes (auf, anomeuf, acoduf) values ('SP', 'SAO PAULO', '35')",
                 "insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                 "values (1, 'CAMPINAS', '3509502', 35)",
                 "insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) values (1, 'CENTRO', '3509502')",
                 "insert into tipos_lograd (id, tipo) values (20, 'RUA')",
                 "insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id, cidade_id, aviso_desativado) "
                 "values ('13015001', 20, 'BARAO DE JAGUARA', 'SP', 1, 1, 'F')",
                 "insert into paises (codigo, nome) values ('1058', 'BRASIL')",
             })
            Executar(QString::fromLatin1(sql));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[miscelaneas]\r\nconsultar_cep_auto=0\r\n");
        LiberarLocalConfig();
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
