// The counter-correction dialogs on the NF-e fixture (company "1",
// homologation, NF-e series 1): what they show when they open, what OK
// writes after the question, a number below the stored one asked about
// again and logged, a negative one refused with nothing written.
#include "EmissaoFormTeste.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <fmDlgAlterarNumeracaoLote.h>
#include <fmDlgAlterarNumeracaoNF1.h>
#include <fmDlgAlterarNumeracaoNFe.h>
#include <uAppCore.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tst_fmDlgAlterarNumeracao_impl {

class TAlterarNumeracaoTest : public TEmissaoFormTeste {
protected:
    QString Contadores() {
        return Valor(
            QStringLiteral("select ult_nota || '|' || ult_selo_fiscal || '|' || ult_form_nf || '|' || "
                           "ult_romaneio from ultimos_numeros where acodempresa = '1'"));
    }
    QString Logs() {
        return Valor(QStringLiteral("select coalesce(list(observacoes, ';'), '') from log_sys where tipo = '02'"));
    }
    template <class T>
    static TFormPtr<T> Abrir() {
        TFormPtr<T> f(TForm::Create<T>());
        f->Show();
        return f;
    }
    static const QString Pergunta;
};

const QString TAlterarNumeracaoTest::Pergunta = QString::fromUtf8(
    "Atenção, essa operação requer muita atenção, pois no periodo em que a tela de configurações ficou aberta, "
    "\ro registro pode ter sido alterado por outro usuario, emissão e/ou venda no caixa de NFe. \rDeseja continuar "
    "mesmo assim?");

TEST_F(TAlterarNumeracaoTest, TheModel1DialogOfACompanyWithoutCountersStartsAtZeroAndWritesTheThree) {
    Executar(QStringLiteral("delete from ultimos_numeros"));
    auto f = Abrir<TfrmDlgAlterarNumeracaoNF1>();
    EXPECT_EQ(f->Caption(), QString::fromUtf8("Alterar Numeração Nota Fiscal - Modelo 1"));
    EXPECT_EQ(f->edtNumNota->text() + f->edtNumSelo->text() + f->edtNumFormulario->text(),
              QStringLiteral("000000000000000000"));
    EXPECT_EQ(Contadores(), QStringLiteral("0|0|0|0"));
    FotografarWidget(*f, QStringLiteral("frmDlgAlterarNumeracaoNF1"));
    f->edtNumNota->setText(QStringLiteral("120"));
    f->edtNumSelo->setText(QStringLiteral("33"));
    f->edtNumFormulario->setText(QStringLiteral("7"));
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES);
    f->btnOkClick();
    EXPECT_EQ(Contadores(), QStringLiteral("120|33|7|0"));
    EXPECT_EQ(caixas.Caixas().first().Texto, Pergunta);
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Operação realizada com sucesso."));
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(Logs(), QString());
}

// The packing-slip counter stands at 50 when OK is pressed.
TEST_F(TAlterarNumeracaoTest, ThePackingSlipCounterIsWrittenAskedAboutBelowTheStoredOneAndNeverNegative) {
    const struct {
        const char* Digitado;
        std::vector<int> Respostas;  // the general question, then the one of a lower number
        const char* Contador;
        const char* Log;
        bool Fecha;
    } casos[] = {
        {"60", {IDYES}, "60", "", true},
        {"60", {IDNO}, "50", "", true},
        {"40", {IDYES, IDNO}, "50", "", true},
        {"40", {IDYES, IDYES}, "40", "Numeração de Romaneio recuada de 50 para 40", true},
        {"-1", {IDYES}, "50", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        Executar(
            QStringLiteral("update or insert into ultimos_numeros (acodempresa, ult_romaneio) values ('1', 50) "
                           "matching (acodempresa)"));
        Executar(QStringLiteral("delete from log_sys"));
        auto f = Abrir<TfrmDlgAlterarNumeracaoRomaneio>();
        EXPECT_EQ(f->edtNumRomaneio->text(), QStringLiteral("000050"));
        f->edtNumRomaneio->setText(QLatin1String(c.Digitado));
        QdTeste::TCaixasRoteirizadas caixas;
        for (int r : c.Respostas) caixas.Responder(r);
        if (c.Fecha) {
            f->btnOkClick();
        } else {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
                [&] { f->btnOkClick(); },
                QString::fromUtf8("Número inválido (Romaneio): -1. Informe zero ou um número positivo.")));
        }
        EXPECT_EQ(Valor(QStringLiteral("select ult_romaneio from ultimos_numeros where acodempresa = '1'")),
                  QLatin1String(c.Contador));
        EXPECT_EQ(Logs(), QString::fromUtf8(c.Log));
        EXPECT_EQ(f->ModalResult() == mrOk, c.Fecha);
        EXPECT_EQ(f->edtNumRomaneio->AsInteger(), QString::fromLatin1(c.Digitado).toInt());
    }
}

TEST_F(TAlterarNumeracaoTest, AnNFeSeriesWithoutARowIsCreatedWhenReadAndTheKeysStepTheNumber) {
    Executar(QStringLiteral("delete from ultimos_numeros_nfe"));
    Executar(QStringLiteral("insert into ultimos_numeros_nfe (ambiente, num_serie, num_nota) values (1, 1, 900)"));
    auto f = Abrir<TfrmDlgAlterarNumeracaoNFe>();
    EXPECT_EQ(f->edtAmbienteAtual->text(), QString::fromUtf8("2. Homologação"));
    EXPECT_EQ(f->edtSerieAtual->text(), QStringLiteral("001"));
    EXPECT_EQ(f->cboAmbiente->currentIndex(), 1);
    EXPECT_EQ(f->edtUltNum->text(), QStringLiteral("000000000"));
    EXPECT_EQ(Valor(QStringLiteral("select list(ambiente || '/' || num_serie || '=' || num_nota) from "
                                   "ultimos_numeros_nfe")),
              QStringLiteral("1/1=900,2/1=0"));
    FotografarWidget(*f, QStringLiteral("frmDlgAlterarNumeracaoNFe"));

    f->cboAmbiente->setCurrentIndex(0);
    f->cboAmbienteChange();
    EXPECT_EQ(f->edtUltNum->text(), QStringLiteral("000000900"));
    for (const char* k : {"+", "+", "-", "+"}) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QLatin1String(k));
        QCoreApplication::sendEvent(f->edtUltNum, &tecla);
    }
    EXPECT_EQ(f->edtUltNum->text(), QStringLiteral("000000902"));
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES);
    f->btnOkClick();
    EXPECT_EQ(Valor(QStringLiteral("select num_nota from ultimos_numeros_nfe where ambiente = 1 and num_serie = 1")),
              QStringLiteral("902"));
    EXPECT_EQ(caixas.Caixas().first().Titulo, QString::fromUtf8("Atualizar números NFe"));
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Alteração realizada com sucesso"));
}

TEST_F(TAlterarNumeracaoTest, TheNFCeDialogWritesItsOwnTableAndAsksAboutALowerNumber) {
    Executar(
        QStringLiteral("update or insert into ultimos_numeros_nfce (ambiente, num_serie, num_nota) values (2, 1, "
                       "30) matching (ambiente, num_serie)"));
    Parametro(QStringLiteral("nfce_serie = 1"));
    auto f = Abrir<TfrmDlgAlterarNumeracaoNFCe>();
    EXPECT_EQ(f->Caption(), QString::fromUtf8("Alterar Numeração NFC-e"));
    EXPECT_EQ(f->edtUltNum->objectName(), QStringLiteral("edtUltNumNFCE"));
    EXPECT_EQ(f->edtUltNum->text(), QStringLiteral("000000030"));
    f->btnSubtrairClick();
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES).Responder(IDYES);
    f->btnOkClick();
    EXPECT_TRUE(caixas.Caixas().first().Texto.contains(QStringLiteral("caixa de NFC-e. ")));
    EXPECT_EQ(Valor(QStringLiteral("select num_nota from ultimos_numeros_nfce where ambiente = 2 and num_serie = 1")),
              QStringLiteral("29"));
    EXPECT_EQ(Logs(), QString::fromUtf8("Numeração de NFC-e série 1 ambiente 2 recuada de 30 para 29"));
}

TEST_F(TAlterarNumeracaoTest, TheBatchDialogFixedOnNFCeStepsWithoutWritingAndOkBelowOneKeepsTheStoredValue) {
    Executar(
        QStringLiteral("update or insert into tbl_sequencias (nome, acodempresa, valor) values "
                       "('ult_num_lote_nfce', '1', 12) matching (nome, acodempresa)"));
    TFormPtr<TfrmDlgAlterarNumeracaoLote> f(TForm::Create<TfrmDlgAlterarNumeracaoLote>());
    f->Preparar(QStringLiteral("65"));
    f->Show();
    EXPECT_EQ(f->cboModelo->currentIndex(), 2);
    EXPECT_FALSE(f->cboModelo->isEnabled());
    EXPECT_EQ(f->lblUltNumLote->text(), QString::fromUtf8("Nº Lote (NFC-e)"));
    EXPECT_EQ(f->edtUltNumLote->text(), QStringLiteral("000000012"));
    FotografarWidget(*f, QStringLiteral("frmDlgAlterarNumeracaoLote"));
    f->btnAdicionarClick();
    EXPECT_EQ(f->edtUltNumLote->text(), QStringLiteral("000000013"));
    const QString lote = QStringLiteral("select valor from tbl_sequencias where nome = 'ult_num_lote_nfce'");
    EXPECT_EQ(Valor(lote), QStringLiteral("12"));

    const struct {
        int Digitado;
        int Resposta;
        const char* Gravado;
    } casos[] = {{20, IDYES, "20"}, {25, IDNO, "20"}, {0, IDYES, "20"}, {-3, IDYES, "20"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        f->edtUltNumLote->SetAsInteger(c.Digitado);
        QdTeste::TCaixasRoteirizadas caixas;
        caixas.Responder(c.Resposta);
        f->btnOkClick();
        EXPECT_EQ(Valor(lote), QLatin1String(c.Gravado));
        if (c.Resposta == IDYES) {
            EXPECT_EQ(f->edtUltNumLote->AsInteger(), QString::fromLatin1(c.Gravado).toInt());
            EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Alteração realizada com sucesso"));
        }
    }
    TFormPtr<TfrmDlgAlterarNumeracaoLote> livre(TForm::Create<TfrmDlgAlterarNumeracaoLote>());
    livre->Preparar(QString());
    EXPECT_TRUE(livre->cboModelo->isEnabled());
    EXPECT_EQ(livre->cboModelo->currentIndex(), 0);
    EXPECT_EQ(livre->lblUltNumLote->text(), QString::fromUtf8("Nº Lote (NF-e)"));
}

}  // namespace tst_fmDlgAlterarNumeracao_impl
