#include "BancoBalcao.h"

#include <ActnList.h>
#include <CustomEdit.h>
#include <QdFotos.h>
#include <ztDBEdits.h>
#include <fmDlgConsultaSituacaoCliente.h>
#include <repSituacaoCliente.h>

#include <QTabWidget>

namespace tst_fmDlgConsultaSituacaoCliente_impl {

class TfrmDlgConsultaSituacaoClienteTest : public TBancoBalcao {
protected:
    TfrmDlgConsultaSituacaoClienteTest() {
        Executar(QStringLiteral("update tabparam set njurosmora = 2, npercmulta = 2"));
        TabEnter(false);  // reloads Config with the rates
        NovoCliente({1, "ANA MARIA"});
        NovaConta(101, 1, false);
        NovoUsuario(5, QStringLiteral("BALCAO"));
    }
    // User 5 logged on with access to exactly these programs.
    void Direito(std::initializer_list<const char*> Programas) {
        for (const char* p : Programas)
            Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) "
                                    "values (5, :p, 'T') matching (acodusuario, acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        Logar(5);
    }
};

TEST(CalcularEncargosAtraso, InterestByThirtyDayMonthAndTheFineOnlyWhenLate) {
    const TDateTime hoje = EncodeDate(2026, 12, 13);
    const struct {
        const char* Nome;
        TDateTime Vencimento;
        const char *Desconto, *Pago;
        int Dias;
        const char *Juros, *Multa, *EmAberto;
    } casos[] = {
        {"30 days late", hoje - 30, "0", "0", 30, "2", "2", "104"},
        {"15 days, part paid and a discount", hoje - 15, "1", "50", 15, "1", "2", "52"},
        {"due today", hoje, "0", "0", 0, "0", "0", "0"},
        {"not yet due", hoje + 3, "0", "0", -3, "0", "0", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TEncargosAtraso e = CalcularEncargosAtraso(c.Vencimento, hoje, Currency(100), StrToCurr(c.Desconto),
                                                         StrToCurr(c.Pago), 2, 2);
        EXPECT_EQ(e.DiasAtraso, c.Dias);
        EXPECT_EQ(e.Juros, StrToCurr(c.Juros));
        EXPECT_EQ(e.Multa, StrToCurr(c.Multa));
        EXPECT_EQ(e.EmAberto, StrToCurr(c.EmAberto));
    }
}

// A title of 100,00 thirty days late under 2 % a month and a 2 % fine.
TEST_F(TfrmDlgConsultaSituacaoClienteTest, OverdueTitleShowsInterestFineAndTotalToPay) {
    Direito({"ABA_FINAC_STCLI", "ABA_CP_FP_STCLI"});
    NovoTitulo(1, 1, 30, "100.00");
    NovoTitulo(2, 1, 0, "40.00");  // due today: to fall due, not overdue
    QStringList linha;
    QString qtdEmAtraso, total, qtdAVencer, vrAVencer, limite;
    QWidget* pagina = nullptr;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgConsultaSituacaoCliente&>(Form);
        pagina = f.pgcSituacao->currentWidget();
        TDataSet& t = *f.qryTitulosEmAtraso->GetDataSet();
        for (const char* campo : {"DOCUMENTO", "DIASATRASO", "VR_JUROS", "VR_MULTA", "VR_EMABERTO"})
            linha << t.FieldByName(QString::fromLatin1(campo)).DisplayText();
        qtdEmAtraso = f.edtQtdEmAtraso->Text();
        total = f.edtTotalEmAtraso->Text();
        qtdAVencer = f.edtQtdAVencer->Text();
        vrAVencer = f.edtVrAVencer->Text();
        limite = f.findChild<TDBEdit*>(QStringLiteral("edtConta_limite"))->text();
        EXPECT_EQ(pagina, f.tabFinanceiro);
        FotografarWidget(f, QStringLiteral("situacao_cliente"));
        return int(mrOk);
    });
    TfrmDlgConsultaSituacaoCliente::Executar(1);
    EXPECT_EQ(linha.join(u'|'), QStringLiteral("DOC1|30|2,00|2,00|104,00"));
    EXPECT_EQ(qtdEmAtraso, QStringLiteral("1"));
    EXPECT_EQ(total, QStringLiteral("R$ 104,00"));
    EXPECT_EQ(qtdAVencer, QStringLiteral("1"));
    EXPECT_EQ(vrAVencer, QStringLiteral("R$ 40,00"));
    EXPECT_EQ(limite, QStringLiteral("500,00"));
}

TEST_F(TfrmDlgConsultaSituacaoClienteTest, WithoutTheFinancialRightItsPageAndReportSectionsAreHidden) {
    Direito({});
    NovoTitulo(1, 1, 30, "100.00");
    FModal.Esperar([](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgConsultaSituacaoCliente&>(Form);
        EXPECT_FALSE(f.pgcSituacao->isTabVisible(f.pgcSituacao->indexOf(f.tabFinanceiro)));
        EXPECT_FALSE(f.actFinanceiro->Enabled());
        EXPECT_FALSE(f.pgcSituacao->isTabVisible(f.pgcSituacao->indexOf(f.tabComprasPorPgto)));
        EXPECT_EQ(f.pgcSituacao->currentWidget(), f.tabProdutosComprados);
        return int(mrCancel);
    });
    TfrmDlgConsultaSituacaoCliente::Executar(1);
}

class TRelSituacao : public TqrSituacaoCliente {
public:
    QStringList Linhas() {
        GerarLinhas();
        return qrsStringsBand->Items;
    }
};

// Titles' summary, credit situation and overdue titles need "ABA_FINAC_STCLI".
TEST_F(TfrmDlgConsultaSituacaoClienteTest, ReportLeavesOutTheFinancialSectionsWithoutTheRight) {
    NovoTitulo(1, 1, 30, "100.00");
    const struct {
        const char* Nome;
        bool Financeiro;
    } casos[] = {{"with the right", true}, {"without it", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        if (c.Financeiro) Direito({"ABA_FINAC_STCLI"});
        else Executar(QStringLiteral("delete from tabperm where acodusuario = 5")), Logar(5);
        TRelSituacao rel;
        rel.CodCliente = 1;
        QStringList titulos;
        for (const QString& l : rel.Linhas())
            if (l.startsWith(QStringLiteral("<h1>"))) titulos << l.mid(4).trimmed();
        QStringList esperados = {QStringLiteral("Dados do Cliente"), QStringLiteral("Dados da Conta")};
        if (c.Financeiro)
            esperados << QStringLiteral("Resumo dos Títulos") << QStringLiteral("Situacao Financeira");
        esperados << QStringLiteral("Média de Compra (Últimos 4 meses)") << QStringLiteral("Média de Compras (Maior x Menor)");
        if (c.Financeiro) esperados << QStringLiteral("Titulos em atraso");
        EXPECT_EQ(titulos, esperados);
    }
}

TEST_F(TfrmDlgConsultaSituacaoClienteTest, ReportRefusesAnUnknownCustomer) {
    TRelSituacao rel;
    rel.CodCliente = 999;
    try {
        rel.Linhas();
        FAIL() << "no error";
    } catch (const uAppCore::ERecNotFoundError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cliente não localizado ou não cadastrado."));
    }
}

}  // namespace tst_fmDlgConsultaSituacaoCliente_impl
