// The instalment frames on the NF-e fixture (today 13/12/2026): splitting a
// total over the grid, the three modes, the refusals before the grid
// changes, the saved mode of the user, and the complete frame's cheque and
// bank-slip rules.
#include "../../qd_nfe/tests/EmissaoNFeTeste.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <StdCtrls.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <frLancarCheques.h>
#include <frLancarChequesCompleto.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>

namespace tst_frLancarCheques_impl {

using uQD_Classes::EValidationError;

TDateTime Dia(int D, int M, int A = 2026) { return EncodeDate(A, M, D); }

class TfrmLancarChequesTest : public TEmissaoNFeTeste {
protected:
    TfrmLancarChequesTest() : FConfigAnterior(qgetenv("XDG_CONFIG_HOME")) {
        // The user's saved mode lives in a store of the test's own.
        qputenv("XDG_CONFIG_HOME", Pasta.Caminho().toLocal8Bit());
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('237', 'BRADESCO')"));
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, conta, dig_conta, agencia, "
                                "dig_agencia) values (3, 'COBRANCA BRADESCO', '237', '12345', '6', '0987', '1')"));
    }
    ~TfrmLancarChequesTest() override { qputenv("XDG_CONFIG_HOME", FConfigAnterior); }

    // The grid in due-date order: "vencimento=valor dias", one row a line.
    static QString Grade(TfrmLancarCheques& F) {
        QStringList linhas;
        TDataSet& d = F.cdsCheques;
        for (d.First(); !d.Eof(); d.Next())
            linhas << FormatDateTime(QStringLiteral("dd/mm/yyyy"), d.FieldByName(QStringLiteral("DataVencimento")).AsDateTime()) +
                          u'=' + FormatCurr(QStringLiteral(",0.00"), d.FieldByName(QStringLiteral("Valor")).AsCurrency()) +
                          u' ' + d.FieldByName(QStringLiteral("Dias")).AsString();
        return linhas.join(u'|');
    }
    // One instalment due on Vencimento in the frame's current mode.
    static void Adicionar(TfrmLancarCheques& F, TDateTime Vencimento, double Valor = 0) {
        F.edtData->SetAsDateTime(Vencimento);
        F.edtValorCheque->SetAsFloat(Valor);
        F.btnAdicionarChqClick();
    }

    QdTeste::TPastaTemporaria Pasta;
    QByteArray FConfigAnterior;
};

// The splits: the remainder goes to the row added last, even when
// its due date is the earliest; rounding that would exceed the total is cut.
TEST_F(TfrmLancarChequesTest, GerarParcelasSplitsTheTotalOverTheRowsInTheOrderAdded) {
    const struct {
        double Total;
        const char* Esperado;
    } casos[] = {
        {100.00, "10/01/2027=33,34 28|12/01/2027=33,33 30|11/02/2027=33,33 60"},
        {0.05, "10/01/2027=0,03 28|12/01/2027=0,01 30|11/02/2027=0,01 60"},
        {0.02, "10/01/2027=0,02 28|12/01/2027=0,00 30|11/02/2027=0,00 60"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Total);
        TfrmLancarCheques f;
        f.SetValorTotal(Currency(c.Total));
        Adicionar(f, Dia(12, 1, 2027));
        Adicionar(f, Dia(11, 2, 2027));
        Adicionar(f, Dia(10, 1, 2027));
        f.btnGerarParcelasClick();
        EXPECT_EQ(Grade(f), QString::fromLatin1(c.Esperado));
        EXPECT_EQ(f.GetValorParcelado(), Currency(c.Total));
    }
}

// Automatic mode: the count and interval from the start date; values stay 0
// until the split; a second "+" replaces the series.
TEST_F(TfrmLancarChequesTest, AutomaticModeDatesTheSeriesFromTheStartDate) {
    TfrmLancarCheques f;
    f.DataTransacao = QVariant::fromValue(Dia(1, 3, 2027));
    f.radAuto->setChecked(true);
    f.radAutoClick();
    EXPECT_EQ(f.lblQtdeDias->text(), QStringLiteral("Parcelas:"));
    EXPECT_EQ(f.lblDataVencto->text(), QStringLiteral("Dias:"));
    EXPECT_FALSE(f.edtValorCheque->isEnabled());
    f.SetValorTotal(Currency(10));
    f.edtQtdeParcelas->setValue(3);
    f.edtDiasAuto->SetAsInteger(30);
    Adicionar(f, Dia(1, 3, 2027));
    EXPECT_EQ(Grade(f), QStringLiteral("31/03/2027=0,00 30|30/04/2027=0,00 60|30/05/2027=0,00 90"));
    f.btnGerarParcelasClick();
    EXPECT_EQ(Grade(f), QStringLiteral("31/03/2027=3,33 30|30/04/2027=3,33 60|30/05/2027=3,34 90"));

    f.edtQtdeParcelas->setValue(2);
    Adicionar(f, Dia(1, 3, 2027));
    EXPECT_EQ(Grade(f), QStringLiteral("31/03/2027=0,00 30|30/04/2027=0,00 60"));
}

// Every refusal leaves the grid as it was.
TEST_F(TfrmLancarChequesTest, AddingRefusesWhatTheDocumentCannotTake) {
    const struct {
        const char* Caso;
        double Total;
        bool Lancar;         // launch mode, else generate
        double Parcelado;    // split total shown
        double Valor;        // amount typed
        TDateTime Vencimento;
        QVariant Transacao;  // the host's date; Null: today
        int Perfil;          // customer profile
        const char* Erro;    // "" accepted
    } casos[] = {
        {"sem total", 0, false, 0, 0, Dia(13, 12), QVariant(), 0, "O valor a parcelar ainda não foi informado"},
        {"ontem", 100, false, 0, 0, Dia(12, 12), QVariant(), 0,
         "A data da parcela não pode ser anterior à data da transação"},
        {"hoje sem data da transação", 100, false, 0, 0, Dia(13, 12), QVariant(), 0, ""},
        // The host's date with a time of day is later than the due date's midnight.
        {"hoje com hora da transação", 100, false, 0, 0, Dia(13, 12),
         QVariant::fromValue(TDateTime(Dia(13, 12).Value() + 0.5)), 0,
         "A data da parcela não pode ser anterior à data da transação"},
        {"60 de 100 sem parcelado", 100, true, 0, 60, Dia(20, 12), QVariant(), 0, ""},
        {"60 de 100 com 50 parcelado", 100, true, 50, 60, Dia(20, 12), QVariant(), 0,
         "Valor do pgto excede o valor do documento"},
        {"perfil 1 aceita mais", 100, true, 50, 60, Dia(20, 12), QVariant(), 1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QStringLiteral("cod_cliente = %1").arg(c.Perfil));
        TfrmLancarCheques f;
        f.DataTransacao = c.Transacao;
        f.radLancar->setChecked(c.Lancar);
        f.radAutoClick();
        f.SetValorTotal(Currency(c.Total));
        f.SetValorParcelado(Currency(c.Parcelado));
        f.edtData->SetAsDateTime(c.Vencimento);
        f.edtValorCheque->SetAsFloat(c.Valor);
        if (*c.Erro) {
            EXPECT_TRUE(QdTeste::Lanca<EValidationError>([&] { f.btnAdicionarChqClick(); }, QString::fromUtf8(c.Erro)));
            EXPECT_EQ(f.cdsCheques.RecordCount(), 0);
        } else {
            f.btnAdicionarChqClick();
            EXPECT_EQ(f.cdsCheques.RecordCount(), 1);
            EXPECT_EQ(f.cdsCheques.FieldByName(QStringLiteral("Valor")).AsCurrency(), Currency(c.Valor));
        }
    }
    Parametro(QStringLiteral("cod_cliente = 0"));
}

TEST_F(TfrmLancarChequesTest, SplittingAnEmptyGridAndClearingIt) {
    TfrmLancarCheques f;
    f.SetValorTotal(Currency(100));
    EXPECT_TRUE(QdTeste::Lanca<EValidationError>([&] { f.btnGerarParcelasClick(); },
                                                 QString::fromUtf8("Não é possível gerar os cheques. Não há cheques lançados")));
    Adicionar(f, Dia(20, 12));
    f.btnGerarParcelasClick();
    EXPECT_EQ(f.GetValorParcelado(), Currency(100));
    f.btnLimparClick();
    EXPECT_EQ(f.cdsCheques.RecordCount(), 0);
    EXPECT_EQ(f.GetValorParcelado(), Currency());
}

// Leaving the days edit dates the next instalment from the host's date.
TEST_F(TfrmLancarChequesTest, DaysFromTheTransactionDateGiveTheDueDate) {
    TfrmLancarCheques f;
    f.DataTransacao = QVariant::fromValue(Dia(1, 12));
    ASSERT_TRUE(QdTeste::Ativar(&f));
    f.edtQtdeDias->setFocus();
    f.edtQtdeDias->SetText(QStringLiteral("45"));
    f.edtData->setFocus();
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.edtData->AsDateTime()), QStringLiteral("15/01/2027"));
    // In generate mode Enter on the due date adds.
    EXPECT_TRUE(f.btnAdicionarChq->Default());
}

// The first use under an account starts in generate mode and stores 2;
// every later use starts in automatic mode.
TEST_F(TfrmLancarChequesTest, TheSavedModeIsTheUsersLaterChoice) {
    {
        TfrmLancarCheques f;
        f.AplicarModo();
        EXPECT_TRUE(f.radGerarCheques->isChecked());
    }
    QVariant gravado;
    ASSERT_TRUE(TConfig::LerRegistro(QStringLiteral("Software\\Balvenforge\\Quindora"),
                                     QStringLiteral("TipoLancamentoCheques"), 4, gravado));
    EXPECT_EQ(gravado.toInt(), 2);
    TfrmLancarCheques f;
    f.AplicarModo();
    EXPECT_TRUE(f.radAuto->isChecked());
    EXPECT_TRUE(f.edtQtdeParcelas->isVisibleTo(&f));
    EXPECT_FALSE(f.edtData->isVisibleTo(&f));
}

// A cheque needs branch, account and number; a bank slip none of them, and
// offers the collection agent, whose account, branch and bank it takes.
TEST_F(TfrmLancarChequesTest, TheCompleteFrameAsksWhatEachDocumentTypeNeeds) {
    TfrmLancarChequesCompleto f;
    EXPECT_TRUE(QdTeste::Lanca<EValidationError>([&] { f.GetTipoDoc(); }, QString::fromUtf8("Tipo de documento inválido.")));
    EXPECT_TRUE(QdTeste::Lanca<EValidationError>([&] { f.SetTipoDoc(QStringLiteral("Z")); },
                                                 QString::fromUtf8("Tipo de documento inválido.")));
    f.SetValorTotal(Currency(300));
    f.SetTipoDoc(QStringLiteral("C"));
    EXPECT_EQ(f.GetTipoDoc(), QStringLiteral("C"));
    EXPECT_TRUE(f.edtNumCheque->isEnabled());
    f.edtAgencia->SetText(QStringLiteral("1234"));
    f.edtConta->SetText(QStringLiteral("55667"));
    EXPECT_TRUE(QdTeste::Lanca<EValidationError>([&] { Adicionar(f, Dia(20, 12)); },
                                                 QString::fromUtf8("É necessário informar: Agencia, Conta e No. Cheque.")));
    EXPECT_EQ(f.cdsCheques.RecordCount(), 0);
    f.edtNumCheque->SetText(QStringLiteral("000101"));
    Adicionar(f, Dia(20, 12));
    EXPECT_EQ(f.cdsCheques.FieldByName(QStringLiteral("Cheque")).AsString(), QStringLiteral("000101"));
    EXPECT_EQ(f.cdsCheques.FieldByName(QStringLiteral("Conta")).AsString(), QStringLiteral("55667"));
    EXPECT_EQ(f.edtNumCheque->Text(), QString());

    f.SetTipoDoc(QStringLiteral("B"));
    EXPECT_EQ(f.radGerarCheques->text(), QStringLiteral("Gerar Boletos"));
    EXPECT_FALSE(f.edtNumCheque->isVisibleTo(&f));
    EXPECT_FALSE(f.dlcbBanco->isVisibleTo(&f));
    EXPECT_TRUE(f.dlcbAgentesCobranca->isVisibleTo(&f));
    f.dlcbAgentesCobranca->setCurrentIndex(0);
    f.dlcbAgentesCobrancaExit();
    EXPECT_EQ(f.GetAgenteCobranca(), 3);
    EXPECT_EQ(f.edtConta->Text(), QStringLiteral("123456"));
    EXPECT_EQ(f.edtAgencia->Text(), QStringLiteral("09871"));
    EXPECT_EQ(f.GetBanco().toString(), QStringLiteral("237"));
    Adicionar(f, Dia(21, 12));
    EXPECT_EQ(f.cdsCheques.RecordCount(), 2);

    f.SemAgenteCobranca = true;
    f.SetTipoDoc(QStringLiteral("B"));
    EXPECT_FALSE(f.dlcbAgentesCobranca->isVisibleTo(&f));

    f.Reiniciar();
    EXPECT_EQ(f.cdsCheques.RecordCount(), 0);
    EXPECT_EQ(f.edtConta->Text(), QString());
}

TEST_F(TfrmLancarChequesTest, PictureOfTheCompleteFrame) {
    TfrmLancarChequesCompleto f;
    f.resize(620, 380);
    f.SetTipoDoc(QStringLiteral("C"));
    f.SetValorTotal(Currency(1234.56));
    f.edtAgencia->SetText(QStringLiteral("1234"));
    f.edtConta->SetText(QStringLiteral("55667"));
    for (int k = 0; k < 3; ++k) {
        f.edtNumCheque->SetText(QStringLiteral("00010%1").arg(k));
        Adicionar(f, Dia(13, 1 + k, 2027));
    }
    f.btnGerarParcelasClick();
    FotografarWidget(f, QStringLiteral("frLancarChequesCompleto"));
    EXPECT_EQ(f.GetValorParcelado(), Currency(1234.56));
}

}  // namespace tst_frLancarCheques_impl
