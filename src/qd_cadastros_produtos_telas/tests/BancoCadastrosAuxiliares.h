// The fixture of the product registries' look-ups and screens: the product
// registry's fixture plus a few groups, subgroups, units, states, ANP codes,
// suppliers and brands, and a current folder of its own for the grids'
// layout files.
#pragma once

#include "../../qd_telas_base/tests/PesquisaRoteirizada.h"
#include "BancoCadastrosProdutos.h"

#include <Forms.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

class TBancoCadastrosAuxiliares : public TBancoCadastrosProdutos {
protected:
    TBancoCadastrosAuxiliares() {
        const char* const Linhas[] = {
            "insert into classes (acodclasse, adescricao) values (1, 'FERRAMENTAS MANUAIS')",
            "insert into classes (acodclasse, adescricao) values (2, 'FERRAMENTAS ELÉTRICAS')",
            "insert into classes (acodclasse, adescricao) values (7, 'JARDINAGEM')",
            "insert into subclasses (acodsubclasse, adescricao) values (301, 'PARAFUSOS')",
            "insert into subclasses (acodsubclasse, adescricao) values (302, 'PREGOS')",
            "insert into subclasses (acodsubclasse, adescricao) values (303, 'BUCHAS')",
            "insert into unidades_medida (id, unidade, descricao, venda_fracionada) values (1, 'UN', 'UNIDADE', 'F')",
            "insert into unidades_medida (id, unidade, descricao, venda_fracionada) values (2, 'UND', 'UNIDADE "
            "AVULSA', 'F')",
            "insert into unidades_medida (id, unidade, descricao, venda_fracionada) values (3, 'KG', 'QUILOGRAMA', 'T')",
            "insert into regioes (auf, anomeuf, acoduf) values ('SP', 'SÃO PAULO', '35')",
            "insert into regioes (auf, anomeuf, acoduf) values ('SC', 'SANTA CATARINA', '42')",
            "insert into regioes (auf, anomeuf, acoduf) values ('PR', 'PARANÁ', '41')",
            "insert into anp (id, codigo, descricao) values (10, 320102001, 'GASOLINA C COMUM')",
            "insert into anp (id, codigo, descricao) values (11, 210203001, 'GLP')",
            "insert into anp (id, codigo, descricao) values (12, 620501001, 'ÓLEO LUBRIFICANTE ACABADO PARA MOTORES "
            "A GASOLINA E ETANOL, AUTOMOTIVOS, DE QUATRO TEMPOS, EMBALADO PARA VENDA A VAREJO, GRAU SAE 20W50')",
            "insert into fornecedor (acodfornecedor, arazaosocial) values (31, 'DISTRIBUIDORA NORTE LTDA')",
            "insert into fornecedor (acodfornecedor, arazaosocial) values (32, 'DISTRIBUIDORA SUL LTDA')",
            "insert into fornecedor (acodfornecedor, arazaosocial) values (33, 'METALURGICA FORTE SA')",
            "insert into marcas (id, descricao, cod_fabricante) values (1, 'FORTEX', 33)",
            "insert into marcas (id, descricao, cod_fabricante) values (2, 'HIDROMAX', null)",
            "insert into marcas (id, descricao, cod_fabricante) values (3, 'AÇOPLUS', 31)",
            "insert into marcas_fornecedores (id, marca_id, cod_fornecedor) values (1, 1, 31)",
            "insert into marcas_fornecedores (id, marca_id, cod_fornecedor) values (2, 1, 32)",
            "insert into marcas_fornecedores (id, marca_id, cod_fornecedor) values (3, 2, 32)",
        };
        for (const char* l : Linhas) Executar(QString::fromUtf8(l));
        for (const char* programa : {"CLASSES", "SUBCLASSES", "UNIDADES_MEDIDA", "MARCAS", "REGIOES", "FORNECEDORES"})
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
        NovoUsuario(8, QStringLiteral("GERENTE"));
        Direitos("TTTTTT", 8);
    }
    ~TBancoCadastrosAuxiliares() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    // Types Texto into the edit E (replacing what it held) and leaves it.
    static void Digitar(QLineEdit* E, const QString& Texto, bool Sair = true) {
        E->setFocus();
        E->selectAll();
        QTest::keyClick(E, Qt::Key_Delete);
        QTest::keyClicks(E, Texto);
        if (Sair) QTest::keyClick(E, Qt::Key_Tab);
    }
    // The only message box shown since the last look, and the list emptied.
    QString Mensagem() {
        const QString texto = Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto;
        Caixas.Limpar();
        return texto;
    }
    QString Valor(const QString& Sql, const fb::ParamValues& Params = {}) {
        const auto linhas = Consultar(Sql, Params);
        return linhas.isEmpty() ? QStringLiteral("<none>") : linhas[0][0].toString().trimmed();
    }

    QPointer<TForm> FForm;

    PesquisaRoteirizada::TPastaCorrente FPastaCorrente;
    QdTeste::TModalRoteirizado FModal;
};
