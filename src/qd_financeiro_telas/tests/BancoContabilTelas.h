// The ledger screens on the screens' fixture: a small chart of accounts (an
// asset side with cash, a bank and a customer's own account, the passive
// side, expenses), part of the reference chart, and a user holding every
// right, logged on.
#pragma once

#include "../../qd_financeiro/tests/LancamentosGravados.h"
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTreeWidget>

#include <functional>

class TBancoContabilTelas : public TBancoTelas {
protected:
    TBancoContabilTelas() {
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('CONT_CONTABEIS', 'X')"));
        NovoUsuario(8, QStringLiteral("CONTADOR"));
        for (const char* p : {"LAN_DESPESAS", "LAN_RECEITAS", "LAN_FINANCEIROS", "LAN_TRANSF_FIN", "EXC_LAN_FINAN",
                              "MOV_RECURSOS", "CONCIL_BANCARIA"})
            Conceder(8, QLatin1String(p));
        Direitos("TTTTTT", 8);
        const struct {
            int Id;
            const char* Codigo;
            const char* Nome;
            const char* Tipo;
            const char* Classificacao;
            QVariant Mae;
            QVariant CICC;
        } contas[] = {{1, "1", "ATIVO", "D", "S", QVariant(), QStringLiteral("1")},
                      {2, "1.1", "DISPONIVEL", "D", "S", 1, QStringLiteral("1.1.01")},
                      {3, "1.1.1", "CAIXA", "D", "A", 2, QStringLiteral("1.1.01.01")},
                      {4, "1.1.2", "BANCO", "D", "A", 2, QVariant()},
                      {5, "1.1.9", "C-0000001", "D", "A", 2, QVariant()},
                      {6, "2", "PASSIVO", "C", "S", QVariant(), QStringLiteral("2")},
                      {7, "2.1", "CAPITAL", "C", "A", 6, QVariant()},
                      {8, "3", "DESPESAS", "D", "S", QVariant(), QStringLiteral("3")},
                      {9, "3.1", "ALUGUEL", "D", "A", 8, QVariant()}};
        for (const auto& c : contas)
            Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, "
                                    "conta_mae_id, codigo_cicc, dt_abertura) values (:i, :c, :n, :t, :k, :m, :cicc, "
                                    "'2026-01-01')"),
                     {{QStringLiteral("i"), c.Id},
                      {QStringLiteral("c"), QString::fromLatin1(c.Codigo)},
                      {QStringLiteral("n"), QString::fromLatin1(c.Nome)},
                      {QStringLiteral("t"), QString::fromLatin1(c.Tipo)},
                      {QStringLiteral("k"), QString::fromLatin1(c.Classificacao)},
                      {QStringLiteral("m"), c.Mae},
                      {QStringLiteral("cicc"), c.CICC}});
        Executar(QStringLiteral("set generator gen_contas_ctb_id to 100"));
        for (const char* c : {"1", "1.1", "1.1.01", "1.1.01.01", "1.1.02", "2", "3"})
            Executar(QStringLiteral("insert into tabela_cicc (codigo, descricao) values (:c, :d)"),
                     {{QStringLiteral("c"), QString::fromLatin1(c)},
                      {QStringLiteral("d"), QStringLiteral("GRUPO ") + QString::fromLatin1(c)}});
    }
    ~TBancoContabilTelas() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One entry of Valor from the account Credito to Debito (row ids).
    void Lancamento(int Debito, int Credito, double Valor) {
        Executar(QStringLiteral("insert into contas_contabeis_lanc (codempresa, data, valor, conta_deb_id, "
                                "conta_cred_id) values (1, '2026-12-01', :v, :d, :c)"),
                 {{QStringLiteral("v"), Valor}, {QStringLiteral("d"), Debito}, {QStringLiteral("c"), Credito}});
    }
    QStringList Lancamentos() { return TextoLancamentos(Consultar(SqlLancamentosGravados)); }

    // Every node of a tree as "indent code|column 2|column 3", depth first.
    static QStringList Nos(const QTreeWidget& Arvore) {
        QStringList l;
        std::function<void(const QTreeWidgetItem*, int)> visitar = [&](const QTreeWidgetItem* No, int Nivel) {
            l << QString(Nivel * 2, u' ') + No->text(0) + u'|' + No->text(2) + u'|' + No->text(3);
            for (int i = 0; i < No->childCount(); ++i) visitar(No->child(i), Nivel + 1);
        };
        for (int i = 0; i < Arvore.topLevelItemCount(); ++i) visitar(Arvore.topLevelItem(i), 0);
        return l;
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
